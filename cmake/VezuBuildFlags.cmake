# The compiler flags of every target of the project, in one INTERFACE target that each of
# them links (made with vezu_add_library or vezu_add_executable below), so that nothing
# depends on directory-wide options.
option(VEZU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VEZU_WERROR "Treat compiler warnings as errors" OFF)

add_library(vezu_build_flags INTERFACE)
target_compile_options(vezu_build_flags INTERFACE
    -Wall -Wextra -pedantic
    -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual)
if(VEZU_WERROR)
    target_compile_options(vezu_build_flags INTERFACE -Werror)
endif()
if(VEZU_SANITIZE)
    target_compile_options(vezu_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vezu_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Bytes and text meet only where the code says how: no QString from a char* or a
# QByteArray, and no char* from a QString, without a named conversion.
target_compile_definitions(vezu_build_flags INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)

# add_library and add_executable with the flags linked: every target of the project is made
# with one of these.
function(vezu_add_library name)
    add_library(${name} ${ARGN})
    get_target_property(type ${name} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${name} PRIVATE vezu_build_flags)
    endif()
endfunction()

function(vezu_add_executable name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE vezu_build_flags)
endfunction()

# Fails the configuration if a target that compiles or links code in DIR or below it was
# made without the flags (with add_library or add_executable itself). Qt's resource objects
# (NAME_resources_N) are Qt's own, compiled from generated code.
function(vezu_check_build_flags dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           AND NOT target MATCHES "_resources_[0-9]+$")
            get_target_property(links ${target} LINK_LIBRARIES)
            if(NOT "vezu_build_flags" IN_LIST links)
                message(FATAL_ERROR "${target} (${dir}) is made without the build flags: "
                        "make it with vezu_add_library or vezu_add_executable")
            endif()
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        vezu_check_build_flags(${subdir})
    endforeach()
endfunction()
