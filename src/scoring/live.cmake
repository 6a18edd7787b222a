# Live scoring: event entry and the scoresheet figures (core), the scoring screen, its dialogs
# and the team scoresheets (widgets).
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/entry_caption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entry_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_entry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_history.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foul_summary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shot_summary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shot_zone.cpp
)
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/period_display.cpp
)
target_sources(hoopsy_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/court.cpp
    ${CMAKE_CURRENT_LIST_DIR}/court_button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/court_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gdi_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_event.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_shot_from_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_sheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_windows_host.cpp
)
