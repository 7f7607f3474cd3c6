# The libFuzzer programs, compiled with clang and instrumented together
# with everything they exercise.  Needs ARGWRIGHT_SOURCE_DIR,
# ARGWRIGHT_TOOL (path or generator expression), ARGWRIGHT_TOOL_DEPENDS,
# ARGWRIGHT_VERSION and FUZZ_BIN_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/fuzz_common.cmake)

set(FUZZ_COMPILE_FLAGS -g -O1 -fno-omit-frame-pointer
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
set(FUZZ_LINK_FLAGS -fsanitize=fuzzer,address,undefined)

# An instrumented copy of the tool's library.
set(fuzz_skels ${CMAKE_CURRENT_BINARY_DIR}/fuzz_skels)
file(MAKE_DIRECTORY ${fuzz_skels})
file(GLOB fuzz_templates CONFIGURE_DEPENDS ${ARGWRIGHT_SOURCE_DIR}/src/skels/*.tmpl)
string(REPLACE ";" "|" fuzz_template_arg "${fuzz_templates}")
add_custom_command(
  OUTPUT ${fuzz_skels}/embedded_skels.cpp ${fuzz_skels}/embedded_skels.h
  COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${fuzz_skels} "-DTEMPLATES=${fuzz_template_arg}"
          -P ${ARGWRIGHT_SOURCE_DIR}/cmake/embed_templates.cmake
  DEPENDS ${fuzz_templates} ${ARGWRIGHT_SOURCE_DIR}/cmake/embed_templates.cmake
  VERBATIM)
# The fragment classes, written by a plain build of skelgen.
add_subdirectory(${ARGWRIGHT_SOURCE_DIR}/src/skels/codegen
                 ${CMAKE_CURRENT_BINARY_DIR}/skelgen)
set(fuzz_classes ${CMAKE_CURRENT_BINARY_DIR}/fuzz_classes)
skelgen_classes(${fuzz_classes} "${fuzz_templates}" fuzz_class_sources)
file(GLOB fuzz_lib_sources CONFIGURE_DEPENDS
  ${ARGWRIGHT_SOURCE_DIR}/src/*.cpp
  ${ARGWRIGHT_SOURCE_DIR}/src/spec/*.cpp
  ${ARGWRIGHT_SOURCE_DIR}/src/generator/*.cpp
  ${ARGWRIGHT_SOURCE_DIR}/src/skels/*.cpp)
list(REMOVE_ITEM fuzz_lib_sources ${ARGWRIGHT_SOURCE_DIR}/src/main.cpp)
list(APPEND fuzz_lib_sources
     ${ARGWRIGHT_SOURCE_DIR}/src/skels/codegen/template_reader.cpp)
add_library(argwright_fuzz_lib STATIC ${fuzz_lib_sources}
            ${fuzz_skels}/embedded_skels.cpp ${fuzz_class_sources})
target_include_directories(argwright_fuzz_lib PUBLIC
                           ${ARGWRIGHT_SOURCE_DIR}/src ${fuzz_skels}
                           ${fuzz_classes})
target_compile_definitions(argwright_fuzz_lib PUBLIC
                           ARGWRIGHT_VERSION_TEXT="${ARGWRIGHT_VERSION}")
target_compile_options(argwright_fuzz_lib PRIVATE ${FUZZ_COMPILE_FLAGS})
set_target_properties(argwright_fuzz_lib PROPERTIES CXX_STANDARD 17
                      CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)

set(fuzz_gen ${CMAKE_CURRENT_BINARY_DIR}/fuzz_gen)
fuzz_generate_parsers(${fuzz_gen} "${ARGWRIGHT_TOOL}" "${ARGWRIGHT_TOOL_DEPENDS}")

foreach(entry IN LISTS FUZZ_TARGETS)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 target)
  fuzz_target_sources(${target} ${fuzz_gen} sources)
  set(exe ${target}_fuzz)
  add_executable(${exe} ${sources})
  target_compile_options(${exe} PRIVATE ${FUZZ_COMPILE_FLAGS})
  target_link_options(${exe} PRIVATE ${FUZZ_LINK_FLAGS})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FUZZ_BIN_DIR})
  if(target STREQUAL "spec_reader")
    target_link_libraries(${exe} PRIVATE argwright_fuzz_lib)
    set_target_properties(${exe} PROPERTIES CXX_STANDARD 17)
  elseif(target STREQUAL "docs")
    # argwright-doc's writers and argwright's own option parser, which
    # reads a spec's args statement, instrumented as well.
    file(GLOB fuzz_doc_sources CONFIGURE_DEPENDS ${ARGWRIGHT_SOURCE_DIR}/src/doc/*.cpp)
    list(REMOVE_ITEM fuzz_doc_sources ${ARGWRIGHT_SOURCE_DIR}/src/doc/doc_main.cpp)
    target_sources(${exe} PRIVATE ${fuzz_doc_sources} ${ARGWRIGHT_SOURCE_DIR}/src/cmdline.c)
    set_source_files_properties(${ARGWRIGHT_SOURCE_DIR}/src/cmdline.c PROPERTIES
      COMPILE_DEFINITIONS "CMDLINE_PARSER_PACKAGE=\"argwright\";CMDLINE_PARSER_PACKAGE_NAME=\"argwright\";CMDLINE_PARSER_VERSION=\"${ARGWRIGHT_VERSION}\"")
    target_link_libraries(${exe} PRIVATE argwright_fuzz_lib)
    set_target_properties(${exe} PROPERTIES CXX_STANDARD 17)
  else()
    fuzz_target_include(${target} ${fuzz_gen} includes)
    target_include_directories(${exe} PRIVATE ${includes})
  endif()
endforeach()
