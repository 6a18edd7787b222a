# hoopsy-tool stats, run as a process on games built in code.
add_executable(stats_tool_tests ${CMAKE_CURRENT_LIST_DIR}/stats_tool_test.cpp)
target_link_libraries(stats_tool_tests PRIVATE hoopsy_core nlohmann_json::nlohmann_json
                                               GTest::gtest GTest::gtest_main)
target_include_directories(stats_tool_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(stats_tool_tests PRIVATE HOOPSY_TOOL="$<TARGET_FILE:hoopsy-tool>")
add_dependencies(stats_tool_tests hoopsy-tool)
hoopsy_warnings(stats_tool_tests)
gtest_discover_tests(stats_tool_tests)
