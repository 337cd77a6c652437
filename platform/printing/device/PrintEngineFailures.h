// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// Qt's Windows print engine tells of a page or a job that the device context or the spooler
// refused only in a log message, never in a return value: its end() is true whatever EndPage
// and EndDoc answered, and the message comes as a warning or, through qErrnoWarning, as a
// critical message. While one of these lives, those messages are caught, whatever their
// type; every message still goes on to the handler before it.
class PrintEngineFailures
{
public:
    PrintEngineFailures();
    ~PrintEngineFailures();
    PrintEngineFailures(const PrintEngineFailures &) = delete;
    PrintEngineFailures &operator=(const PrintEngineFailures &) = delete;

    // The first failure told, empty when there was none.
    const QString &first() const { return s_first; }

    // Whether a message is one of the engine's failures ("QWin32PrintEngine::end: EndDoc
    // failed (...)"), rather than its notes on settings made while printing.
    static bool isFailure(const QString &message);

private:
    static void catchMessage(QtMsgType type, const QMessageLogContext &context,
                             const QString &message);

    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_first;
};
