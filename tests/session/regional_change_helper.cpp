// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session saved before and after the system announces changed regional settings, with the
// program's own session and its listener, behind a real window of the windows platform. The
// formats come from the locale named in the folder's "locale.txt", read as the program reads
// the user's settings: at start and on each announcement. Step by step with the test script:
//   regional_change_helper <folder>     saves "before.txt"; once the script has written
//                                       "changed", "unannounced.txt"; once the announcement
//                                       has changed the formats, "after.txt"
//   regional_change_helper --announce   sends the announcement as the Control Panel does
#include "game/GameModel.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RegionalChanges.h"
#include "session/Session.h"
#include "support/TestClock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <windows.h>

namespace {

sys::RegionalFormats formatsOfLocaleFile()
{
    QFile file(QStringLiteral("locale.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return sys::RegionalFormats::ofUser();
    const std::string name = file.readAll().trimmed().toStdString();
    return sys::RegionalFormats::ofLocale(name).value_or(sys::RegionalFormats::ofUser());
}

// Lets the event loop run, announcements included, until `done` or 30 s.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

void mark(const char *name)
{
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::WriteOnly))
        std::fprintf(stderr, "cannot write %s\n", name);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::string(argv[1]) == "--announce") {
        DWORD_PTR answer = 0;
        return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                                   reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 5000,
                                   &answer)
                ? 0
                : 1;
    }
    if (argc != 2) {
        std::fputs("usage: regional_change_helper <folder> | --announce\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    RegionalSettings regional(&formatsOfLocaleFile);
    const RegionalChanges regionalChanges(regional);
    QWidget window;
    window.setWindowTitle(QStringLiteral("RegionalSettings settings"));
    window.resize(200, 100);
    window.show();

    TestClock clock;
    clock.freezeAt(QDateTime(QDate(2026, 12, 15), QTime(14, 3, 27)));
    GameModel game(clock);
    Session session(game, clock, regional, { QDir::currentPath(), QStringLiteral("mid.cdk") });
    const QDateTime now = clock.now();
    // Anna's session of one spread, all five cards guessed right.
    const auto playAndSave = [&](const QString &sessionName) {
        game.setPlayerName(QStringLiteral("Anna"));
        session.start();
        for (int card = 0; card < GameModel::kCards; ++card)
            game.guess(card, game.cards()[card]);
        game.reveal();
        if (const auto recordFailure = session.saveAs(sessionName))
            throw *recordFailure;
    };
    try {
        playAndSave(QStringLiteral("before"));
        mark("saved-before");
        if (!waitFor([] { return QFile::exists(QStringLiteral("changed")); }))
            return 3;
        playAndSave(QStringLiteral("unannounced"));
        mark("saved-unannounced");
        const QString timeBefore = regional.longTime(now);
        if (!waitFor([&] { return regional.longTime(now) != timeBefore; }))
            return 4;
        playAndSave(QStringLiteral("after"));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
