# hoopsy-tool print, run as a process; its PDF files read back with pdftotext.
add_executable(tool_print_tests ${CMAKE_CURRENT_LIST_DIR}/print_command_test.cpp)
target_link_libraries(tool_print_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
target_include_directories(tool_print_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(tool_print_tests PRIVATE HOOPSY_TOOL="$<TARGET_FILE:hoopsy-tool>")
add_dependencies(tool_print_tests hoopsy-tool)
hoopsy_warnings(tool_print_tests)
gtest_discover_tests(tool_print_tests)
