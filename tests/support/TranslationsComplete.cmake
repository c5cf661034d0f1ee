# Every text of a program's sources that goes through the translation system has a
# finished translation in each .ts file: lupdate is run over the sources into a copy of each
# file, and the copy must hold no unfinished entry.
#   cmake -DLUPDATE=... -DSOURCES=quiz-folder -DTS_DIR=... -DWORK=folder -P this-file
file(GLOB ts_files ${TS_DIR}/*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "no .ts files in ${TS_DIR}")
endif()
file(MAKE_DIRECTORY ${WORK})
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK}/${name})
    execute_process(COMMAND ${LUPDATE} -silent -locations none ${SOURCES} -ts ${WORK}/${name}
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
    message(STATUS "${name}: every text translated")
endforeach()
