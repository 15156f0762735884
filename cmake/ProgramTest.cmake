# add_program_test(<name> [GUILESS] SOURCES <files...> LIBRARIES <targets...> [TIMEOUT <seconds>])
#
# Builds one Qt Test executable and registers it with CTest. Every run goes
# through tests/run-isolated.sh, which gives the test a fresh HOME and TMPDIR
# (so no test ever touches a real desktop or temporary folder) and the
# offscreen platform (so no display is needed).
#
# A GUILESS test (QTEST_GUILESS_MAIN) links only the support that knows no
# widgets; a second test, <name>_widget_free, fails when its executable
# needs Qt Gui or Qt Widgets after all, so the core it tests is shown to run
# without them.
set(PROGRAM_TEST_RUNNER "${CMAKE_SOURCE_DIR}/tests/run-isolated.sh")

function(add_program_test name)
    cmake_parse_arguments(ARG "GUILESS" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUILESS)
        target_link_libraries(${name} PRIVATE Qt6::Test coretestsupport ${ARG_LIBRARIES})
    else()
        target_link_libraries(${name} PRIVATE Qt6::Test widgettestsupport ${ARG_LIBRARIES})
    endif()
    target_compile_definitions(${name} PRIVATE
        TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${PROGRAM_TEST_RUNNER} $<TARGET_FILE:${name}>)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_GUILESS)
        add_test(NAME ${name}_widget_free
            COMMAND sh -c "set -e; libs=$(ldd \"$1\"); ! printf '%s\\n' \"$libs\" | grep -E 'libQt6(Gui|Widgets)'"
                sh $<TARGET_FILE:${name}>)
    endif()
endfunction()
