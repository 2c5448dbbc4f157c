# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out under the prefix, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(VELTO_APP_ID org.example.velto)

install(FILES dist/${VELTO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${VELTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/icons/velto.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES dist/icons/velto-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME velto.png)
endforeach()

# The user guide, looked for when installing, so a guide added later needs no new configure;
# the installed program looks for it in share/velto/help.
install(DIRECTORY help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velto/help OPTIONAL)

install(FILES dist/completions/velto-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME velto-cli)
install(FILES dist/completions/_velto-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES dist/completions/velto-cli.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

# The man pages, compressed as Debian keeps them. velto-cli(1) takes its lists of tags and
# codes from the built velto-cli, so the page cannot drift from the program.
set(man_dir ${PROJECT_BINARY_DIR}/man)
add_custom_command(
  OUTPUT ${man_dir}/velto-cli.1.gz
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:velto-cli> -DPROJECT_VERSION=${PROJECT_VERSION}
          -DIN=${PROJECT_SOURCE_DIR}/dist/man/velto-cli.1.in
          -DOUT=${man_dir}/velto-cli.1 -P ${PROJECT_SOURCE_DIR}/cmake/VeltoManPage.cmake
  COMMAND gzip -9nf ${man_dir}/velto-cli.1
  DEPENDS velto-cli dist/man/velto-cli.1.in cmake/VeltoManPage.cmake
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Writing the velto-cli man page")
add_custom_command(
  OUTPUT ${man_dir}/velto.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/man/velto.1 > ${man_dir}/velto.1.gz
  DEPENDS dist/man/velto.1
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_custom_target(velto_man_pages ALL DEPENDS ${man_dir}/velto-cli.1.gz ${man_dir}/velto.1.gz)
install(FILES ${man_dir}/velto-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET velto)
  install(FILES ${man_dir}/velto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The licence in Debian's machine-readable form and the package's changelog, compressed as
# Debian keeps a changelog.
install(FILES dist/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velto)
set(changelog ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/dist/debian/changelog > ${changelog}
  DEPENDS dist/debian/changelog
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_custom_target(velto_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velto)

# cpack -G DEB in the build folder: one package with both programs. The dependencies are
# read from the programs' shared libraries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME velto)
set(CPACK_PACKAGE_VENDOR "The Velto project")
set(CPACK_PACKAGE_CONTACT "The Velto project <velto@velto.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch renamer for files and folders")
# Each line of the long description stays within the 80 columns Debian's tools show.
set(CPACK_PACKAGE_DESCRIPTION
    "Velto renames many files and folders at once. It collects files or folders\n"
    "into a list, computes every new name from a method (a pattern of text and\n"
    "tags, a change of letter case, removing, replacing or adding text, a list of\n"
    "names) and checks it before anything on disk is touched, renames them all in\n"
    "one run without ever replacing a file, and can undo the last run. It also\n"
    "changes the read-only, hidden, system and archive attributes.\n"
    "velto-cli gives scripts the same engine.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://velto.example.org")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the display's platform plugin at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# velto-cli's bash completion works without bash-completion and completes files and folders as
# the shell's own do with it; Qt's own texts (the buttons of message boxes) come translated from
# qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
include(CPack)
