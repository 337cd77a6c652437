// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/SystemText.h"

// Converts text between QString and the system's byte strings, both directions using the same
// encoding, which is chosen at build time.
std::string toSystemText(const QString &text)
{
#if defined(Q_OS_WIN)
    return text.toStdString();
#else
    return text.toLocal8Bit().toStdString();
#endif
}

QString fromSystemText(const std::string &text)
{
#if defined(Q_OS_WIN)
    return QString::fromStdString(text);
#else
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
#endif
}
