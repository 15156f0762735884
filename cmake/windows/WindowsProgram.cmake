# The program as Windows meets it: a GUI executable (no console window opens
# behind it) that carries its icon, its version and a manifest (no
# administrator rights, per-monitor DPI, long paths), and the installer
# script that scripts/windows.sh hands to makensis.
set(ATTESTATION_TITLE "Аттестация педагогических работников")
set(ATTESTATION_TITLE_ASCII "Teacher Attestation")
set(ATTESTATION_COMPANY "Attestation developers")
set(ATTESTATION_COPYRIGHT "© 2026 Attestation developers, GPL-3.0-or-later")
foreach(part MAJOR MINOR PATCH TWEAK)
    if(NOT PROJECT_VERSION_${part})
        set(PROJECT_VERSION_${part} 0)
    endif()
endforeach()
set(ATTESTATION_VERSION_QUAD
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")
string(REPLACE "." "," ATTESTATION_VERSION_COMMAS "${ATTESTATION_VERSION_QUAD}")

function(attestation_windows_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    set(dir ${CMAKE_BINARY_DIR}/windows)
    set(source ${CMAKE_SOURCE_DIR}/dist/windows)
    # Windows shows the icon at 16 to 256 pixels; the PNGs are the
    # program's own, drawn for the icon theme.
    set(pngs)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND pngs ${CMAKE_SOURCE_DIR}/dist/icons/${size}x${size}/${ATTESTATION_APP_ID}.png)
    endforeach()
    set(ATTESTATION_ICON_FILE ${dir}/attestation.ico)
    set(ATTESTATION_MANIFEST_FILE ${dir}/attestation.manifest)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_custom_command(OUTPUT ${ATTESTATION_ICON_FILE}
        COMMAND Python3::Interpreter ${source}/make-ico.py ${ATTESTATION_ICON_FILE} ${pngs}
        DEPENDS ${source}/make-ico.py ${pngs}
        VERBATIM)
    configure_file(${source}/attestation.manifest.in ${ATTESTATION_MANIFEST_FILE} @ONLY)
    configure_file(${source}/attestation.rc.in ${dir}/attestation.rc @ONLY)
    configure_file(${source}/installer.nsi.in ${dir}/installer.nsi @ONLY)
    set_source_files_properties(${dir}/attestation.rc PROPERTIES
        OBJECT_DEPENDS "${ATTESTATION_ICON_FILE};${ATTESTATION_MANIFEST_FILE}")
    target_sources(${target} PRIVATE ${dir}/attestation.rc)
endfunction()
