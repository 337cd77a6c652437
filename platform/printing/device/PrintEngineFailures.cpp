// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/PrintEngineFailures.h"

#include <QStringList>

PrintEngineFailures::PrintEngineFailures()
{
    s_first.clear();
    // Qt takes a plain function pointer, so the state is static and only one object may live at a
    // time: a second would save catchMessage as its own predecessor, and forwarding would call
    // itself without end.
    s_previous = qInstallMessageHandler(&catchMessage);
}

PrintEngineFailures::~PrintEngineFailures()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
}

bool PrintEngineFailures::isFailure(const QString &message)
{
    // The names the engine signs its messages with, misspelt ones included (Qt 6.4).
    static const QStringList engineNames{
        QStringLiteral("QWin32PrintEngine"),
        QStringLiteral("Win32PrintEngine"),
        QStringLiteral("QWin32PaintEngine"),
        QStringLiteral("ResetDC()"),
    };
    for (const QString &name : engineNames) {
        // The first matching name settles it: "QWin32PrintEngine::end: EndDoc failed (...)"
        // counts, a message with that start but without " failed" does not.
        if (message.startsWith(name))
            return message.contains(QLatin1String(" failed"));
    }
    return false;
}

void PrintEngineFailures::catchMessage(QtMsgType type, const QMessageLogContext &context,
                                       const QString &message)
{
    if (s_first.isEmpty() && isFailure(message))
        s_first = message;
    if (s_previous)
        s_previous(type, context, message);
}
