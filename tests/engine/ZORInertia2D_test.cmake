# Runs twice, as the interface is served only while "KELDO_QEL_Inertia2D" is
# set: without it only the gate test runs; with it (set empty, which counts as
# set) every test runs.
add_test(NAME ${ZOR_TEST_TARGET}.absent COMMAND ${ZOR_TEST_TARGET} --gtest_filter=Inertia2DGate.*)
set_tests_properties(${ZOR_TEST_TARGET}.absent PROPERTIES
  ENVIRONMENT_MODIFICATION "KELDO_QEL_Inertia2D=unset:;ZOR_EXPECT_INERTIA2D=unset:")
add_test(NAME ${ZOR_TEST_TARGET}.present COMMAND ${ZOR_TEST_TARGET})
set_tests_properties(${ZOR_TEST_TARGET}.present PROPERTIES
  ENVIRONMENT "KELDO_QEL_Inertia2D=;ZOR_EXPECT_INERTIA2D=1")
