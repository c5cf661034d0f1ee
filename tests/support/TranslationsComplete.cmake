# Every text of a program's sources that goes through the translation system has a
# finished translation in each .ts file: lupdate is run over the sources into a copy of each
# file, and the copy must hold no unfinished entry, nor one whose text the sources no longer
# hold (vanished or obsolete).
#   cmake -DLUPDATE=... -DSOURCES=folder-or-file,... -DTS_DIR=... -DWORK=folder -P this-file
file(GLOB ts_files ${TS_DIR}/*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "no .ts files in ${TS_DIR}")
endif()
string(REPLACE "," ";" sources "${SOURCES}")
file(MAKE_DIRECTORY ${WORK})
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK}/${name})
    execute_process(COMMAND ${LUPDATE} -silent -locations none ${sources} -ts ${WORK}/${name}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ ${WORK}/${name} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*<translation type=\"unfinished\"" open
           "${text}")
    if(open)
        message(FATAL_ERROR "${name}: unfinished entries:\n${open}")
    endif()
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*<translation type=\"(vanished|obsolete)\""
           gone "${text}")
    if(gone)
        message(FATAL_ERROR "${name}: entries the sources no longer hold:\n${gone}")
    endif()
    message(STATUS "${name}: every text translated")
endforeach()
