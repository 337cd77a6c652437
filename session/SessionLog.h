// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The running record of the current session, "mid.cdk" in the current directory. Every
// operation opens, writes and closes the file in one go.
namespace SessionLog {

inline const QString kFileName = QStringLiteral("mid.cdk");

// Creates the log anew and empty.
void Start();
// "<spread number> Score: <spread score>", as the game window shows them.
void AppendSpreadLine();
// The empty line, the summary line with the current time and date, the empty line and
// "Printet by Clairdeck 1.0.".
void AppendClosingBlock();

} // namespace SessionLog
