// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Chance report" in the Windows Start menu: writes the chance report over the saved sessions
// of the folder it is started in (the player's folder, or the unpacked zip's) as the page
// chance-report.html there, and opens it in the default web browser, as the Linux desktop's
// action does. Before the first saved session the page says how to get one. It has no console:
// what goes wrong is said in a message box.
#include "platform/system/WindowsText.h"
#include "report/Cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <windows.h>

#include <shellapi.h>

namespace {

constexpr wchar_t caption[] = L"Chance report";

void tell(const QString &text)
{
    MessageBoxW(nullptr, sys::wideFromUtf8(text.toStdString()).c_str(), caption,
                MB_OK | MB_ICONERROR);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QDir::currentPath();
    const QString page = QDir::toNativeSeparators(folder + QStringLiteral("/chance-report.html"));

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = report::runReport({ QStringLiteral("--html"), page, folder }, outStream,
                                         errStream, report::systemStrftimeFormats());
    errStream.flush();
    // 1: some input was left out, or there is no saved session yet; the page says which.
    if (status > report::InputSkipped) {
        tell(QStringLiteral("The chance report could not be made in %1.\n\n%2")
                     .arg(QDir::toNativeSeparators(folder), err.trimmed()));
        return status;
    }
    const auto opened = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", sys::wideFromUtf8(page.toStdString()).c_str(), nullptr,
                          nullptr, SW_SHOWNORMAL));
    if (opened <= 32) {
        tell(QStringLiteral("The chance report is written to %1, but no web browser could "
                            "open it.")
                     .arg(page));
        return report::OutputFailed;
    }
    return 0;
}
