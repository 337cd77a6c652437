# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: the environment Debian's emscripten and a Qt of scripts/web-qt.sh need.
#   . scripts/web-env.sh [qt-folder]
# Debian's emcc finds acorn among Debian's node modules, which a node that is not Debian's own
# does not search; Qt's CMake files look for an emsdk, for which web-qt.sh keeps a stand-in of
# Debian's emscripten in the Qt folder.
for clairdeck_modules in /usr/share/nodejs /usr/lib/nodejs; do
    if [ -d "$clairdeck_modules/acorn" ]; then
        case ":${NODE_PATH:-}:" in
            *":$clairdeck_modules:"*) ;;
            *) export NODE_PATH=$clairdeck_modules${NODE_PATH:+:$NODE_PATH} ;;
        esac
    fi
done
unset clairdeck_modules
export EMSCRIPTEN=/usr/share/emscripten EMSDK_PYTHON=/usr/bin/python3
if [ -n "${1:-}" ]; then
    export EMSDK=$1/emsdk
fi
