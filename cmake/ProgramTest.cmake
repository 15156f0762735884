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
set(PROGRAM_TEST_TIMEOUT 120)
# The Windows build's tests run under wine (scripts/windows.sh --test), each
# in a wine prefix of its own, with Qt's and MinGW's DLLs on wine's path.
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(ATTESTATION_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
    get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
    set(wine_path "Z:${qt_prefix}/bin")
    foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
            OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(runtime_dir ${runtime_path} DIRECTORY)
        get_filename_component(runtime_dir ${runtime_dir} REALPATH)
        string(APPEND wine_path ";Z:${runtime_dir}")
    endforeach()
    set(ATTESTATION_WINE_PATH ${wine_path})
    configure_file(${CMAKE_SOURCE_DIR}/tests/run-wine.sh.in ${CMAKE_BINARY_DIR}/run-wine.sh
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    set(PROGRAM_TEST_RUNNER "${CMAKE_BINARY_DIR}/run-wine.sh")
    # Wine starts slower, and a test that hangs is ended by the runner first.
    set(PROGRAM_TEST_TIMEOUT 300)
endif()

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
        set(ARG_TIMEOUT ${PROGRAM_TEST_TIMEOUT})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_GUILESS AND WIN32)
        # The DLLs a Windows executable imports, as its headers name them.
        add_test(NAME ${name}_widget_free
            COMMAND sh -c "set -e; dlls=$(\"$1\" -p \"$2\"); ! printf '%s\n' \"$dlls\" | grep -E 'DLL Name: Qt6(Gui|Widgets)'"
                sh ${CMAKE_OBJDUMP} $<TARGET_FILE:${name}>)
    elseif(ARG_GUILESS)
        add_test(NAME ${name}_widget_free
            COMMAND sh -c "set -e; libs=$(ldd \"$1\"); ! printf '%s\\n' \"$libs\" | grep -E 'libQt6(Gui|Widgets)'"
                sh $<TARGET_FILE:${name}>)
    endif()
endfunction()

# add_window_manager_test(<name> <script> <first display> <timeout>)
#
# Runs a shell script against the program on an X server of its own (Xvfb,
# displays from the number given on, apart from the other tests' servers),
# isolated as every test is; the script starts the window manager itself
# (tests/support/window-manager.sh). X11 under a window manager: Linux's.
# With a session bus of its own, as a desktop has: without one the toolkit
# asks the X server for a bus and forks to start one, and under the address
# sanitizer that child could hang for good on the allocator's lock another
# thread held, leaving the program waiting with no window.
function(add_window_manager_test name script display timeout)
    add_test(NAME ${name}
        COMMAND ${PROGRAM_TEST_RUNNER} env QT_QPA_PLATFORM=xcb dbus-run-session --
            xvfb-run -a -n ${display} -s "-screen 0 1366x768x24" ${script} $<TARGET_FILE:attestation>)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
endfunction()
