# The printer of the host program is compiled into the test itself.
target_sources(${ZOR_TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/InertiaPrinter.cpp)
target_include_directories(${ZOR_TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
gtest_discover_tests(${ZOR_TEST_TARGET} DISCOVERY_TIMEOUT 60)
