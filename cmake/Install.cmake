# What `cmake --install` puts on the system, by the freedesktop conventions:
# the program, its desktop entry and icons (for the menu and the dock) and
# its AppStream metadata (for software centres), plus the Debian package
# built from the same files with CPack (scripts/package.sh).
include(GNUInstallDirs)

set(ATTESTATION_DIST_DIR "${CMAKE_SOURCE_DIR}/dist")
# The release this build is: its date for the metadata and the manual page,
# and the same date in the form of Debian's changelog.
set(ATTESTATION_RELEASE_DATE "2026-12-22")
set(ATTESTATION_RELEASE_DATE_RFC2822 "Tue, 22 Dec 2026 09:00:00 +0000")
set(ATTESTATION_MAINTAINER "Attestation developers <attestation@pedattestation.github.io>")

install(TARGETS attestation RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The one-copy guard's socket module (see src/app/CMakeLists.txt).
install(TARGETS localchannel LIBRARY DESTINATION ${ATTESTATION_MODULE_DIR} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${ATTESTATION_DIST_DIR}/application.desktop.in
    ${CMAKE_BINARY_DIR}/dist/${ATTESTATION_APP_ID}.desktop @ONLY)
configure_file(${ATTESTATION_DIST_DIR}/application.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/dist/${ATTESTATION_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${ATTESTATION_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${ATTESTATION_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Drawn by tools/draw-artwork (scripts/draw-artwork.sh) at every size of the
# hicolor theme.
set(ATTESTATION_ICON_SIZES 16 22 24 32 48 64 128 256 512)
foreach(size IN LISTS ATTESTATION_ICON_SIZES)
    install(FILES ${ATTESTATION_DIST_DIR}/icons/${size}x${size}/${ATTESTATION_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page: what the program is and which files it writes.
set(manual ${CMAKE_BINARY_DIR}/dist/attestation.1)
configure_file(${ATTESTATION_DIST_DIR}/attestation.1 ${manual} @ONLY)
add_custom_command(OUTPUT ${manual}.gz
    COMMAND gzip -9 -n -c ${manual} > ${manual}.gz
    DEPENDS ${manual}
    VERBATIM)
add_custom_target(manual ALL DEPENDS ${manual}.gz)
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian wants the copyright and a changelog beside every package's files.
set(ATTESTATION_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/attestation)
install(FILES ${ATTESTATION_DIST_DIR}/debian/copyright DESTINATION ${ATTESTATION_DOC_DIR})
set(changelog ${CMAKE_BINARY_DIR}/dist/changelog)
configure_file(${ATTESTATION_DIST_DIR}/debian/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND gzip -9 -n -c ${changelog} > ${changelog}.gz
    DEPENDS ${changelog}
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${ATTESTATION_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME attestation)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debug symbols go into a package of their own (attestation-dbgsym,
# found by the program's build id); CPack strips the program as it splits
# them off, so the files reach it unstripped.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "qualification testing of teachers")
# The package's extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop program in Russian for the qualification testing (attestation)
of teachers, educators and school directors. The person types in personal
and professional data, picks a job position and answers the tests that the
position prescribes. The program scores nothing: it writes the answers into
one XML file per person in the folder Evaluation on the desktop, keeps an
auto-save file and offers to resume after an interruption.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ATTESTATION_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ATTESTATION_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the program substitutes for the faces of its design, and the
# toolkit's Russian texts of its file dialogs and edit menus.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
