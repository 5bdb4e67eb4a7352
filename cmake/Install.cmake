# Installing and packaging. `cmake --install build --prefix DIR` puts the program and the files
# that stand beside it in DIR/lib/quibrel (its program directory), a `quibrel` command in
# DIR/bin, and the desktop entry and icons under DIR/share; `cpack -G DEB` in the build
# directory packs the same for /usr.

set(QUIBREL_PROGRAM_DIR lib/quibrel)

install(TARGETS quibrel RUNTIME DESTINATION ${QUIBREL_PROGRAM_DIR})

# The help file, the three wave files and the sound applet stand beside the program, where it
# looks for them.
install(FILES
    ${CMAKE_BINARY_DIR}/quibrel.hlp
    ${CMAKE_BINARY_DIR}/lazer.wav
    ${CMAKE_BINARY_DIR}/click.wav
    ${CMAKE_BINARY_DIR}/boing.wav
    DESTINATION ${QUIBREL_PROGRAM_DIR})
install(TARGETS quibrel-sounds RUNTIME DESTINATION ${QUIBREL_PROGRAM_DIR})

# The command is a relative link, so that the program finds its directory through it and the
# tree can be moved (the package is staged in another place than it lands).
install(CODE [[
    set(bin_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(MAKE_DIRECTORY "${bin_dir}")
    message(STATUS "Installing: ${bin_dir}/quibrel")
    file(CREATE_LINK ../lib/quibrel/quibrel "${bin_dir}/quibrel" SYMBOLIC)
]])

install(FILES desktop/quibrel.desktop DESTINATION share/applications)
# .cue and .toc have their types in the shared MIME database; .nrg gets one here.
install(FILES desktop/quibrel-mime.xml DESTINATION share/mime/packages RENAME quibrel.xml)
install(FILES desktop/quibrel-48.png
    DESTINATION share/icons/hicolor/48x48/apps RENAME quibrel.png)
install(FILES desktop/quibrel-128.png
    DESTINATION share/icons/hicolor/128x128/apps RENAME quibrel.png)
install(FILES desktop/quibrel.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/quibrel)

# The files a distribution asks for: the manual page, the AppStream metadata, and Debian's
# copyright file and changelog. The version goes into each; the compressed ones carry no
# time stamp (gzip -n), so that two builds of one source give one package.
set(QUIBREL_MAINTAINER "Quibrel developers <quibrel@example.org>")
set(QUIBREL_DEB_RELEASE 1)
set(QUIBREL_DEB_VERSION ${PROJECT_VERSION}-${QUIBREL_DEB_RELEASE})
set(VERSION ${PROJECT_VERSION})
configure_file(desktop/quibrel.1 ${CMAKE_BINARY_DIR}/quibrel.1 @ONLY)
configure_file(desktop/org.quibrel.Quibrel.metainfo.xml
    ${CMAKE_BINARY_DIR}/org.quibrel.Quibrel.metainfo.xml @ONLY)
configure_file(cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/changelog.Debian @ONLY)
foreach(doc quibrel.1 changelog.Debian)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
        COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/${doc} > ${CMAKE_BINARY_DIR}/${doc}.gz
        DEPENDS ${CMAKE_BINARY_DIR}/${doc}
        COMMENT "Compressing ${doc}")
endforeach()
add_custom_target(quibrel_docs ALL
    DEPENDS ${CMAKE_BINARY_DIR}/quibrel.1.gz ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/quibrel.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/org.quibrel.Quibrel.metainfo.xml DESTINATION share/metainfo)
install(FILES cmake/debian/copyright ${CMAKE_BINARY_DIR}/changelog.Debian.gz
    DESTINATION share/doc/quibrel)
install(FILES cmake/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME quibrel)

set(CPACK_PACKAGE_NAME quibrel)
set(CPACK_PACKAGE_VENDOR "Quibrel")
set(CPACK_PACKAGE_CONTACT "${QUIBREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small audio-CD player for the Linux desktop")
# Lines of the extended description stay within 80 columns, as Debian's policy asks.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Plays audio CDs and disc images (.cue/.bin, .toc, .nrg) through the\n"
    "desktop's sound server, remembers the titles of the discs you name, and\n"
    "answers the desktop's media keys.")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUIBREL_DEB_RELEASE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries the program links are found by dpkg-shlibdeps; these it loads by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
