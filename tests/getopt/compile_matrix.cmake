# Compiles independence.c with every available compiler and language mode,
# warnings as errors, and runs each result once.
# Called as: cmake -DSOURCE=... -DINCLUDE_DIR=... -DWORK_DIR=... -P compile_matrix.cmake
set(modes
  "gcc -x c -std=c99 -Wall -Wextra -pedantic"
  "gcc -x c -std=c11 -Wall -Wextra"
  "clang -x c -std=c99 -Wall -Wextra -pedantic"
  "clang -x c -std=c11 -Wall -Wextra"
  "g++ -x c++ -std=c++17 -Wall -Wextra"
  "clang++ -x c++ -std=c++17 -Wall -Wextra")
set(compiled 0)
set(index 0)
foreach(mode IN LISTS modes)
  separate_arguments(parts UNIX_COMMAND "${mode}")
  list(GET parts 0 compiler_name)
  list(SUBLIST parts 1 -1 flags)
  string(REPLACE ";" " " flags_text "${flags}")
  find_program(compiler ${compiler_name} NO_CACHE)
  if(NOT compiler)
    message(STATUS "skipped: ${compiler_name} not found")
    continue()
  endif()
  math(EXPR index "${index} + 1")
  set(program "${WORK_DIR}/independence_${index}")
  execute_process(
    COMMAND ${compiler} ${flags} -Werror -I${INCLUDE_DIR} ${SOURCE} -o ${program}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${compiler_name} ${flags_text}: failed\n${out}")
  endif()
  execute_process(COMMAND ${program} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${compiler_name} ${flags_text}: program returned ${status}")
  endif()
  message(STATUS "ok: ${compiler_name} ${flags_text}")
  math(EXPR compiled "${compiled} + 1")
endforeach()
if(compiled EQUAL 0)
  message(FATAL_ERROR "no compiler found")
endif()
