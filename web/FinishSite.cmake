# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run last when the site is installed (cmake --install BUILD --prefix SITE), over every file
# installed: writes the offline worker with the build's version, a hash of the site's files,
# and their list, and puts a gzip and a Brotli copy beside each file that compresses, for a
# server to send to a browser that takes them (docs/web.md).
set(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# A relative --prefix is taken from where cmake --install runs, as the files' own rules take it.
if(NOT IS_ABSOLUTE "${site}")
    set(site "$ENV{PWD}/${site}")
endif()
set(template "${CMAKE_CURRENT_LIST_DIR}/service-worker.js")
foreach(tool IN ITEMS gzip brotli)
    find_program(site_${tool} ${tool})
    if(NOT site_${tool})
        message(FATAL_ERROR "No ${tool} to compress the site with (Debian's ${tool} package)")
    endif()
endforeach()

file(GLOB stale RELATIVE "${site}" "${site}/*.gz" "${site}/*.br")
foreach(file IN LISTS stale)
    file(REMOVE "${site}/${file}")
endforeach()
file(GLOB names RELATIVE "${site}" "${site}/*")
list(REMOVE_ITEM names service-worker.js)
list(SORT names)

# The version: the names and contents of every file the worker keeps, so that a build that
# changes any of them changes the worker, and the browser takes the new one.
set(listing "")
set(quoted "'./'")
foreach(name IN LISTS names)
    file(SHA256 "${site}/${name}" hash)
    string(APPEND listing "${hash}  ${name}\n")
    string(APPEND quoted ", '${name}'")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
set(SITE_FILES "${quoted}")
configure_file("${template}" "${site}/service-worker.js" @ONLY)
message(STATUS "Site version ${SITE_VERSION}: ${site}")

# Pictures are compressed already.
list(APPEND names service-worker.js)
foreach(name IN LISTS names)
    if(name MATCHES "\\.png$")
        continue()
    endif()
    execute_process(COMMAND "${site_gzip}" -9 -n -k -f "${site}/${name}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${site}/${name}")
    endif()
    execute_process(COMMAND "${site_brotli}" -q 11 -k -f "${site}/${name}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "brotli could not compress ${site}/${name}")
    endif()
endforeach()
