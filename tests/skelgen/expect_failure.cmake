# Runs skelgen on templates that hold a fault and expects status 1 and the
# given located message on standard error.
#   cmake -DSKELGEN=<skelgen> -DOUT=<dir> -DTEMPLATES=<a;b> -DEXPECTED=<text>
#         -P expect_failure.cmake
execute_process(COMMAND ${SKELGEN} --out ${OUT} ${TEMPLATES}
                RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "skelgen ended with status ${status}, not 1:\n${messages}")
endif()
string(FIND "${messages}" "${EXPECTED}" at)
if(at LESS 0)
  message(FATAL_ERROR "expected \"${EXPECTED}\" among:\n${messages}")
endif()
if(EXISTS ${OUT}/all_gen_classes.cpp)
  message(FATAL_ERROR "skelgen wrote classes despite the fault")
endif()
