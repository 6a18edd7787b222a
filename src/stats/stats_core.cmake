# The statistics core: accumulation, sorting, value formatting and the export.
target_sources(hoopsy_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/player_stat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_column.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stat_format.cpp
)
