# cmake -DPROGRAM=path [-DSCRIPT=path] -P CheckHelp.cmake
# Runs PROGRAM [SCRIPT] --help and fails unless it exits 0 and prints its usage
# ("usage: ..." on the first line of standard output).
execute_process(
  COMMAND ${PROGRAM} ${SCRIPT} --help
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${SCRIPT} --help exited with ${status}\n${output}${errors}")
endif()
if(NOT output MATCHES "^usage: ")
  message(FATAL_ERROR "${PROGRAM} ${SCRIPT} --help printed no usage line:\n${output}${errors}")
endif()
