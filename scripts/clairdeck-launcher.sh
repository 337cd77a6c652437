#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Clairdeck in the player's own folder. The program reads its help texts from, and
# writes its session log and saved sessions to, the folder it is started in; that must be
# one the player owns, never the folder the program is installed in.
#   clairdeck                   plays (Qt's own options, such as -platform, go to the program)
#   clairdeck --chance-report   writes the chance report over the saved sessions as a page in
#                               the same folder and opens it in the desktop's browser
#   clairdeck -h | --help       the program's help, on standard output, without a display
#   clairdeck --version         the program's version, the same way
# An option the program does not know is refused by it, with the usage, and status 2.
set -eu

here=$(dirname "$(readlink -f "$0")")
program="$here/@CLAIRDECK_LAUNCHER_PROGRAM_DIR@/Clairdeck"
shared="$here/@CLAIRDECK_LAUNCHER_SHARE_DIR@"

# Answered by the program before it needs a folder or a display: nothing is made for them.
case "${1:-}" in
    -h | --help | --version) exec "$program" "$@" ;;
esac

# A relative XDG_DATA_HOME is invalid and is ignored, as the XDG base directory rules say.
case "${XDG_DATA_HOME:-}" in
    /*) data_home=$XDG_DATA_HOME ;;
    *) data_home="${HOME:?HOME is not set}/.local/share" ;;
esac
folder="$data_home/clairdeck"

# The folder holds the player's name and scores: private to the player, and so is every
# folder above it that is created here. Folders that exist already keep their permissions.
(umask 077 && mkdir -p "$folder")

# A copy is replaced only by a newer installed text; -p keeps the installed file's time on
# the copy so that the comparison holds across package upgrades.
for text in QuickHelp.txt CreditCards.txt; do
    if [ ! -e "$folder/$text" ] || [ -n "$(find "$shared/$text" -newer "$folder/$text")" ]; then
        cp -p "$shared/$text" "$folder/$text"
    fi
done

cd "$folder"

if [ "${1:-}" = --chance-report ]; then
    page="$folder/chance-report.html"
    status=0
    "$here/clairdeck-report" --html "$page" "$folder" >/dev/null || status=$?
    # 1 means some input was left out or there is no saved session yet: the page says which.
    if [ "$status" -gt 1 ]; then
        echo "clairdeck: the chance report could not be made (status $status)" >&2
        exit "$status"
    fi
    exec xdg-open "$page"
fi

exec "$program" "$@"
