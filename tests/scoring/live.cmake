# Live scoring: event entry and scoresheet figures in the core; the scoring screen, its
# dialogs and the scoresheets driven offscreen through the scripted platform.
add_executable(scoring_live_core_tests
    ${CMAKE_CURRENT_LIST_DIR}/event_entry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summary_test.cpp
)
target_link_libraries(scoring_live_core_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
hoopsy_warnings(scoring_live_core_tests)
gtest_discover_tests(scoring_live_core_tests)
