// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Desktop.h"

namespace sys {

namespace {

// Joins a program and its arguments into one line, quoted so that the C runtime splits it into the
// same parts again.
std::string quotedIfNeeded(const std::string &part)
{
    // An empty part is quoted too, since it would otherwise vanish between the blanks.
    if (!part.empty() && part.find_first_of(" \t\"") == std::string::npos)
        return part;
    // Backslashes double only where they stand before a quote.
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : part) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character is known: one before a quote becomes
        // three, one before a letter stays one.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // Doubled, or a part ending in a backslash would escape its own closing quote.
    out.append(backslashes * 2, '\\');
    return out + '"';
}

} // namespace

std::string windowsCommandLine(const std::string &program,
                               const std::vector<std::string> &arguments)
{
    std::string line = quotedIfNeeded(program);
    for (const std::string &argument : arguments)
        line += ' ' + quotedIfNeeded(argument);
    return line;
}

} // namespace sys
