# Rules of the team, roster, game setup and in-game player dialogs that need no window, and
# the team import.
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/game_setup_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/in_game_players.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lineup_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_import.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_scan.cpp
)
