// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random presses, pointer moves, typed and pasted texts and answered message
// boxes on every visible window, with what must always hold checked after each one. The
// seed is printed first; a failure prints every event so far and the settings that replay it.
#include "SessionModel.h"
#include "SoakEvent.h"
#include "SoakRandom.h"

#include "platform/runtime/Clock.h"
#include "support/ProgramWindows.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdio>

namespace {

constexpr int kDefaultEvents = 20000;

std::uint64_t seedToUse()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("CLAIRDECK_SOAK_SEED").toULongLong(&ok);
    // A fixed default keeps CI repeatable; other seeds are run by setting the variable.
    return ok ? seed : std::uint64_t{ 20261215 };
}

int eventsToRun()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("CLAIRDECK_SOAK_EVENTS", &ok);
    return ok && events >= 0 ? events : kDefaultEvents;
}

void print(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

QString replayLine(std::uint64_t seed, int events)
{
    return QStringLiteral("CLAIRDECK_SOAK_SEED=%1 CLAIRDECK_SOAK_EVENTS=%2 %3")
            .arg(seed)
            .arg(events)
            .arg(QCoreApplication::applicationFilePath());
}

QtMessageHandler passOnMessage = nullptr;

// The offscreen platform cannot raise windows or pass on size hints and says so at nearly
// every Show; thousands of those notes would bury the soak's own report.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOnMessage(type, context, message);
}

// The program as it stands after "Exit": gone, and started again in the same folder.
QList<SeenBox> restartProgram(ProgramFixture &program)
{
    const QList<SeenBox> boxes = program.restart();
    startScreen().showInFront();
    return boxes;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { passOnMessage = qInstallMessageHandler(dropPlatformNotes); }
    void cleanupTestCase() { qInstallMessageHandler(passOnMessage); }
    void cleanup() { Clock::release(); }

    void randomEventsKeepEveryRule()
    {
        const std::uint64_t seed = seedToUse();
        const int total = eventsToRun();
        print(QStringLiteral("Soak: seed %1, %2 events. Replay: %3")
                      .arg(seed)
                      .arg(total)
                      .arg(replayLine(seed, total)));

        SoakRandom random(seed);
        // Shortly before midnight, so that the date in the saved sessions turns during the
        // run. The clock stands still within an event and moves on between events, so the
        // dealt cards too follow from the seed.
        QDateTime clock(QDate(2026, 12, 15), QTime(23, 50, 0));
        Clock::freezeAt(clock);
        ProgramFixture program;
        startScreen().showInFront();

        SessionModel model;
        QStringList history{ QStringLiteral("-- the program starts --") };
        QString failure = model.programStarted(program.startupBoxes());
        int number = 0;
        QElapsedTimer timer;
        timer.start();
        while (failure.isEmpty() && number < total) {
            ++number;
            clock = clock.addMSecs(random.between(1, 60000));
            Clock::freezeAt(clock);
            const SoakEvent event = randomEvent(random);
            history << QStringLiteral("#%1 %2").arg(number).arg(event.describe());
            if (event.window.isEmpty()) {
                failure = QStringLiteral("no window of the program is visible");
                break;
            }
            approach(event);
            model.expect(event);
            failure = model.check(answerMessageBoxes([&event] { perform(event); }));
            if (failure.isEmpty() && model.programEnded()) {
                history << QStringLiteral("-- the program starts again in the same folder --");
                failure = model.checkSavedSessions();
                if (failure.isEmpty())
                    failure = model.programStarted(restartProgram(program));
            }
        }
        if (failure.isEmpty())
            failure = model.checkSavedSessions();

        QStringList tally;
        for (auto it = model.tally().cbegin(); it != model.tally().cend(); ++it)
            tally << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        print(QStringLiteral("Soak: %1 events in %2 s: %3")
                      .arg(number)
                      .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1)
                      .arg(tally.join(QStringLiteral(", "))));
        if (!failure.isEmpty()) {
            print(QStringLiteral("Soak FAILED at event %1 (seed %2): %3\nEvents:\n  %4\n"
                                 "Failure: %3\nReplay: %5")
                          .arg(number)
                          .arg(seed)
                          .arg(failure, history.join(QStringLiteral("\n  ")),
                               replayLine(seed, number)));
        }
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, event %2: %3")
                                    .arg(seed)
                                    .arg(number)
                                    .arg(failure)));
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
