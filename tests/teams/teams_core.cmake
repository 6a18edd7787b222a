# Core rules of the team, roster, game setup and in-game player dialogs, the team import, and
# the sample files.
add_executable(teams_core_tests
    ${CMAKE_CURRENT_LIST_DIR}/game_setup_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/in_game_players_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lineup_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_import_test.cpp
)
target_include_directories(teams_core_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(teams_core_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
target_compile_definitions(teams_core_tests PRIVATE HOOPSY_SAMPLES_DIR="${HOOPSY_SAMPLES_DIR}")
add_dependencies(teams_core_tests hoopsy_samples)
hoopsy_warnings(teams_core_tests)
gtest_discover_tests(teams_core_tests)
