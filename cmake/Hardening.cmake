# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening Debian builds its packages with: stack protector, fortified C library calls,
# position-independent executables, and a relocation table that is read-only after start-up
# (full RELRO with BIND_NOW). Included before the first target, so that
# position independence holds for all; clairdeck_warnings passes the rest on to every target.
add_library(clairdeck_hardening INTERFACE)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT MSVC)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(clairdeck_hardening INTERFACE -fstack-protector-strong)
    target_link_options(clairdeck_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
    # Fortified calls need optimisation (the C library warns without it), and the sanitizers
    # check the same calls themselves, so the Debug and sanitizer builds go without. The
    # level is set here whatever the compiler flags from outside say.
    if(NOT CLAIRDECK_SANITIZE)
        target_compile_options(clairdeck_hardening INTERFACE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    endif()
endif()
