# The desktop shell: the Qt platform, pictures, the main window and its own dialogs.
target_sources(hoopsy_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dialog_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_metrics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_units.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fitted_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_request.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_viewer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_set.cpp
    ${CMAKE_CURRENT_LIST_DIR}/league_options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/not_available.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pointer_memory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_platform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stats_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_my_about_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_my_app.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_my_static.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_my_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/t_static256.cpp
    ${CMAKE_CURRENT_LIST_DIR}/team_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wallpaper_area.cpp
)

add_executable(hoopsy ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(hoopsy PRIVATE hoopsy_ui)
set_target_properties(hoopsy PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HOOPSY_RUNTIME_DIR})
hoopsy_warnings(hoopsy)
