# Fuzz targets. Each one is a file defining LLVMFuzzerTestOneInput and a folder of seed
# inputs beside it (corpus/).
#
# In the normal and the sanitizer builds a target is linked with a replay driver that runs
# every seed through the harness once, as the ctest test fuzz_NAME_corpus, so that a seed
# that once found a fault keeps guarding against it. With VEZU_FUZZ=ON (clang only, see
# scripts/fuzz) the targets are libFuzzer programs with AddressSanitizer and
# UndefinedBehaviorSanitizer, and every library they link is built with coverage for them.
option(VEZU_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)

set(VEZU_FUZZ_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../fuzz/support)
set(VEZU_FUZZ_OUTPUT_DIR ${CMAKE_BINARY_DIR}/fuzz)

if(VEZU_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VEZU_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    target_compile_options(vezu_build_flags INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(vezu_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# vezu_fuzz_target(NAME SOURCES file... LIBS library...): the program fuzz_NAME in
# build/fuzz/ and the test fuzz_NAME_corpus over the folder corpus/ beside the sources.
function(vezu_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(target fuzz_${name})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    if(VEZU_FUZZ)
        vezu_add_executable(${target} ${ARG_SOURCES})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        # -runs=0 runs every input of the folder once and stops.
        set(replay ${target} -runs=0 ${corpus})
    else()
        vezu_add_executable(${target} ${ARG_SOURCES} ${VEZU_FUZZ_SUPPORT_DIR}/ReplayMain.cpp)
        set(replay ${target} ${corpus})
    endif()
    target_include_directories(${target} PRIVATE ${VEZU_FUZZ_SUPPORT_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VEZU_FUZZ_OUTPUT_DIR}
        AUTOMOC OFF)
    add_test(NAME ${target}_corpus COMMAND ${replay})
    set_tests_properties(${target}_corpus PROPERTIES TIMEOUT 300 LABELS fuzz)
endfunction()
