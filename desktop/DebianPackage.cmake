# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from what the install rules install:
#   cmake --build <build folder> --target package     ->  quillmere_<version>_<arch>.deb
# scripts/build-package configures a Release build with Debian's hardening flags and runs it.
# The libraries the package depends on are found by dpkg-shlibdeps from the program itself; listed
# by hand is only what the program loads by name at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian expects them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the correspondences of the Kabbalistic Tree of Life")
# The long description as Debian shows it: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Quillmere is a quiz and memorisation trainer for the Tree of Life. It teaches"
    "a table of correspondences for the ten spheres and twenty-two paths of the"
    "tree: Hebrew letters, astrological signs, tarot trumps, divine names, angels"
    "and colour scales. Either a property is shown and the player clicks its path"
    "on the drawn tree, or a path is marked and the player clicks its property in"
    "a table. Levels, time limits, high scores, sounds and a turning falcon"
    "complete it."
    ""
    "The game remembers every answer: it reviews the misses of a game, shows what"
    "is known on the tree with plots of the history, and drills what is about to"
    "be forgotten. It plays by mouse or by keyboard alone and works with screen"
    "readers. The game speaks German and English.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillmere developers <developers@quillmere.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillmere.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face the game writes with, found through fontconfig by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
