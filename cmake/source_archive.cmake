# Writes the source archive of the commit checked out in SOURCE.
# Called as: cmake -DSOURCE=... -DPREFIX=name-version -DOUT=....tar.gz
#            -P source_archive.cmake
find_program(GIT_COMMAND git)
if(NOT GIT_COMMAND)
  message(FATAL_ERROR "package_source needs git")
endif()
execute_process(COMMAND ${GIT_COMMAND} rev-parse --show-toplevel
                WORKING_DIRECTORY ${SOURCE}
                OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status ERROR_QUIET)
file(REAL_PATH "${SOURCE}" source_real)
if(NOT status EQUAL 0 OR NOT top STREQUAL source_real)
  message(FATAL_ERROR "package_source needs a git checkout of argwright; "
                      "${SOURCE} is none")
endif()

# The archive holds the commit, not the files as they are now.
execute_process(COMMAND ${GIT_COMMAND} status --porcelain --untracked-files=no
                WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE changes)
if(NOT changes STREQUAL "")
  message(WARNING "${SOURCE} has uncommitted changes; ${OUT} holds HEAD "
                  "without them")
endif()

execute_process(COMMAND ${GIT_COMMAND} archive --format=tar.gz
                        --prefix=${PREFIX}/ --output=${OUT}.tmp HEAD
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.tmp)
  message(FATAL_ERROR "git archive failed")
endif()
file(RENAME ${OUT}.tmp ${OUT})
