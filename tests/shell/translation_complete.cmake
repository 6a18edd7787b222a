# cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES=a|b|... -DOPTIONS=a|b -DINCLUDE_DIR=...
#       -DWORK_DIR=... -P translation_complete.cmake
# Fails when lupdate over the sources would change the catalogue (a text added or gone) or
# when any of its entries is not translated.
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" options "${OPTIONS}")
get_filename_component(name ${TS_FILE} NAME)
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/${name})
configure_file(${TS_FILE} ${copy} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${options} -I ${INCLUDE_DIR} ${sources} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ ${TS_FILE} before)
file(READ ${copy} after)
if(NOT before STREQUAL after)
    execute_process(COMMAND diff -u ${TS_FILE} ${copy} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${name} is not up to date with the sources; build the target "
                        "update_translations and translate what it adds:\n${difference}")
endif()
string(REGEX MATCHALL "<translation type=\"unfinished\"[^<]*</translation>|<translation/>|<translation></translation>"
       untranslated "${after}")
list(LENGTH untranslated count)
if(count GREATER 0)
    message(FATAL_ERROR "${name} has ${count} texts without a translation")
endif()
message(STATUS "${name}: every text translated")
