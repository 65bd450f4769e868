# Runs twice: with both load-time variables set before start (one of them
# empty, which still counts as set), and with neither.
add_test(NAME ${ZOR_TEST_TARGET}.plain COMMAND ${ZOR_TEST_TARGET})
set_tests_properties(${ZOR_TEST_TARGET}.plain PROPERTIES
  ENVIRONMENT_MODIFICATION "Automatic_update_options_MI=unset:;MEASURE_WITH_GEOMETRY_TYPE=unset:")
add_test(NAME ${ZOR_TEST_TARGET}.flags COMMAND ${ZOR_TEST_TARGET})
set_tests_properties(${ZOR_TEST_TARGET}.flags PROPERTIES
  ENVIRONMENT "Automatic_update_options_MI=;MEASURE_WITH_GEOMETRY_TYPE=yes;ZOR_EXPECT_LOAD_FLAGS=1")
