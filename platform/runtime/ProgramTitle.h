// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// QCoreApplication::applicationName keeps the file name's case and, on Linux, all of it.
// The program's title, which names its taskbar button and captions every message box: the
// program file's name without its folder and without everything from the first full stop on,
// every letter after the first in lower case.
QString programTitle();
QString programTitleFor(const QString &programPath);
