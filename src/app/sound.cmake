target_sources(hoopsy_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/companion_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_audio_output.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_service.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wave_file.cpp
)
