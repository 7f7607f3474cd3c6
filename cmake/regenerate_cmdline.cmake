# Generates the tool's own parser from src/argwright.awr with a built tool.
#   cmake -DTOOL=<argwright> -DSPEC=<argwright.awr> -DWORK=<scratch dir>
#         (-DOUT=<dir> | -DCHECK=<dir>)
#         -P regenerate_cmdline.cmake
# The generation runs in a scratch directory with argv[0] "argwright" and a
# relative input name, so the command line recorded in the files is the
# same on every machine.  With CHECK, the results are compared with the
# files in that directory instead of being copied to OUT.
set(work "${WORK}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
configure_file("${SPEC}" "${work}/argwright.awr" COPYONLY)
execute_process(
  COMMAND bash -c "exec -a argwright \"$0\" --input argwright.awr" "${TOOL}"
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "argwright failed on ${SPEC} (status ${status})")
endif()
foreach(name cmdline.h cmdline.c)
  if(CHECK)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    "${work}/${name}" "${CHECK}/${name}" RESULT_VARIABLE diff)
    if(NOT diff EQUAL 0)
      message(FATAL_ERROR "${CHECK}/${name} differs from what ${SPEC} generates")
    endif()
  else()
    configure_file("${work}/${name}" "${OUT}/${name}" COPYONLY)
  endif()
endforeach()
file(REMOVE_RECURSE "${work}")
