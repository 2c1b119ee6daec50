# Runs PROGRAM with ARGS ("|"-separated) and fails unless it exits with STATUS.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "${PROGRAM} ${arguments}: exit status ${status}, expected ${STATUS}\n"
        "stdout:\n${out}\nstderr:\n${err}")
endif()
message(STATUS "exit status ${status}\n${out}${err}")
