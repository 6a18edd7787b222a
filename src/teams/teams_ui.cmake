# The team editor, roster editor and game setup dialogs.
target_sources(hoopsy_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/file_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/record_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/roster_edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_edit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tlogo_static.cpp
    ${CMAKE_CURRENT_LIST_DIR}/todays_date.cpp
)
