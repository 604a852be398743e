# Install rules and the Debian package.
#
# `cmake --install <build dir>` lays out the program as a Linux desktop expects it:
#   bin/glyphor
#   share/applications/io.github.glyphor.glyphor.desktop        the menu entry
#   share/metainfo/io.github.glyphor.glyphor.metainfo.xml        the software centre's entry
#   share/icons/hicolor/<size>x<size>/apps/io.github.glyphor.glyphor.png, 16 to 256
# One application id names the desktop entry, the metainfo, the icon and, through
# QGuiApplication::setDesktopFileName() in main.cpp, the running windows.
#
# `cpack` (or the target `package`) in the build folder makes glyphor_<version>_<arch>.deb
# from the same rules; dpkg-shlibdeps works out the library packages it depends on, and it
# depends on Qt's translations besides.

include(GNUInstallDirs)

# The reverse-DNS application id of the desktop entry, the metainfo and the icon.
set(GLYPHOR_APP_ID "io.github.glyphor.glyphor")
set(desktop_dir "${CMAKE_CURRENT_LIST_DIR}/../resources/desktop")

# Qt and every other library come from the system's library folders; the run path that
# qt_standard_project_setup() gives installed executables would only make the loader look
# beside bin/ first.
set_target_properties(glyphor PROPERTIES INSTALL_RPATH "")
install(TARGETS glyphor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${desktop_dir}/${GLYPHOR_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${desktop_dir}/${GLYPHOR_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 32 48 64 128 256)
    install(FILES "${CMAKE_CURRENT_LIST_DIR}/../resources/icons/icon-${size}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
        RENAME "${GLYPHOR_APP_ID}.png")
endforeach()

set(GLYPHOR_MAINTAINER "Glyphor developers <glyphor@example.org>" CACHE STRING
    "Maintainer field of the Debian package: name and mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphor)
set(CPACK_PACKAGE_VENDOR "Glyphor developers")
set(CPACK_PACKAGE_CONTACT "${GLYPHOR_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character composer for 16-segment LCDs driven over I2C")
# One line of the control file's long description for each line here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Glyphor shows one large 16-segment figure. A click on a segment switches it"
    "on or off; with the name of the character and one of three output formats"
    "the code box shows at once the two bytes that light exactly those segments,"
    "as a line for a microcontroller's character table or as a decimal or"
    "hexadecimal pair. The line goes to the clipboard, or into a collection"
    "window that gathers a whole character set. The user interface is German.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/glyphor/glyphor")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLYPHOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executable links (Qt, libxcb, the C++ runtime) become Depends, after
# Qt's German catalogue: the program loads it at start so that the texts Qt draws for it
# (context menus, shortcut names) are German like the rest; it runs without, in English. The
# proposals of a shape are drawn from DejaVu Sans, so that every installation proposes alike.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")
# The text boxes ask for Courier New; fontconfig maps it onto Liberation Mono, whose metrics
# match, so the code line fits its box as designed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)

include(CPack)
