# The rules engine: recording events, fouls, bonus, time outs, substitutions and periods.
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/rules_engine.cpp
)
