# The generated pictures: built-in resources and the companion files beside the program.
add_executable(art_tests
    ${CMAKE_CURRENT_LIST_DIR}/art/built_in_pictures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/art/companion_pictures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/art/upright_courts_test.cpp
)
target_link_libraries(art_tests PRIVATE hoopsy_ui GTest::gtest GTest::gtest_main)
target_compile_definitions(art_tests PRIVATE HOOPSY_RUNTIME_DIR="${HOOPSY_RUNTIME_DIR}")
add_dependencies(art_tests hoopsy_companion_pictures)
hoopsy_warnings(art_tests)
gtest_discover_tests(art_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
