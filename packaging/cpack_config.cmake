# SPDX-License-Identifier: GPL-3.0-or-later
# One Debian package holding the three programs with their desktop files:
#   cmake --build build/release --target package      (or: cd build/release && cpack -G DEB)
# Its library dependencies (Qt, the C++ run time) are read from the programs by dpkg-shlibdeps;
# the fonts the windows are laid out in are named here, as nothing links against them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurvex-lottavo-quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kurvex, Lottavo and Quorvel developers")
# One maintainer, "name <address>": a comma in the name would make it a list of several.
set(CPACK_PACKAGE_CONTACT "Kurvex Lottavo Quorvel developers <developers@kurvex.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "equation grapher, random integer lists and a times-table drill")
set(CPACK_PACKAGE_DESCRIPTION "Three small desktop programs for the school desk.\n\
Kurvex draws the curve of an equation in X and lists its values.\n\
Lottavo makes lists of random 32-bit integers from a seed and the clock.\n\
Quorvel is a timed multiplication drill for children.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The project's version with Debian revision 1, as 0.1.0-1. A package with a Debian revision
# keeps its changelog as changelog.Debian.gz (from debian/changelog here), whose latest entry
# must name this version: a new project version needs a new entry, which the tests check.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comic-neue, fonts-liberation2")
# Quorvel's Help starts the first desktop calculator it finds.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "gnome-calculator | kcalc | galculator | mate-calc | qalculate-gtk | speedcrunch | x11-apps")

include(CPack)
