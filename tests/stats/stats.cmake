# Statistics core: accumulation, sorting, formatting, the export, game selection and the shot
# chart, on games built in code.
add_executable(stats_tests
    ${CMAKE_CURRENT_LIST_DIR}/game_folder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_selection_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/left_out_game_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_locale_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scatter_info_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shooting_rates_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_accumulate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_sort_format_test.cpp
)
target_link_libraries(stats_tests PRIVATE hoopsy_core GTest::gtest GTest::gtest_main)
target_include_directories(stats_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
hoopsy_warnings(stats_tests)
gtest_discover_tests(stats_tests)
