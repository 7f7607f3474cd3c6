# Runs argwright on a spec file for argwright_add_parser:
#   cmake -DTOOL=<argwright> -DSPEC=<spec file> -DOUT_DIR=<dir>
#         -DOPTIONS=<tool options> -P argwrightGenerate.cmake
# The tool runs in OUT_DIR on a copy of the spec file, called by the name
# "argwright" found through PATH, so the command line the generated files
# record holds no directory of this machine.
get_filename_component(spec_name "${SPEC}" NAME)
get_filename_component(tool_dir "${TOOL}" DIRECTORY)
get_filename_component(tool_name "${TOOL}" NAME)
file(MAKE_DIRECTORY "${OUT_DIR}")
configure_file("${SPEC}" "${OUT_DIR}/${spec_name}" COPYONLY)
set(ENV{PATH} "${tool_dir}:$ENV{PATH}")
execute_process(
  COMMAND ${tool_name} --input ${spec_name} ${OPTIONS}
  WORKING_DIRECTORY "${OUT_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "argwright could not generate a parser from ${SPEC}")
endif()
