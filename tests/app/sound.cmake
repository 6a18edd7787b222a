# The sound service, the companion-file lookup and the generated wave file.
add_executable(sound_tests
    ${CMAKE_CURRENT_LIST_DIR}/sound/companion_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound/qt_audio_output_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound/sound_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound/sound_service_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound/sound_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound/test_wave.cpp
)
target_include_directories(sound_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sound)
target_link_libraries(sound_tests PRIVATE hoopsy_ui GTest::gtest)
target_compile_definitions(sound_tests PRIVATE
    HOOPSY_SOUND_FILE="$<TARGET_PROPERTY:hoopsy_sound_file,HOOPSY_OUTPUT>")
add_dependencies(sound_tests hoopsy_sound_file)
hoopsy_warnings(sound_tests)
# A sound device that never answers must not hold the suite up.
gtest_discover_tests(sound_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 60)
