# Core rules of the team, roster and game setup dialogs, and the sample files.
add_executable(teams_core_tests
    ${CMAKE_CURRENT_LIST_DIR}/game_setup_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lineup_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_files_test.cpp
)
target_link_libraries(teams_core_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
target_compile_definitions(teams_core_tests PRIVATE HOOPSY_SAMPLES_DIR="${HOOPSY_SAMPLES_DIR}")
add_dependencies(teams_core_tests hoopsy_samples)
hoopsy_warnings(teams_core_tests)
gtest_discover_tests(teams_core_tests)
