# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and the Debian package.
#
# The program opens its help texts and writes its session log and saved sessions in its
# current directory, so it is not started directly: the `clairdeck` command starts it in the
# player's own folder, which it fills with the help texts from share/clairdeck.
include(GNUInstallDirs)

# Games and their commands live in /usr/games on Debian, and their manual pages in section 6.
set(CLAIRDECK_INSTALL_GAMESDIR games CACHE STRING
    "Folder of the clairdeck and clairdeck-report commands, relative to the prefix")
set(clairdeck_app_id example.clairdeck.Clairdeck)
set(clairdeck_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/clairdeck)
set(clairdeck_share_dir ${CMAKE_INSTALL_DATADIR}/clairdeck)
set(clairdeck_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/clairdeck)

# The launcher finds the program and the texts relative to itself, so an installation can
# be moved or unpacked under another prefix.
cmake_path(RELATIVE_PATH clairdeck_program_dir BASE_DIRECTORY ${CLAIRDECK_INSTALL_GAMESDIR}
           OUTPUT_VARIABLE CLAIRDECK_LAUNCHER_PROGRAM_DIR)
cmake_path(RELATIVE_PATH clairdeck_share_dir BASE_DIRECTORY ${CLAIRDECK_INSTALL_GAMESDIR}
           OUTPUT_VARIABLE CLAIRDECK_LAUNCHER_SHARE_DIR)
configure_file(${PROJECT_SOURCE_DIR}/scripts/clairdeck-launcher.sh
               ${PROJECT_BINARY_DIR}/launcher/clairdeck @ONLY)

# Both link only system libraries; Debian's policy wants no run path in installed programs.
set_target_properties(Clairdeck PROPERTIES INSTALL_RPATH "")
install(TARGETS Clairdeck RUNTIME DESTINATION ${clairdeck_program_dir})
# The printing library, which the program loads on the first printout from beside itself: its
# folder is the program's own, out of the linker's path. A library, so not executable.
set_target_properties(clairdeck_printing_module PROPERTIES INSTALL_RPATH "")
install(TARGETS clairdeck_printing_module LIBRARY DESTINATION ${clairdeck_program_dir}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher/clairdeck
        DESTINATION ${CLAIRDECK_INSTALL_GAMESDIR})
if(TARGET clairdeck-report)
    set_target_properties(clairdeck-report PROPERTIES INSTALL_RPATH "")
    install(TARGETS clairdeck-report RUNTIME DESTINATION ${CLAIRDECK_INSTALL_GAMESDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/QuickHelp.txt
              ${PROJECT_SOURCE_DIR}/resources/CreditCards.txt
        DESTINATION ${clairdeck_share_dir})

# The desktop: menu entry, AppStream metadata for software centres, and the icon in every
# size the icon theme looks for (drawn by tools/artgen).
install(FILES ${PROJECT_SOURCE_DIR}/resources/${clairdeck_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${clairdeck_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/pictures/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog go in gzipped without a time stamp, as Debian wants them.
if(UNIX)
    find_program(CLAIRDECK_GZIP gzip REQUIRED)
    set(clairdeck_gzipped)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/gzipped)
    foreach(source IN ITEMS man/clairdeck.6 man/clairdeck-report.6 packaging/changelog)
        cmake_path(GET source FILENAME name)
        set(gzipped ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
        add_custom_command(OUTPUT ${gzipped}
            COMMAND ${CLAIRDECK_GZIP} -9nc ${PROJECT_SOURCE_DIR}/${source} > ${gzipped}
            DEPENDS ${PROJECT_SOURCE_DIR}/${source}
            COMMENT "Compressing ${source}")
        list(APPEND clairdeck_gzipped ${gzipped})
    endforeach()
    add_custom_target(clairdeck_gzipped_docs ALL DEPENDS ${clairdeck_gzipped})
    install(FILES ${PROJECT_BINARY_DIR}/gzipped/clairdeck.6.gz
                  ${PROJECT_BINARY_DIR}/gzipped/clairdeck-report.6.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
                  ${PROJECT_BINARY_DIR}/gzipped/changelog.gz
            DESTINATION ${clairdeck_doc_dir})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clairdeck)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "The Clairdeck developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Card guessing trainer")
# Debian shows at most 80 columns: keep each line shorter.
set(CPACK_PACKAGE_DESCRIPTION "\
Clairdeck tests and trains your ability to guess hidden cards. Five face-down
cards are dealt from five symbols. You name a symbol for each card, reveal,
and see the share of right guesses for the spread and for the session.
Sessions are saved as text files in ~/.local/share/clairdeck, and
clairdeck-report tells whether they beat chance.")
set(CPACK_PACKAGE_CONTACT "The Clairdeck developers <developers@clairdeck.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The Qt libraries come from dpkg-shlibdeps; the fonts the program's look maps its families
# to, the opener for the help texts and libcups (loaded when printing) are not linked and so
# are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-ebgaramond, xdg-utils, libcups2")
# Qt's platform plugin for Wayland desktops; without it Qt runs there through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
