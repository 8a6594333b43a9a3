# cmake -DPROGRAM=path "-DARGS=a|b|c" -DEXPECTED=file -P CompareOutput.cmake
# Runs PROGRAM with the arguments ARGS (separated by "|") and fails unless it
# exits 0 and its standard output equals the contents of EXPECTED.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(
  COMMAND ${PROGRAM} ${arguments}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${output}\ninstead of\n${expected}")
endif()
