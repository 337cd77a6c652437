# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and the Debian package.
#
# The program opens its help texts and writes its session log and saved sessions in its
# current directory, so it is not started directly: `bin/clairdeck` starts it in the
# player's own folder, which it fills with the help texts from share/clairdeck.
include(GNUInstallDirs)

set(clairdeck_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/clairdeck)
set(clairdeck_share_dir ${CMAKE_INSTALL_DATADIR}/clairdeck)

# The launcher finds the program and the texts relative to itself, so an installation can
# be moved or unpacked under another prefix.
cmake_path(RELATIVE_PATH clairdeck_program_dir BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE CLAIRDECK_LAUNCHER_PROGRAM_DIR)
cmake_path(RELATIVE_PATH clairdeck_share_dir BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE CLAIRDECK_LAUNCHER_SHARE_DIR)
configure_file(${PROJECT_SOURCE_DIR}/scripts/clairdeck-launcher.sh
               ${PROJECT_BINARY_DIR}/launcher/clairdeck @ONLY)

# Both link only system libraries; Debian's policy wants no run path in installed programs.
set_target_properties(Clairdeck PROPERTIES INSTALL_RPATH "")
install(TARGETS Clairdeck RUNTIME DESTINATION ${clairdeck_program_dir})
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher/clairdeck DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET clairdeck-report)
    set_target_properties(clairdeck-report PROPERTIES INSTALL_RPATH "")
    install(TARGETS clairdeck-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/QuickHelp.txt
              ${PROJECT_SOURCE_DIR}/resources/CreditCards.txt
        DESTINATION ${clairdeck_share_dir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/clairdeck.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME clairdeck.png)
if(EXISTS ${PROJECT_SOURCE_DIR}/resources/pictures/icon@2x.png)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon@2x.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME clairdeck.png)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clairdeck)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Clairdeck")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Card guessing trainer")
set(CPACK_PACKAGE_DESCRIPTION "\
Clairdeck tests and trains your ability to guess hidden cards. Five face-down cards
are dealt from five symbols. You name a symbol for each card, reveal, and see the
share of right guesses for the spread and for the session. Sessions are saved as
text files in ~/.local/share/clairdeck.")
set(CPACK_PACKAGE_CONTACT "Clairdeck packaging <packaging@clairdeck.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt libraries come from dpkg-shlibdeps; the fonts the program's look maps its families
# to, and the opener for the help texts, are not linked and so are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-ebgaramond, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
