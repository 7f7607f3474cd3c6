# Functions for projects that build programs with argwright-generated
# parsers.  They use the targets argwright::argwright and argwright::doc,
# which come from argwright's own build (add_subdirectory, FetchContent) or
# from its installed package (find_package).
#
#   argwright_add_parser(<target> <spec file> [FILE_NAME <base>]
#                        [FUNC_NAME <name>] [ARG_STRUCT_NAME <name>]
#                        [OUTPUT_DIR <dir>] [OPTIONS <tool option>...])
#   argwright_add_docs(<target> <spec file> [MAN] [MARKDOWN]
#                      [COMPLETIONS <shell>...] [SECTION <n>] [INSTALL]
#                      [OPTIONS <tool option>...])
#
# The documents get the options of the parser from the same spec file
# that change what its help shows, unless argwright_add_docs is given
# OPTIONS of its own.  Mistakes that would only show at build time (a
# missing spec file, a misspelt keyword, tool options that move the
# generated files) stop the configuration with a message instead.
include_guard(GLOBAL)

# Resolves a path given to one of the functions against the calling
# directory: SOURCE for inputs, BINARY for outputs.
function(_argwright_absolute out path base)
  get_filename_component(absolute "${path}" ABSOLUTE BASE_DIR "${base}")
  set(${out} "${absolute}" PARENT_SCOPE)
endfunction()

# The edit distance (insertions, deletions, substitutions) of a and b.
function(_argwright_distance out a b)
  string(LENGTH "${a}" a_length)
  string(LENGTH "${b}" b_length)
  set(row)
  foreach(j RANGE ${b_length})
    list(APPEND row ${j})
  endforeach()
  foreach(i RANGE 1 ${a_length})
    math(EXPR a_at "${i} - 1")
    string(SUBSTRING "${a}" ${a_at} 1 a_char)
    set(next ${i})
    foreach(j RANGE 1 ${b_length})
      math(EXPR b_at "${j} - 1")
      string(SUBSTRING "${b}" ${b_at} 1 b_char)
      list(GET row ${b_at} diagonal)
      list(GET row ${j} above)
      list(GET next ${b_at} left)
      if(NOT a_char STREQUAL b_char)
        math(EXPR diagonal "${diagonal} + 1")
      endif()
      math(EXPR above "${above} + 1")
      math(EXPR left "${left} + 1")
      set(best ${diagonal})
      if(above LESS best)
        set(best ${above})
      endif()
      if(left LESS best)
        set(best ${left})
      endif()
      list(APPEND next ${best})
    endforeach()
    set(row ${next})
  endforeach()
  list(GET row ${b_length} distance)
  set(${out} ${distance} PARENT_SCOPE)
endfunction()

# The candidate closest to word, ignoring case, when it is close enough to
# be a misspelling of it (at most two edits, fewer than the word's
# length); else empty.
function(_argwright_closest out word)
  string(TOUPPER "${word}" upper_word)
  string(LENGTH "${word}" length)
  set(found "")
  set(found_distance 3)
  foreach(candidate IN LISTS ARGN)
    string(TOUPPER "${candidate}" upper_candidate)
    _argwright_distance(distance "${upper_word}" "${upper_candidate}")
    if(distance LESS found_distance AND distance LESS length)
      set(found "${candidate}")
      set(found_distance ${distance})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# "note: ..." lines for the words among ARGN that look like misspelt
# keywords of the calling function (KEYWORDS: its keywords).
function(_argwright_keyword_notes out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WORDS;KEYWORDS")
  set(notes "")
  foreach(word IN LISTS arg_WORDS)
    _argwright_closest(keyword "${word}" ${arg_KEYWORDS})
    if(keyword)
      string(APPEND notes "\nnote: '${word}': did you mean ${keyword}?")
    endif()
  endforeach()
  set(${out} "${notes}" PARENT_SCOPE)
endfunction()

# Stops when the spec file is missing, naming a spec file of a similar
# name in the same directory when there is one.  A spec file that the
# build makes (the output of a custom command) need not exist yet.
function(_argwright_check_spec function spec spec_path)
  if(EXISTS "${spec_path}" AND NOT IS_DIRECTORY "${spec_path}")
    return()
  endif()
  get_source_file_property(generated "${spec_path}" GENERATED)
  if(generated)
    return()
  endif()
  get_filename_component(dir "${spec_path}" DIRECTORY)
  get_filename_component(name "${spec_path}" NAME)
  file(GLOB neighbours RELATIVE "${dir}" "${dir}/*.awr")
  _argwright_closest(similar "${name}" ${neighbours})
  set(note "")
  if(similar)
    set(note "\nnote: did you mean ${similar}?")
  endif()
  message(FATAL_ERROR
          "${function}: no spec file '${spec}' (looked for ${spec_path})${note}")
endfunction()

# The long options of argwright and of argwright-doc, each with its kind of
# argument (r: required, o: optional, n: none), and their short letters.
# A long option may be abbreviated as long as the abbreviation stays
# unique, as the tools' option parsers accept.
set(_ARGWRIGHT_TOOL_LONG
    help:n detailed-help:n version:n input:r func-name:r arg-struct-name:r
    file-name:r output-dir:r header-output-dir:r src-output-dir:r
    c-extension:r header-extension:r long-help:n default-optional:n
    unamed-opts:o conf-parser:n string-parser:n include-getopt:n
    no-handle-help:n no-help:n no-handle-version:n no-version:n
    no-handle-error:n show-required:o strict-hidden:n gen-version:n
    set-package:r set-version:r show-help:n show-full-help:n
    show-detailed-help:n show-version:n usage-status:r helpful-errors:n
    last-wins:n gettext:o)
set(_ARGWRIGHT_TOOL_SHORT
    h:help V:version i:input f:func-name a:arg-struct-name F:file-name
    c:c-extension H:header-extension l:long-help u:unamed-opts
    C:conf-parser S:string-parser G:include-getopt n:no-handle-help
    N:no-handle-version e:no-handle-error g:gen-version)
set(_ARGWRIGHT_DOC_LONG
    help:n version:n input:r output:r man:n markdown:n completion:r
    section:r program-name:r date:r hidden:n unamed-opts:o unnamed-opts:o
    default-optional:n show-required:o long-help:n set-package:r
    set-version:r usage-status:r)
set(_ARGWRIGHT_DOC_SHORT h:help V:version i:input o:output)

# The entry "name:kind" of the long option that word names in the table,
# exactly or by a unique abbreviation; empty when it names none or several.
function(_argwright_long_entry out word)
  set(found "")
  foreach(entry IN LISTS ARGN)
    string(REGEX REPLACE ":.$" "" name "${entry}")
    if(name STREQUAL word)
      set(${out} "${entry}" PARENT_SCOPE)
      return()
    endif()
    string(FIND "${name}" "${word}" at)
    if(at EQUAL 0)
      list(APPEND found "${entry}")
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    set(found "")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The long name of the short option letter in the table, or empty.
function(_argwright_short_entry out letter)
  set(name "")
  foreach(entry IN LISTS ARGN)
    if(entry MATCHES "^(.):(.*)$" AND CMAKE_MATCH_1 STREQUAL letter)
      set(name "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Reads a list of tool options as the tool's option parser does, into
# <out>: one "name" or "name=value" per option, with the long name.  A
# word that is no option, or the unknown name of one, is reported through
# <out>_STRAY and <out>_UNKNOWN (the tool then decides about the latter).
#   _argwright_read_options(<out> LONG <table> SHORT <table> OPTIONS <word>...)
function(_argwright_read_options out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LONG;SHORT;OPTIONS")
  set(read "")
  set(stray "")
  set(unknown "")
  set(pending "")  # an option whose argument is the next word
  foreach(word IN LISTS arg_OPTIONS)
    if(NOT pending STREQUAL "")
      list(APPEND read "${pending}=${word}")
      set(pending "")
    elseif(word STREQUAL "--")
      list(APPEND stray "${word}")
    elseif(word MATCHES "^--([^=]+)(=(.*))?$")
      set(given "${CMAKE_MATCH_1}")
      set(has_value "${CMAKE_MATCH_2}")
      set(value "${CMAKE_MATCH_3}")
      _argwright_long_entry(entry "${given}" ${arg_LONG})
      if(NOT entry)
        list(APPEND unknown "${word}")
        continue()
      endif()
      string(REGEX MATCH "^(.*):(.)$" entry "${entry}")
      set(name "${CMAKE_MATCH_1}")
      if(NOT has_value STREQUAL "")
        list(APPEND read "${name}=${value}")
      elseif(CMAKE_MATCH_2 STREQUAL "r")
        set(pending "${name}")
      else()
        list(APPEND read "${name}")
      endif()
    elseif(word MATCHES "^-(.+)$")
      set(letters "${CMAKE_MATCH_1}")
      # A cluster of short options: the first that takes an argument takes
      # the rest of the word (or, when required, the next word).
      while(NOT letters STREQUAL "")
        string(SUBSTRING "${letters}" 0 1 letter)
        string(SUBSTRING "${letters}" 1 -1 letters)
        _argwright_short_entry(name "${letter}" ${arg_SHORT})
        if(NOT name)
          list(APPEND unknown "-${letter}")
          continue()
        endif()
        _argwright_long_entry(entry "${name}" ${arg_LONG})
        string(REGEX REPLACE "^.*:" "" kind "${entry}")
        if(kind STREQUAL "n")
          list(APPEND read "${name}")
        elseif(NOT letters STREQUAL "")
          list(APPEND read "${name}=${letters}")
          set(letters "")
        elseif(kind STREQUAL "r")
          set(pending "${name}")
        else()
          list(APPEND read "${name}")
        endif()
      endwhile()
    else()
      list(APPEND stray "${word}")
    endif()
  endforeach()
  if(NOT pending STREQUAL "")
    list(APPEND read "${pending}")
  endif()
  set(${out} "${read}" PARENT_SCOPE)
  set(${out}_STRAY "${stray}" PARENT_SCOPE)
  set(${out}_UNKNOWN "${unknown}" PARENT_SCOPE)
endfunction()

# Stops at a word among OPTIONS that is no option: the tools take no other
# arguments, and a misspelt keyword of the function lands there.
function(_argwright_check_stray function stray)
  if(stray STREQUAL "")
    return()
  endif()
  _argwright_keyword_notes(notes WORDS ${stray} KEYWORDS ${ARGN})
  message(FATAL_ERROR
          "${function}: OPTIONS holds words that are no tool options: ${stray}${notes}")
endfunction()

# Stops at an option among the read ones (see _argwright_read_options)
# that the function sets itself or that would leave the generated files
# where the build does not look for them.  FORBIDDEN: "name:reason" pairs.
function(_argwright_check_forbidden function read)
  foreach(option IN LISTS read)
    string(REGEX REPLACE "=.*$" "" name "${option}")
    foreach(entry IN LISTS ARGN)
      if(entry MATCHES "^([^:]+):(.*)$" AND CMAKE_MATCH_1 STREQUAL name)
        message(FATAL_ERROR
                "${function}: OPTIONS may not hold --${name}: ${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The value of an option among the read ones, or the default.
function(_argwright_read_value out read name default)
  set(value "${default}")
  foreach(option IN LISTS read)
    if(option MATCHES "^${name}=(.*)$")
      set(value "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The options among the read ones that change what argwright-doc writes,
# as arguments of argwright-doc.
function(_argwright_doc_options out read)
  set(options "")
  foreach(option IN LISTS read)
    if(option MATCHES "^(unamed-opts|default-optional|show-required|long-help|set-package|set-version|usage-status)(=|$)")
      list(APPEND options "--${option}")
    endif()
  endforeach()
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

# The target property that holds the documentation options of <target>'s
# parser generated from <spec path>.
function(_argwright_doc_options_property out spec_path)
  string(MD5 key "${spec_path}")
  set(${out} ARGWRIGHT_DOC_OPTIONS_${key} PARENT_SCOPE)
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

# The keywords of the two functions, for the notes on misspelt ones.
set(_ARGWRIGHT_PARSER_KEYWORDS FILE_NAME FUNC_NAME ARG_STRUCT_NAME OUTPUT_DIR
    OPTIONS)
set(_ARGWRIGHT_DOCS_KEYWORDS MAN MARKDOWN INSTALL SECTION COMPLETIONS OPTIONS)

# Options of argwright that argwright_add_parser sets itself or that would
# leave the generated files where the build does not look for them.
set(_ARGWRIGHT_PARSER_FORBIDDEN
    "input:the spec file is the second argument of argwright_add_parser"
    "file-name:it moves the generated files (use FILE_NAME)"
    "output-dir:it moves the generated files (use OUTPUT_DIR)"
    "header-output-dir:it moves the generated files (use OUTPUT_DIR)"
    "src-output-dir:it moves the generated files (use OUTPUT_DIR)"
    "help:argwright would write no parser"
    "detailed-help:argwright would write no parser"
    "version:argwright would write no parser"
    "show-help:argwright would write no parser"
    "show-full-help:argwright would write no parser"
    "show-detailed-help:argwright would write no parser"
    "show-version:argwright would write no parser")
# The same for argwright-doc and argwright_add_docs.
set(_ARGWRIGHT_DOCS_FORBIDDEN
    "input:the spec file is the second argument of argwright_add_docs"
    "output:it moves the generated files"
    "man:argwright_add_docs chooses the documents (MAN)"
    "markdown:argwright_add_docs chooses the documents (MARKDOWN)"
    "completion:argwright_add_docs chooses the documents (COMPLETIONS)"
    "section:use SECTION"
    "program-name:the documents name the target's program"
    "help:argwright-doc would write no document"
    "version:argwright-doc would write no document")

function(argwright_add_parser target spec)
  cmake_parse_arguments(PARSE_ARGV 2 arg ""
                        "FILE_NAME;FUNC_NAME;ARG_STRUCT_NAME;OUTPUT_DIR"
                        "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    _argwright_keyword_notes(notes WORDS ${arg_UNPARSED_ARGUMENTS}
                             KEYWORDS ${_ARGWRIGHT_PARSER_KEYWORDS})
    message(FATAL_ERROR
            "argwright_add_parser: unknown arguments: ${arg_UNPARSED_ARGUMENTS}${notes}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "argwright_add_parser: no target named '${target}'")
  endif()
  if(NOT TARGET argwright::argwright)
    message(FATAL_ERROR "argwright_add_parser: the target argwright::argwright is not defined")
  endif()
  _argwright_absolute(spec_path "${spec}" "${CMAKE_CURRENT_SOURCE_DIR}")
  _argwright_check_spec(argwright_add_parser "${spec}" "${spec_path}")
  _argwright_read_options(read LONG ${_ARGWRIGHT_TOOL_LONG}
                          SHORT ${_ARGWRIGHT_TOOL_SHORT} OPTIONS ${arg_OPTIONS})
  _argwright_check_stray(argwright_add_parser "${read_STRAY}"
                         ${_ARGWRIGHT_PARSER_KEYWORDS})
  _argwright_check_forbidden(argwright_add_parser "${read}"
                             ${_ARGWRIGHT_PARSER_FORBIDDEN})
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
  _argwright_read_value(c_ext "${read}" c-extension c)
  _argwright_read_value(h_ext "${read}" header-extension h)
  set(header ${out_dir}/${arg_FILE_NAME}.${h_ext})
  set(source ${out_dir}/${arg_FILE_NAME}.${c_ext})

  # argwright_add_docs documents the program with the options that change
  # what its help shows, in whichever order the two are called.
  _argwright_doc_options(doc_options "${read}")
  _argwright_doc_options_property(property "${spec_path}")
  set_property(TARGET ${target} PROPERTY ${property} "${doc_options}")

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
                        "COMPLETIONS;OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    _argwright_keyword_notes(notes WORDS ${arg_UNPARSED_ARGUMENTS}
                             KEYWORDS ${_ARGWRIGHT_DOCS_KEYWORDS})
    message(FATAL_ERROR
            "argwright_add_docs: unknown arguments: ${arg_UNPARSED_ARGUMENTS}${notes}")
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
      _argwright_keyword_notes(notes WORDS ${shell}
                               KEYWORDS ${_ARGWRIGHT_DOCS_KEYWORDS})
      message(FATAL_ERROR "argwright_add_docs: no completion for shell '${shell}' (bash, zsh or fish)${notes}")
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
  _argwright_check_spec(argwright_add_docs "${spec}" "${spec_path}")
  # OPTIONS given with no option at all means none.
  list(FIND arg_KEYWORDS_MISSING_VALUES OPTIONS empty_options)
  if(DEFINED arg_OPTIONS OR NOT empty_options EQUAL -1)
    _argwright_read_options(read LONG ${_ARGWRIGHT_DOC_LONG}
                            SHORT ${_ARGWRIGHT_DOC_SHORT} OPTIONS ${arg_OPTIONS})
    _argwright_check_stray(argwright_add_docs "${read_STRAY}"
                           ${_ARGWRIGHT_DOCS_KEYWORDS})
    _argwright_check_forbidden(argwright_add_docs "${read}"
                               ${_ARGWRIGHT_DOCS_FORBIDDEN})
    set(doc_options ${arg_OPTIONS})
  else()
    # Those of the target's parser from the same spec file (none when
    # there is none), read when the build is generated.
    _argwright_doc_options_property(property "${spec_path}")
    set(doc_options "$<TARGET_PROPERTY:${target},${property}>")
  endif()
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
              --program-name=${program} ${doc_options} --output=${file}
      DEPENDS ${spec_path} ${tool_file}
      COMMENT "Generating ${file_name} from ${spec}"
      COMMAND_EXPAND_LISTS
      VERBATIM)
    list(APPEND outputs ${file})
    if(arg_INSTALL)
      _argwright_install_doc(${file} ${program} ${kind} ${arg_SECTION})
    endif()
  endforeach()
  add_custom_target(${target}_docs ALL DEPENDS ${outputs})
endfunction()
