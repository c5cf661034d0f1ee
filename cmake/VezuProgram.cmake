# Places a program in the one output folder that holds the programs and their files.
function(vezu_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VEZU_BIN_DIR})
endfunction()

# Copies a file beside the programs at build time.
function(vezu_copy_beside_programs target source)
    get_filename_component(name ${source} NAME)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VEZU_BIN_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${VEZU_BIN_DIR}/${name})
endfunction()

# vezu_test(FILE LABEL label [SOURCES file...] [LIBS library...]): one GoogleTest program per
# test file, named after it (tests/quiz/TeachersFormTest.cpp is the program and the ctest test
# TeachersFormTest), with one ctest label:
#     unit    no widget: the program has a QCoreApplication, never a QApplication
#     gui     real widgets on the offscreen platform, under the program's TApplication
#     sound   the real sound output on the tests' sound servers (scripts/test-services), run
#             once on each (see vezu_sound_tests)
# SOURCES are the other files the program is made of, such as a fixture.
function(vezu_test file)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
    get_filename_component(name ${file} NAME_WE)
    if(ARG_LABEL MATCHES "^(unit|share)$")
        set(main vezu_test_main_core)
    elseif(ARG_LABEL MATCHES "^(gui|sound)$")
        set(main vezu_test_main_gui)
    else()
        message(FATAL_ERROR "${name}: LABEL is unit, share, gui or sound")
    endif()
    vezu_add_executable(${name} ${file} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${main} ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_LABEL STREQUAL "sound")
        vezu_sound_tests(${name})
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEZU_BIN_DIR=${VEZU_BIN_DIR}"
        TIMEOUT 600 LABELS ${ARG_LABEL})
    if(ARG_LABEL STREQUAL "share")
        # One at a time on the one test file server, since some stop and restart it, and with
        # no other test beside them: a writer waits at most 2 s for a paper's lock, which a
        # machine busy with the other tests' builds and runs now and then held up longer.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK vezu_test_file_server
                             RUN_SERIAL TRUE)
    endif()
endfunction()

# A sound test program runs once on each of the tests' sound servers: NAME_pulseaudio on the
# PulseAudio daemon, NAME_pipewire on PipeWire's PulseAudio service. One at a time and with no
# other test beside it: they listen to the servers' sinks and time what is heard.
function(vezu_sound_tests name)
    foreach(server pulseaudio pipewire)
        string(TOUPPER ${server} variable)
        # The server's address is known only when the services start: without it the test
        # reaches no server and fails saying so.
        add_test(NAME ${name}_${server} COMMAND sh -c
            "PULSE_SERVER=\"\${VEZU_${variable}_SERVER:-unix:/nonexistent/vezu-no-${server}}\" exec \"$0\""
            $<TARGET_FILE:${name}>)
        set_tests_properties(${name}_${server} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEZU_BIN_DIR=${VEZU_BIN_DIR};VEZU_TEST_SERVER_KIND=${server}"
            RESOURCE_LOCK vezu_test_sink RUN_SERIAL TRUE TIMEOUT 300 LABELS sound)
    endforeach()
endfunction()

# Lets the users of a library include its headers as "FOLDER/Name.h" and nothing else: each
# library gets an include root of its own in the build tree holding a link to each header
# among its sources, and no other file. FOLDER is the library's folder from the top of the
# sources, without "platform/" for the platform's libraries ("ini/TIniFile.h",
# "help/chm/ChmFile.h", "common/QuestionPaper.h"). Call it after the last target_sources.
function(vezu_export_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^platform/" "" folder ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    # Made anew each time, so that a header taken out of the library leaves no link behind.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        if(source MATCHES "\\.h$")
            get_filename_component(name ${source} NAME)
            file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${root}/${folder}/${name}
                 SYMBOLIC)
        endif()
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
