# Desktop shell tests: offscreen widgets driven through the scripted platform.
add_executable(shell_tests
    ${CMAKE_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/score_display_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_platform_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/league_options_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scoring_session_test.cpp
)
target_include_directories(shell_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(shell_tests PRIVATE hoopsy_ui Qt6::Test GTest::gtest GTest::gmock)
target_compile_definitions(shell_tests PRIVATE HOOPSY_RUNTIME_DIR="${HOOPSY_RUNTIME_DIR}")
hoopsy_warnings(shell_tests)
gtest_discover_tests(shell_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_TIMEOUT 30)
