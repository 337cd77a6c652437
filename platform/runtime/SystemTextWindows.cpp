// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/SystemText.h"

std::string toSystemText(const QString &text)
{
    return text.toStdString();
}

QString fromSystemText(const std::string &text)
{
    return QString::fromStdString(text);
}
