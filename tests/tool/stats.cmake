# hoopsy-tool stats and shots, run as a process on games built in code.
add_executable(tool_stats_tests ${CMAKE_CURRENT_LIST_DIR}/stats_command_test.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/shots_command_test.cpp)
target_link_libraries(tool_stats_tests PRIVATE hoopsy_core nlohmann_json::nlohmann_json
                                               GTest::gtest GTest::gtest_main)
target_include_directories(tool_stats_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(tool_stats_tests PRIVATE HOOPSY_TOOL="$<TARGET_FILE:hoopsy-tool>")
add_dependencies(tool_stats_tests hoopsy-tool)
hoopsy_warnings(tool_stats_tests)
gtest_discover_tests(tool_stats_tests)
