# The team, roster and game setup dialogs and the File commands that use them, offscreen
# through the scripted platform.
add_executable(teams_ui_tests
    ${CMAKE_SOURCE_DIR}/tests/app/shell_fixture.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/live_path_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_edit_test.cpp
)
target_include_directories(teams_ui_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/app
                                                  ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(teams_ui_tests PRIVATE hoopsy_ui Qt6::Test GTest::gtest GTest::gmock)
target_compile_definitions(teams_ui_tests PRIVATE HOOPSY_SAMPLES_DIR="${HOOPSY_SAMPLES_DIR}")
add_dependencies(teams_ui_tests hoopsy_samples)
hoopsy_warnings(teams_ui_tests)
gtest_discover_tests(teams_ui_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_TIMEOUT 30)
