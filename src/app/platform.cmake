target_sources(hoopsy_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/app_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/directory_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modal_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modal_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/plain_mnemonic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scripted_platform.cpp
)
