# Runs one libFuzzer target for a bounded time.  New inputs go to a fresh
# work corpus, never into the committed seeds; a crash, hang, leak or
# sanitizer report leaves its input in WORK and fails the test.
#   cmake -DFUZZER=... -DWORK=... -DSECONDS=... -DMAX_LEN=...
#         -DCORPORA="seeds|regressions" -P run_fuzzer.cmake
string(REPLACE "|" ";" CORPORA "${CORPORA}")
set(existing "")
foreach(dir IN LISTS CORPORA)
  if(IS_DIRECTORY ${dir})
    list(APPEND existing ${dir})
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -max_len=${MAX_LEN}
          -close_fd_mask=2 -print_final_stats=1 -artifact_prefix=${WORK}/
          ${WORK}/corpus ${existing}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB found ${WORK}/crash-* ${WORK}/timeout-* ${WORK}/leak-* ${WORK}/oom-*)
  message(FATAL_ERROR "${FUZZER} failed (${result}); inputs: ${found}")
endif()
