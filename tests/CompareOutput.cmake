# cmake -DPROGRAM=path "-DARGS=a|b|c" -DEXPECTED=file [-DEXIT=n] -P CompareOutput.cmake
# Runs PROGRAM with the arguments ARGS (separated by "|") and fails unless it
# exits with EXIT (0 unless given) and its standard output equals the contents
# of EXPECTED.
string(REPLACE "|" ";" arguments "${ARGS}")
if(NOT DEFINED EXIT)
  set(EXIT 0)
endif()
execute_process(
  COMMAND ${PROGRAM} ${arguments}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT status EQUAL EXIT)
  message(FATAL_ERROR "${PROGRAM} exited with ${status} instead of ${EXIT}\n${output}${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${output}\ninstead of\n${expected}")
endif()
