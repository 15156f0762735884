# add_program_test(<name> SOURCES <files...> LIBRARIES <targets...>)
#
# Builds one Qt Test executable and registers it with CTest. Every run goes
# through tests/run-isolated.sh, which gives the test a fresh HOME and TMPDIR
# (so no test ever touches a real desktop or temporary folder) and the
# offscreen platform (so no display is needed).
set(PROGRAM_TEST_RUNNER "${CMAKE_SOURCE_DIR}/tests/run-isolated.sh")

function(add_program_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test testsupport ${ARG_LIBRARIES})
    target_compile_definitions(${name} PRIVATE
        TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${PROGRAM_TEST_RUNNER} $<TARGET_FILE:${name}>)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
