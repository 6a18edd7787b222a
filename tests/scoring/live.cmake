# Live scoring: event entry and scoresheet figures in the core; the scoring screen, its
# dialogs and the scoresheets driven offscreen through the scripted platform.
add_executable(scoring_live_core_tests
    ${CMAKE_CURRENT_LIST_DIR}/event_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_history_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shot_zone_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summary_test.cpp
)
target_link_libraries(scoring_live_core_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
hoopsy_warnings(scoring_live_core_tests)
gtest_discover_tests(scoring_live_core_tests)

add_executable(scoring_ui_tests
    ${CMAKE_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/court_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/court_paint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/court_stop_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entry_dialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_sheet_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_windows_host_test.cpp
)
target_include_directories(scoring_ui_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(scoring_ui_tests PRIVATE hoopsy_ui GTest::gtest)
hoopsy_warnings(scoring_ui_tests)
gtest_discover_tests(scoring_ui_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_TIMEOUT 30)

# Not a test: the main window with a game made in code, to try the screens by hand.
add_executable(scoring_live_demo ${CMAKE_CURRENT_LIST_DIR}/live_demo.cpp)
target_include_directories(scoring_live_demo PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(scoring_live_demo PRIVATE hoopsy_ui)
target_compile_definitions(scoring_live_demo PRIVATE HOOPSY_RUNTIME_DIR="${HOOPSY_RUNTIME_DIR}")
hoopsy_warnings(scoring_live_demo)
