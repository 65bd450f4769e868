add_dependencies(${ZOR_TEST_TARGET} zorhost ZorObjTestExt)
target_compile_definitions(${ZOR_TEST_TARGET} PRIVATE
  ZORHOST_PATH="$<TARGET_FILE:zorhost>"
  ZOR_OBJ_TEST_LIB="$<TARGET_FILE:ZorObjTestExt>")
gtest_discover_tests(${ZOR_TEST_TARGET} DISCOVERY_TIMEOUT 60)
