# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's two packages, built from one staging folder: the installer
# Clairdeck-<version>-x64.msi (wixl, from Debian's msitools) and the portable
# Clairdeck-<version>-x64.zip. Both hold the stripped Clairdeck.exe, the chance report
# (clairdeck-report.exe for the command line, ChanceReport.exe for the Start menu), the two help
# texts and the licence texts of everything linked into the programs: ours, Qt's (linked
# statically under the LGPL-3.0 or the GPL-3.0) and those of the third-party code Qt bundles.
set(clairdeck_stage ${PROJECT_BINARY_DIR}/stage)
set(clairdeck_package_name Clairdeck-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}-x64)

# The licence texts, gathered once at configure time from our sources and from the Qt build,
# which keeps them beside its installation (scripts/windows-qt.sh).
set(qt_licenses ${QT6_INSTALL_PREFIX}/licenses)
if(NOT EXISTS ${qt_licenses}/LGPL-3.0-only.txt)
    message(FATAL_ERROR "Qt's licence texts are missing from ${qt_licenses}: build Qt for "
                        "Windows with scripts/windows-qt.sh")
endif()
file(MAKE_DIRECTORY ${clairdeck_stage}/licenses)
configure_file(${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
               ${clairdeck_stage}/licenses/COPYING.txt COPYONLY)
foreach(text IN ITEMS LGPL-3.0-only GPL-3.0-only GPL-exception-1.0)
    string(REGEX REPLACE "^GPL-exception" "Qt-GPL-exception" qt_name ${text})
    configure_file(${qt_licenses}/${qt_name}.txt ${clairdeck_stage}/licenses/Qt-${text}.txt COPYONLY)
endforeach()
set(third_party_text "Third-party code that Qt ${Qt6_VERSION} bundles and Clairdeck.exe contains\n")
foreach(component IN ITEMS freetype harfbuzz-ng zlib libpng pcre2 double-conversion md4c)
    file(GLOB component_files LIST_DIRECTORIES false ${qt_licenses}/3rdparty/${component}/*)
    list(FILTER component_files EXCLUDE REGEX "/(README[^/]*|qt_attribution\\.json)$")
    if(NOT component_files)
        message(FATAL_ERROR "No licence text of ${component} in ${qt_licenses}/3rdparty")
    endif()
    list(SORT component_files)
    foreach(component_file IN LISTS component_files)
        cmake_path(GET component_file FILENAME file_name)
        file(READ ${component_file} content)
        string(APPEND third_party_text
               "\n\n==== ${component}: ${file_name} ====\n\n${content}")
    endforeach()
endforeach()
file(WRITE ${clairdeck_stage}/licenses/third-party.txt "${third_party_text}")
file(WRITE ${clairdeck_stage}/licenses/README.txt
"Clairdeck ${PROJECT_VERSION} for Windows

Clairdeck is free software under the GNU General Public License, version 3 or later
(COPYING.txt). Clairdeck.exe contains Qt ${Qt6_VERSION} (Core, Gui, Widgets, PrintSupport), and
the chance report, clairdeck-report.exe and ChanceReport.exe, contains Qt Core, all linked
statically and used under the GNU Lesser General Public License 3.0
(Qt-LGPL-3.0-only.txt) or the GNU General Public License 3.0 (Qt-GPL-3.0-only.txt,
Qt-GPL-exception-1.0.txt), built from Debian's qt6-base source package of that version
with Debian's patches. Qt brings third-party code with it that the programs therefore contain
too: FreeType, HarfBuzz, zlib, libpng, PCRE2, double-conversion and md4c (Qt Core only zlib,
PCRE2 and double-conversion); their licences are in third-party.txt. The source of Clairdeck
is available from its developers.
")

set(clairdeck_stage_files)
foreach(program IN ITEMS Clairdeck clairdeck-report ChanceReport)
    add_custom_command(OUTPUT ${clairdeck_stage}/${program}.exe
        COMMAND ${CMAKE_STRIP} -o ${clairdeck_stage}/${program}.exe $<TARGET_FILE:${program}>
        DEPENDS ${program}
        COMMENT "Stripping ${program}.exe into the staging folder")
    list(APPEND clairdeck_stage_files ${clairdeck_stage}/${program}.exe)
endforeach()
foreach(text IN ITEMS README COPYING Qt-LGPL-3.0-only Qt-GPL-3.0-only Qt-GPL-exception-1.0 third-party)
    list(APPEND clairdeck_stage_files ${clairdeck_stage}/licenses/${text}.txt)
endforeach()
foreach(text IN ITEMS QuickHelp.txt CreditCards.txt)
    add_custom_command(OUTPUT ${clairdeck_stage}/${text}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/${text} ${clairdeck_stage}/${text}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/${text})
    list(APPEND clairdeck_stage_files ${clairdeck_stage}/${text})
endforeach()

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${clairdeck_package_name}.zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${clairdeck_package_name}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${clairdeck_stage} ${clairdeck_package_name}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${clairdeck_package_name}.zip --format=zip
            ${clairdeck_package_name}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${clairdeck_package_name}
    DEPENDS ${clairdeck_stage_files}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Packing ${clairdeck_package_name}.zip")
set(clairdeck_packages ${PROJECT_BINARY_DIR}/${clairdeck_package_name}.zip)

find_program(CLAIRDECK_WIXL wixl)
find_program(CLAIRDECK_MSIBUILD msibuild)
if(CLAIRDECK_WIXL AND CLAIRDECK_MSIBUILD)
    # wixl takes the files by paths relative to the build folder: stage/ and installer/.
    configure_file(${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico
                   ${PROJECT_BINARY_DIR}/installer/icon.ico COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Clairdeck.wxs.in
                   ${PROJECT_BINARY_DIR}/Clairdeck.wxs @ONLY)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${clairdeck_package_name}.msi
        COMMAND ${CLAIRDECK_WIXL} --arch x64 -o ${clairdeck_package_name}.msi Clairdeck.wxs
        # The player's texts: 64-bit (256), key path in the registry (4), permanent (16),
        # never overwritten (128), attributes that wixl cannot write.
        COMMAND ${CLAIRDECK_MSIBUILD} ${clairdeck_package_name}.msi -q
                "UPDATE `Component` SET `Attributes` = 404 WHERE `Component` = 'PlayerTexts'"
        DEPENDS ${clairdeck_stage_files} ${PROJECT_BINARY_DIR}/Clairdeck.wxs
                ${PROJECT_BINARY_DIR}/installer/icon.ico
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        COMMENT "Building the installer ${clairdeck_package_name}.msi"
        VERBATIM)
    list(APPEND clairdeck_packages ${PROJECT_BINARY_DIR}/${clairdeck_package_name}.msi)
else()
    message(WARNING "wixl or msibuild (Debian: wixl, msitools) is not installed: no installer is built")
endif()
add_custom_target(windows_packages ALL DEPENDS ${clairdeck_packages})
