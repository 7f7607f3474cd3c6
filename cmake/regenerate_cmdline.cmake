# Generates a parser of the project's own programs (src/argwright.awr,
# src/doc/argwright-doc.awr) with a built tool.
#   cmake -DTOOL=<argwright> -DSPEC=<spec file> -DWORK=<scratch dir>
#         (-DOUT=<dir> | -DCHECK=<dir>) [-DBASE=<output base name>]
#         -P regenerate_cmdline.cmake
# The generation runs in a scratch directory with argv[0] "argwright" and a
# relative input name, so the command line recorded in the files is the
# same on every machine.  With CHECK, the results are compared with the
# files in that directory instead of being copied to OUT.
if(NOT DEFINED BASE)
  set(BASE cmdline)
endif()
get_filename_component(spec_name "${SPEC}" NAME)
set(work "${WORK}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
configure_file("${SPEC}" "${work}/${spec_name}" COPYONLY)
execute_process(
  COMMAND bash -c "exec -a argwright \"$0\" --input ${spec_name}" "${TOOL}"
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "argwright failed on ${SPEC} (status ${status})")
endif()
foreach(name ${BASE}.h ${BASE}.c)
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
