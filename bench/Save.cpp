// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times saving a long session (the closing block appended to the log and the log copied to
// the saved file), by the session alone and as the Save button of the session-name window
// does it.
#include "bench/BenchSupport.h"
#include "app/Program.h"
#include "session/Session.h"
#include "session/SaveSessionWindow.h"
#include "support/WindowControls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <functional>

namespace {

// The result line at the end spells out "100,000 spreads", so that text must change along with
// this number.
constexpr int kSpreads = 100000;
// Each run saves twice, once through the session and once through the button, so both medians rest
// on this many samples.
constexpr int kRuns = 15;
constexpr double kTargetMs = 20.0;

// The scores run through 20, 40, 60, 80, 100 and 0 in turn: spread 5 gives 35 % 6 = 5 and so 100,
// spread 6 gives 42 % 6 = 0 and so 0.
QByteArray longLog()
{
    QByteArray log;
    for (int spread = 1; spread <= kSpreads; ++spread)
        log += QByteArray::number(spread) + " Score: " + QByteArray::number(spread * 7 % 6 * 20)
                + " %\r\n";
    return log;
}

// Truncating drops whatever an earlier save appended. The file closes on return, so none of this
// writing falls inside a timed save.
void writeLog(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size())
        fail(QStringLiteral("cannot write the log: ") + file.errorString());
}

double timedMs(const std::function<void()> &action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The saved file must be strictly larger than the log, because the closing block comes on top of
// it. A missing file has size 0 and fails the same check.
void expectSaved(const QString &fileName, qint64 logSize)
{
    if (QFileInfo(fileName).size() <= logSize)
        fail(fileName + QStringLiteral(" was not saved with the whole log"));
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessChosen();
    QApplication application(argc, argv);
    BenchProgram program;
    program.windows().game().setPlayerName(QStringLiteral("Bench"));
    const QByteArray log = longLog();

    SaveSessionWindow &saveWindow = program.windows().saveSessionWindow();
    QLineEdit *sessionNameEdit = edit(saveWindow, QStringLiteral("sessionNameEdit"));
    QPushButton *saveButton = button(saveWindow, QStringLiteral("saveButton"));
    std::vector<double> sessionSave;
    std::vector<double> buttonSave;
    for (int run = 0; run < kRuns; ++run) {
        // Saving appends to the log, so it is put back before each of the two saves; otherwise
        // later ones would copy a longer file.
        writeLog(program.windows().session().files().logPath(), log);
        const QString copyName = QStringLiteral("copy%1").arg(run);
        sessionSave.push_back(timedMs([&] {
            // Nothing here catches the throw, so a failed save ends the program instead of
            // counting as a sample.
            if (const auto recordFailure = program.windows().session().saveAs(copyName))
                throw *recordFailure;
        }));
        expectSaved(copyName + QStringLiteral(".txt"), log.size());

        writeLog(program.windows().session().files().logPath(), log);
        sessionNameEdit->setText(QStringLiteral("save%1").arg(run));
        // click() runs the button's handler before it returns, so the time covers the whole save;
        // events it leaves queued are handled after the clock has been read.
        buttonSave.push_back(timedMs([&] { saveButton->click(); }));
        expectSaved(QStringLiteral("save%1.txt").arg(run), log.size());
        QCoreApplication::processEvents();
    }

    const double wholeSave = median(buttonSave);
    std::printf("save: log of %d spreads, %.2f MiB, in %s; medians of %d runs\n", kSpreads,
                static_cast<double>(log.size()) / (1024.0 * 1024.0),
                qPrintable(QDir::currentPath()), kRuns);
    std::printf("save: closing block and copy to the saved file (written, synced, renamed) "
                "%.2f ms, whole Save button %.2f ms\n",
                median(sessionSave), wholeSave);
    printResult(QStringLiteral("saving 100,000 spreads (Save button)"),
                QStringLiteral("%1 ms").arg(wholeSave, 0, 'f', 2),
                QStringLiteral("< %1 ms").arg(kTargetMs), wholeSave < kTargetMs);
    return 0;
}
