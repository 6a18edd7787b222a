# TEMPORARY until the sound branch lands.
target_sources(hoopsy_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pending_standins.cpp)
