# Cross-builds argwright and argwright-doc for Windows with MinGW-w64 in
# its own build directory, then runs them under wine on the end-to-end
# fixture specs: every file they write must have the bytes the native
# tools write (lines end in "\n" on Windows too).  The one difference
# allowed is the program's path in the command line a generated file
# records: wine gives argv[0] as a DOS path.
#
# The build runs its argwright-doc through wine (ARGWRIGHT_WINE) for the
# tools' own man pages and completions, which must match the native ones
# in NATIVE_DOCS.
#
#   cmake -DSRC=... -DNATIVE_TOOL=... -DNATIVE_DOC=... -DNATIVE_DOCS=...
#         -DWINE=... -DWORK=... -DGENERATOR=... [-DMAKE_PROGRAM=...]
#         -P cross_build.cmake
# When MinGW-w64's g++ or wine is missing it prints "skipped: REASON" first
# and stops (the test's SKIP_REGULAR_EXPRESSION).
cmake_minimum_required(VERSION 3.20)

find_program(MINGW_CXX x86_64-w64-mingw32-g++)
if(NOT MINGW_CXX)
  message("skipped: x86_64-w64-mingw32-g++ not found (Debian package mingw-w64)")
  return()
endif()
if(NOT EXISTS "${WINE}")
  message("skipped: wine not found (Debian package wine)")
  return()
endif()

set(build ${WORK}/build)
set(make_program "")
if(MAKE_PROGRAM)
  set(make_program -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SRC} -B ${build} -G ${GENERATOR} ${make_program}
          -DCMAKE_TOOLCHAIN_FILE=${SRC}/cmake/mingw-w64.cmake
          -DCMAKE_BUILD_TYPE=MinSizeRel -DARGWRIGHT_TESTS=OFF -DARGWRIGHT_WINE=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} -j ${cores}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the cross build failed:\n${out}")
endif()

set(ENV{WINEDEBUG} -all)
set(ENV{LC_ALL} C)
set(ENV{SOURCE_DATE_EPOCH} 0)
string(REPLACE "/" "\\" build_dos "Z:${build}")

file(GLOB specs ${SRC}/tests/e2e/fixtures/*.awr)
list(APPEND specs ${SRC}/examples/sample.awr ${SRC}/src/argwright.awr
     ${SRC}/src/doc/argwright-doc.awr)

# The bytes of a file (FILE path) or a text (TEXT text) as hexadecimal
# pairs each followed by a blank, so that a replacement can only match
# whole bytes.  (Reading a file as text would drop its "\r".)
function(hex_bytes out kind what)
  if(kind STREQUAL "FILE")
    file(READ ${what} hex HEX)
  else()
    string(HEX "${what}" hex)
  endif()
  string(REGEX REPLACE "(..)" "\\1 " hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()
hex_bytes(dos_tool_hex TEXT "${build_dos}\\argwright.exe")
hex_bytes(native_tool_hex TEXT "${NATIVE_TOOL}")

# Runs a tool in dir; result_var: its status and messages.  The output
# goes to files: wine's helper processes would keep pipes open for seconds
# after the program ends.
# Standard input comes from ${stdin_file} in dir when it is set.
function(run_tool dir program args_var result_var)
  set(input /dev/null)
  if(stdin_file)
    set(input ${dir}/${stdin_file})
  endif()
  execute_process(COMMAND ${program} ${${args_var}} WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE status INPUT_FILE ${input}
                  OUTPUT_FILE ${WORK}/tool.out ERROR_FILE ${WORK}/tool.err)
  file(READ ${WORK}/tool.err err)
  set(${result_var} "status ${status}\n${err}" PARENT_SCOPE)
endfunction()

# A spec with "\r\n" line ends, one inside a string, read from standard
# input: on Windows too the tool reads every byte.
set(crlf_spec ${WORK}/crlf_stdin.awr)
file(WRITE ${crlf_spec} "package \"crlf\"\r\nversion \"1\"\r\n"
     "option \"two\" t \"a text over\r\ntwo lines\" flag off\r\n")
list(APPEND specs ${crlf_spec})

set(failures 0)
set(compared 0)
foreach(spec IN LISTS specs)
  get_filename_component(name ${spec} NAME_WE)
  file(READ ${spec} text)
  if(text MATCHES "(^|\n)# needs: 64-bit-long\n")
    message("note: ${name}.awr left out: it needs a 64-bit long")
    continue()
  endif()
  foreach(side native windows)
    set(dir ${WORK}/${side}/${name})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    file(COPY ${spec} DESTINATION ${dir})
    set(args --input ${name}.awr --conf-parser --string-parser)
    set(stdin_file "")
    if(name STREQUAL "crlf_stdin")
      set(args --conf-parser --string-parser)
      set(stdin_file ${name}.awr)
    endif()
    set(doc_args --input ${name}.awr --program-name=prog --man --output=${name}.1)
    if(side STREQUAL "native")
      set(tool ${NATIVE_TOOL})
      set(doc ${NATIVE_DOC})
    else()
      set(tool ${WINE} ${build}/argwright.exe)
      set(doc ${WINE} ${build}/argwright-doc.exe)
    endif()
    run_tool(${dir} "${tool}" args tool_result)
    run_tool(${dir} "${doc}" doc_args doc_result)
    set(${side}_result "${tool_result}${doc_result}")
  endforeach()
  string(REPLACE "\r\n" "\n" windows_result "${windows_result}")
  if(NOT native_result STREQUAL windows_result)
    message("FAIL ${name}.awr: the tools end differently\n"
            "native:\n${native_result}windows:\n${windows_result}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  file(GLOB outputs RELATIVE ${WORK}/native/${name} ${WORK}/native/${name}/*)
  file(GLOB windows_outputs RELATIVE ${WORK}/windows/${name} ${WORK}/windows/${name}/*)
  if(NOT outputs STREQUAL windows_outputs)
    message("FAIL ${name}.awr: native files [${outputs}], Windows files [${windows_outputs}]")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  foreach(output IN LISTS outputs)
    hex_bytes(native_text FILE ${WORK}/native/${name}/${output})
    hex_bytes(windows_text FILE ${WORK}/windows/${name}/${output})
    string(REPLACE "${dos_tool_hex}" "${native_tool_hex}" windows_text
           "${windows_text}")
    math(EXPR compared "${compared} + 1")
    if(NOT native_text STREQUAL windows_text)
      message("FAIL ${name}.awr: ${output} differs (see ${WORK}/native/${name} and ${WORK}/windows/${name})")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
file(GLOB_RECURSE own_docs RELATIVE ${NATIVE_DOCS} ${NATIVE_DOCS}/*)
foreach(doc IN LISTS own_docs)
  math(EXPR compared "${compared} + 1")
  hex_bytes(native_text FILE ${NATIVE_DOCS}/${doc})
  if(NOT EXISTS ${build}/doc/${doc})
    message("FAIL: the cross build wrote no doc/${doc}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  hex_bytes(windows_text FILE ${build}/doc/${doc})
  if(NOT native_text STREQUAL windows_text)
    message("FAIL: doc/${doc} differs (see ${build}/doc)")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

message("${compared} files compared, ${failures} failure(s)")
if(failures GREATER 0 OR compared EQUAL 0)
  message(FATAL_ERROR "the Windows tools write other files")
endif()
