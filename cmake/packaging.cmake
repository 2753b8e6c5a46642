# The Debian package, made by CPack's DEB generator from the install rules (scripts/package).
# CPack reuses the install rules and the build as they are, and dpkg-shlibdeps gives the
# dependencies on the Qt 6 and other runtime libraries the programs are linked with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME robotsim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${ROBOTSIM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program a robot that cleans a board with walls")
# The synopsis comes from the summary; the lines below it are the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop program for learning to program. One robot stands on a grid board
with random walls; it runs the numbered program you give it, one instruction
a tick, and paints every cell it cleans green. Runs can be paused, stepped
and watched in detail; boards can be edited and shared as files.

robotsim-run runs programs on thousands of boards without the window and
ranks them in a league.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
