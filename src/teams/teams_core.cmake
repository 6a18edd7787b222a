# Rules of the team, roster and game setup dialogs that need no window.
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/game_setup_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lineup_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_fields.cpp
)
