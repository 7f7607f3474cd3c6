# Functions for projects that build programs with argwright-generated
# parsers.  They use the targets argwright::argwright and argwright::doc,
# which come from argwright's own build (add_subdirectory, FetchContent) or
# from its installed package (find_package).
#
#   argwright_add_parser(<target> <spec file> [FILE_NAME <base>]
#                        [FUNC_NAME <name>] [ARG_STRUCT_NAME <name>]
#                        [OUTPUT_DIR <dir>] [OPTIONS <tool option>...])
#   argwright_add_docs(<target> <spec file> [MAN] [MARKDOWN]
#                      [COMPLETIONS <shell>...] [SECTION <n>] [INSTALL])
include_guard(GLOBAL)

# Resolves a path given to one of the functions against the calling
# directory: SOURCE for inputs, BINARY for outputs.
function(_argwright_absolute out path base)
  get_filename_component(absolute "${path}" ABSOLUTE BASE_DIR "${base}")
  set(${out} "${absolute}" PARENT_SCOPE)
endfunction()

# The value of a tool option "--name=VALUE" among OPTIONS, or the default.
function(_argwright_option_value out name default)
  set(value "${default}")
  foreach(option IN LISTS ARGN)
    if(option MATCHES "^--${name}=(.*)$")
      set(value "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# File-level dependency on a tool target: the file of an imported target,
# the real target behind an alias.
function(_argwright_tool_dependency out tool)
  get_target_property(aliased ${tool} ALIASED_TARGET)
  if(aliased)
    set(${out} ${aliased} PARENT_SCOPE)
  else()
    set(${out} $<TARGET_FILE:${tool}> PARENT_SCOPE)
  endif()
endfunction()

function(argwright_add_parser target spec)
  cmake_parse_arguments(PARSE_ARGV 2 arg ""
                        "FILE_NAME;FUNC_NAME;ARG_STRUCT_NAME;OUTPUT_DIR"
                        "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
            "argwright_add_parser: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "argwright_add_parser: no target named '${target}'")
  endif()
  if(NOT TARGET argwright::argwright)
    message(FATAL_ERROR "argwright_add_parser: the target argwright::argwright is not defined")
  endif()
  _argwright_absolute(spec_path "${spec}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT arg_OUTPUT_DIR)
    set(arg_OUTPUT_DIR argwright-parsers/${target})
  endif()
  _argwright_absolute(out_dir "${arg_OUTPUT_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
  if(NOT arg_FILE_NAME)
    set(arg_FILE_NAME cmdline)
  endif()

  set(tool_options --file-name=${arg_FILE_NAME})
  if(arg_FUNC_NAME)
    list(APPEND tool_options --func-name=${arg_FUNC_NAME})
  endif()
  if(arg_ARG_STRUCT_NAME)
    list(APPEND tool_options --arg-struct-name=${arg_ARG_STRUCT_NAME})
  endif()
  list(APPEND tool_options ${arg_OPTIONS})
  _argwright_option_value(c_ext c-extension c ${tool_options})
  _argwright_option_value(h_ext header-extension h ${tool_options})
  set(header ${out_dir}/${arg_FILE_NAME}.${h_ext})
  set(source ${out_dir}/${arg_FILE_NAME}.${c_ext})

  # The tool options travel as one list argument of the script.
  string(REPLACE ";" "$<SEMICOLON>" options_arg "${tool_options}")
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/argwrightGenerate.cmake)
  _argwright_tool_dependency(tool_file argwright::argwright)
  get_filename_component(spec_name "${spec_path}" NAME)
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:argwright::argwright>
            -DSPEC=${spec_path} -DOUT_DIR=${out_dir} "-DOPTIONS=${options_arg}"
            -P ${script}
    DEPENDS ${spec_path} ${tool_file} ${script}
    COMMENT "Generating ${arg_FILE_NAME}.${h_ext} and ${arg_FILE_NAME}.${c_ext} from ${spec_name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${source})
  target_include_directories(${target} PRIVATE ${out_dir})
  # Used by the generated code when the spec file names no package or
  # version.
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS
               "PACKAGE=\"${PROJECT_NAME}\"" "VERSION=\"${PROJECT_VERSION}\"")
endfunction()

# Where argwright_add_docs puts a document of <program>, below <dir>.
function(_argwright_doc_file out dir program kind section)
  if(kind STREQUAL "man")
    set(${out} ${dir}/${program}.${section} PARENT_SCOPE)
  elseif(kind STREQUAL "markdown")
    set(${out} ${dir}/${program}.md PARENT_SCOPE)
  elseif(kind STREQUAL "bash")
    set(${out} ${dir}/completions/${program}.bash PARENT_SCOPE)
  elseif(kind STREQUAL "zsh")
    set(${out} ${dir}/completions/_${program} PARENT_SCOPE)
  else()
    set(${out} ${dir}/completions/${program}.fish PARENT_SCOPE)
  endif()
endfunction()

# Installs one document where argwright installs its own of that kind.
function(_argwright_install_doc file program kind section)
  include(GNUInstallDirs)
  if(kind STREQUAL "man")
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  elseif(kind STREQUAL "markdown")
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  elseif(kind STREQUAL "bash")
    install(FILES ${file} RENAME ${program}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  elseif(kind STREQUAL "zsh")
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
  else()
    install(FILES ${file}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
  endif()
endfunction()

function(argwright_add_docs target spec)
  cmake_parse_arguments(PARSE_ARGV 2 arg "MAN;MARKDOWN;INSTALL" "SECTION"
                        "COMPLETIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
            "argwright_add_docs: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "argwright_add_docs: no target named '${target}'")
  endif()
  if(NOT TARGET argwright::doc)
    message(FATAL_ERROR "argwright_add_docs: argwright-doc is not available (target argwright::doc is not defined)")
  endif()
  set(kinds)
  if(arg_MAN)
    list(APPEND kinds man)
  endif()
  if(arg_MARKDOWN)
    list(APPEND kinds markdown)
  endif()
  foreach(shell IN LISTS arg_COMPLETIONS)
    if(NOT shell MATCHES "^(bash|zsh|fish)$")
      message(FATAL_ERROR "argwright_add_docs: no completion for shell '${shell}' (bash, zsh or fish)")
    endif()
    list(APPEND kinds ${shell})
  endforeach()
  if(NOT kinds)
    message(FATAL_ERROR "argwright_add_docs: give MAN, MARKDOWN or COMPLETIONS")
  endif()
  if(NOT arg_SECTION)
    set(arg_SECTION 1)
  endif()

  # Documents name the program as it is installed.
  get_target_property(program ${target} OUTPUT_NAME)
  if(NOT program)
    set(program ${target})
  endif()
  _argwright_absolute(spec_path "${spec}" "${CMAKE_CURRENT_SOURCE_DIR}")
  _argwright_tool_dependency(tool_file argwright::doc)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/argwright-docs/${target})
  set(outputs)
  foreach(kind IN LISTS kinds)
    _argwright_doc_file(file ${dir} ${program} ${kind} ${arg_SECTION})
    if(kind STREQUAL "man")
      set(mode --man --section=${arg_SECTION})
    elseif(kind STREQUAL "markdown")
      set(mode --markdown)
    else()
      set(mode --completion=${kind})
    endif()
    get_filename_component(file_dir ${file} DIRECTORY)
    get_filename_component(file_name ${file} NAME)
    add_custom_command(
      OUTPUT ${file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${file_dir}
      COMMAND $<TARGET_FILE:argwright::doc> --input=${spec_path} ${mode}
              --program-name=${program} --output=${file}
      DEPENDS ${spec_path} ${tool_file}
      COMMENT "Generating ${file_name} from ${spec}"
      VERBATIM)
    list(APPEND outputs ${file})
    if(arg_INSTALL)
      _argwright_install_doc(${file} ${program} ${kind} ${arg_SECTION})
    endif()
  endforeach()
  add_custom_target(${target}_docs ALL DEPENDS ${outputs})
endfunction()
