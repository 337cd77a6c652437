// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

// Names and texts as the system code takes them: on POSIX the local 8-bit bytes Qt itself
// gives the system for file names and texts; on Windows UTF-8, which the system code turns
// into the system's wide or ANSI forms.
std::string toSystemText(const QString &text);
QString fromSystemText(const std::string &text);
