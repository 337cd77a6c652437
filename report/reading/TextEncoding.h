// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Saved sessions are UTF-8 from the Linux game and in the ANSI code page from the Windows game
// (code page 1252 on a western Windows). A file is read as UTF-8 when all of it is valid UTF-8,
// and as code page 1252 otherwise: a name in code page 1252 is almost never valid UTF-8, so the
// same player's sessions from both games meet under one name.
namespace report {

enum class TextEncoding { Utf8, CodePage1252 };

TextEncoding encodingOf(QByteArrayView bytes);
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

} // namespace report
