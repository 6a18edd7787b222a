# The statistics core: accumulation, sorting, value formatting and the export, game selection
# and the shot chart.
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/analysed_game.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_folder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_selection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/left_out_game.cpp
    ${CMAKE_CURRENT_LIST_DIR}/period_range.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player_stat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scatter_info.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shooting_rates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shot_point.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_column.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_format.cpp
)
