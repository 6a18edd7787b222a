# Live scoring: event entry and the scoresheet figures (core), the scoring screen, its dialogs
# and the team scoresheets (widgets).
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/entry_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_entry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foul_summary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shot_summary.cpp
)
