# The rules engine's scripted games.
add_executable(scoring_engine_tests ${CMAKE_CURRENT_LIST_DIR}/rules_engine_test.cpp)
target_link_libraries(scoring_engine_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
hoopsy_warnings(scoring_engine_tests)
gtest_discover_tests(scoring_engine_tests)
