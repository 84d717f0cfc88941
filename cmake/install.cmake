# The install (cmake --install) in the GNU folders and the Debian package made from it (cpack).
#   games/quenlode, bin/quenlode-stage, bin/quenlode-levels
#   share/quenlode/            the shipped assets and the generated pictures and sounds, together
#   share/applications/        the menu entry;  share/metainfo/  the software centre's metadata
#   share/icons/hicolor/       the icons at 48 to 512 pixels and scalable
#   share/man/man6/quenlode.6.gz, share/doc/quenlode/ (copyright, changelog)

# Where the software centre's screenshots and the package's home page live; a packager who hosts
# them elsewhere sets these.
set(QUENLODE_HOMEPAGE "https://quenlode.example.org" CACHE STRING "the game's home page")
set(QUENLODE_MAINTAINER "Quenlode developers <quenlode@example.org>" CACHE STRING "the package's maintainer")

set(packaging "${CMAKE_BINARY_DIR}/packaging")
execute_process(COMMAND date -u -R -d "${QUENLODE_RELEASE_DATE}" OUTPUT_VARIABLE QUENLODE_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(packaging/quenlode.desktop.in "${packaging}/${QUENLODE_APP_ID}.desktop" @ONLY)
configure_file(packaging/quenlode.metainfo.xml.in "${packaging}/${QUENLODE_APP_ID}.metainfo.xml" @ONLY)
configure_file(packaging/changelog.in "${packaging}/changelog" @ONLY)

# Debian wants its documentation compressed, with no time stamp in the file (-n) so the same
# sources give the same package.
add_custom_command(
  OUTPUT "${packaging}/changelog.gz" "${packaging}/quenlode.6.gz"
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" "${packaging}/changelog" "${packaging}/changelog.gz"
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" "${QUENLODE_MANPAGE}" "${packaging}/quenlode.6.gz"
  DEPENDS "${packaging}/changelog" "${QUENLODE_MANPAGE}" manpage
  COMMENT "Compressing the manual page and the changelog" VERBATIM)
add_custom_target(packaging_docs ALL DEPENDS "${packaging}/changelog.gz" "${packaging}/quenlode.6.gz")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS quenlode RUNTIME DESTINATION "${QUENLODE_INSTALL_GAMEDIR}")
install(TARGETS quenlode-stage quenlode-levels RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY assets/ DESTINATION "${QUENLODE_INSTALL_DATADIR}")
install(DIRECTORY "${QUENLODE_GENERATED_ASSETS}/" DESTINATION "${QUENLODE_INSTALL_DATADIR}" PATTERN ".stamp" EXCLUDE)
install(DIRECTORY "${QUENLODE_ICONS_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${packaging}/${QUENLODE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/${QUENLODE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${packaging}/quenlode.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES packaging/copyright "${packaging}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# --- the Debian package: cpack -G DEB in the build folder (scripts/package.sh)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenlode)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${QUENLODE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Tap a tile that nothing covers and it flies into a bar of seven slots;
three equal tiles there clear. An empty board wins the stage, a full bar
loses it. Chapters of stages that grow harder, undo, hint and shuffle,
stars and coins, and a stage editor.
.
Also the stage tool (quenlode-stage) and the level tool (quenlode-levels)
that check, solve and build the game's stages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUENLODE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries' packages come from dpkg-shlibdeps; the fonts the game draws its text with are
# read at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum, fonts-noto-color-emoji")
include(CPack)
