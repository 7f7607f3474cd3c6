# Pieces shared by the replay programs of the enclosing build and by the
# libFuzzer build (fuzz_targets.cmake).
#
# FUZZ_TARGETS lists "<target>:<inputs>:<max_len>": the target name, the
# directory name of its seed corpus and regressions, and the longest input
# libFuzzer tries.
set(FUZZ_TARGETS
    spec_reader:spec_reader:8192
    docs:docs:8192
    config_file:config_file:8192
    string_parser:string_parser:4096
    argv_system:argv:4096
    argv_custom:argv:4096)

set(FUZZ_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FUZZ_FIXTURE ${FUZZ_SOURCE_DIR}/fixture.awr)

# Writes the parser of fixture.awr into DIR (fz_cmdline.c and .h) with the
# tool TOOL (a path or a generator expression), after TOOL_DEPENDS is built.
function(fuzz_generate_parser dir tool tool_depends)
  file(MAKE_DIRECTORY ${dir})
  add_custom_command(
    OUTPUT ${dir}/fz_cmdline.c ${dir}/fz_cmdline.h
    COMMAND ${tool} --input ${FUZZ_FIXTURE} --output-dir ${dir}
            --file-name fz_cmdline --func-name fz_parser
            --arg-struct-name fz_args_info --unamed-opts=FILES
            --conf-parser --string-parser --no-handle-error
            --no-handle-help --no-handle-version ${ARGN}
    DEPENDS ${FUZZ_FIXTURE} ${tool_depends}
    COMMENT "Generating the fuzz fixture parser in ${dir}"
    VERBATIM)
endfunction()

# Sources of one target: the harness and, for the generated-parser
# targets, the checks and the generated parser of GEN_ROOT/<kind>.
function(fuzz_target_sources target gen_root out_var)
  set(dir ${FUZZ_SOURCE_DIR})
  if(target STREQUAL "spec_reader" OR target STREQUAL "docs")
    set(${out_var} ${dir}/${target}_fuzz.cpp PARENT_SCOPE)
    return()
  endif()
  if(target MATCHES "^argv_(.*)$")
    set(harness ${dir}/argv_fuzz.c)
    set(kind ${CMAKE_MATCH_1})
  else()
    set(harness ${dir}/${target}_fuzz.c)
    set(kind system)
  endif()
  set(${out_var} ${harness} ${dir}/fz_checks.c ${gen_root}/${kind}/fz_cmdline.c
      PARENT_SCOPE)
endfunction()

function(fuzz_target_include target gen_root out_var)
  if(target STREQUAL "argv_custom")
    set(${out_var} ${gen_root}/custom ${FUZZ_SOURCE_DIR} PARENT_SCOPE)
  else()
    set(${out_var} ${gen_root}/system ${FUZZ_SOURCE_DIR} PARENT_SCOPE)
  endif()
endfunction()

# Both parsers of the fixture: on the C library's getopt_long and with the
# included copy.
function(fuzz_generate_parsers gen_root tool tool_depends)
  fuzz_generate_parser(${gen_root}/system ${tool} "${tool_depends}")
  fuzz_generate_parser(${gen_root}/custom ${tool} "${tool_depends}"
                       --include-getopt)
endfunction()
