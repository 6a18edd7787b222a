# The tool's JSON input, in process.
add_executable(tool_json_tests ${CMAKE_CURRENT_LIST_DIR}/json_input_test.cpp)
target_link_libraries(tool_json_tests PRIVATE hoopsy_tool_json GTest::gtest GTest::gtest_main)
target_include_directories(tool_json_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
hoopsy_warnings(tool_json_tests)
gtest_discover_tests(tool_json_tests)
