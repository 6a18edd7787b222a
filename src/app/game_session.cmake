# The File > Game commands' scoring of a game: scoresheets and scoring screen around a game.
target_sources(hoopsy_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scoring_session.cpp)
