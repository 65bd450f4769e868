add_dependencies(${ZOR_TEST_TARGET} zorhost)
target_compile_definitions(${ZOR_TEST_TARGET} PRIVATE ZORHOST_PATH="$<TARGET_FILE:zorhost>")
gtest_discover_tests(${ZOR_TEST_TARGET} DISCOVERY_TIMEOUT 60)
