add_executable(tool_records_tests ${CMAKE_CURRENT_LIST_DIR}/record_commands_test.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/team_import_command_test.cpp)
target_link_libraries(tool_records_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
target_include_directories(tool_records_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(tool_records_tests PRIVATE HOOPSY_TOOL="$<TARGET_FILE:hoopsy-tool>")
add_dependencies(tool_records_tests hoopsy-tool)
hoopsy_warnings(tool_records_tests)
gtest_discover_tests(tool_records_tests)
