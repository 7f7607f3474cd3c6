# Runs argwright on a spec file for argwright_add_parser:
#   cmake -DTOOL=<argwright> -DSPEC=<spec file> -DOUT_DIR=<dir>
#         -DOPTIONS=<tool options> -P argwrightGenerate.cmake
# The tool runs in OUT_DIR on a copy of the spec file, called by the name
# "argwright" found through PATH, so the command line the generated files
# record holds no directory of this machine.  Its messages name the spec
# file itself instead of the copy, so that they lead to the file to edit.
get_filename_component(spec_name "${SPEC}" NAME)
get_filename_component(tool_dir "${TOOL}" DIRECTORY)
get_filename_component(tool_name "${TOOL}" NAME)
file(MAKE_DIRECTORY "${OUT_DIR}")
configure_file("${SPEC}" "${OUT_DIR}/${spec_name}" COPYONLY)
set(ENV{PATH} "${tool_dir}:$ENV{PATH}")
execute_process(
  COMMAND ${tool_name} --input ${spec_name} ${OPTIONS}
  WORKING_DIRECTORY "${OUT_DIR}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE status)
# Every message about the spec file starts with its name and a colon.
if(NOT output STREQUAL "")
  string(REPLACE "\n${spec_name}:" "\n${SPEC}:" output "\n${output}")
  string(SUBSTRING "${output}" 1 -1 output)
  string(REGEX REPLACE "\n$" "" output "${output}")
  message("${output}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "argwright could not generate a parser from ${SPEC}")
endif()
