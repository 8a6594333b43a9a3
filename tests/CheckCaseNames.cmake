# cmake -DPROGRAM=path -P CheckCaseNames.cmake
# Fails when a parameterised test of the GoogleTest executable PROGRAM is named
# only by its number ("Reads/3"): every INSTANTIATE_TEST_SUITE_P gives a name
# generator, so ctest lists readable case names.
execute_process(
  COMMAND ${PROGRAM} --gtest_list_tests
  RESULT_VARIABLE status
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests exited with ${status}\n${errors}")
endif()
string(REGEX MATCHALL "\n  [A-Za-z0-9_]+/[0-9]+(  #[^\n]*)?\n" numbered "${listing}\n")
if(numbered)
  message(FATAL_ERROR "parameterised tests without readable names:${numbered}")
endif()
