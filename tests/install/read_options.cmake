# How argwright_add_parser reads the tool options it is given: the way
# argwright's own option parser reads them (abbreviated long names, "="
# or the next word as the argument, clusters of short options), and which
# of them reach argwright-doc.
#   cmake -DFUNCTIONS=<argwrightFunctions.cmake> -DTOOL=<argwright>
#         -P read_options.cmake
include(${FUNCTIONS})

# expect_read(<words> <read> <doc options> [<stray>] [<unknown>]): lists
# written with "|" between the elements.
function(expect_read words read doc stray unknown)
  foreach(name words read doc stray unknown)
    string(REPLACE "|" ";" ${name} "${${name}}")
  endforeach()
  _argwright_read_options(got LONG ${_ARGWRIGHT_TOOL_LONG}
                          SHORT ${_ARGWRIGHT_TOOL_SHORT} OPTIONS ${words})
  _argwright_doc_options(got_doc "${got}")
  foreach(pair "read;got" "doc;got_doc" "stray;got_STRAY" "unknown;got_UNKNOWN")
    list(GET pair 0 want)
    list(GET pair 1 have)
    if(NOT "${${want}}" STREQUAL "${${have}}")
      message(SEND_ERROR "${words}: ${want} is '${${have}}', not '${${want}}'")
    endif()
  endforeach()
endfunction()

# The words given, what is read, the options passed to argwright-doc, the
# words that are no options, the unknown options.
expect_read("--long-help|--unamed-opts"      "long-help|unamed-opts"           "--long-help|--unamed-opts" "" "")
expect_read("--unamed-opts=NAMES|--conf-parser" "unamed-opts=NAMES|conf-parser" "--unamed-opts=NAMES"  "" "")
# Abbreviations; an ambiguous one is left to argwright.
expect_read("--unamed=X|--default-opt|--set|--show-req" "unamed-opts=X|default-optional|show-required" "--unamed-opts=X|--default-optional|--show-required" "" "--set")
# A required argument may be the next word, even one that looks like an option.
expect_read("--set-package|greet|--set-version|-1" "set-package=greet|set-version=-1" "--set-package=greet|--set-version=-1" "" "")
expect_read("--c-extension|cc|--header-extension=hh" "c-extension=cc|header-extension=hh" "" "" "")
# Short options: alone, in clusters, with the argument attached or next.
expect_read("-l|-uNAMES|-CS" "long-help|unamed-opts=NAMES|conf-parser|string-parser" "--long-help|--unamed-opts=NAMES" "" "")
expect_read("-lc|cc|-Hhh" "long-help|c-extension=cc|header-extension=hh" "--long-help" "" "")
expect_read("-u|-lu" "unamed-opts|long-help|unamed-opts" "--unamed-opts|--long-help|--unamed-opts" "" "")
expect_read("-lF|x" "long-help|file-name=x" "--long-help" "" "")
# Words that are no options and names argwright does not know.
expect_read("OUTPUT_DIR|--|-" "" "" "OUTPUT_DIR|--|-" "")
expect_read("--no-such|-q" "" "" "" "--no-such|-q")

# The tables describe argwright's options as its --help lists them: a new
# option, a new short letter or a changed argument must reach them.
execute_process(COMMAND ${TOOL} --detailed-help OUTPUT_VARIABLE help
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} --detailed-help failed")
endif()
string(REGEX MATCHALL "\n  (-[A-Za-z], |    )--[a-z-]+(\\[=[^] ]+\\]|=[^ ]+)?" lines "${help}")
set(long "")
set(short "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "(-([A-Za-z]), |    )--([a-z-]+)(\\[=|=)?" parts "${line}")
  set(kind n)
  if(CMAKE_MATCH_4 STREQUAL "=")
    set(kind r)
  elseif(CMAKE_MATCH_4 STREQUAL "[=")
    set(kind o)
  endif()
  list(APPEND long "${CMAKE_MATCH_3}:${kind}")
  if(NOT CMAKE_MATCH_2 STREQUAL "")
    list(APPEND short "${CMAKE_MATCH_2}:${CMAKE_MATCH_3}")
  endif()
endforeach()
foreach(table long short)
  string(TOUPPER ${table} upper)
  set(listed "${${table}}")
  set(known "${_ARGWRIGHT_TOOL_${upper}}")
  list(SORT listed)
  list(SORT known)
  if(NOT listed STREQUAL known)
    message(SEND_ERROR "_ARGWRIGHT_TOOL_${upper} is '${known}', argwright --help lists '${listed}'")
  endif()
endforeach()
