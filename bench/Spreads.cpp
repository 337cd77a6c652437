// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays spreads through the game window's own buttons and watches the resident memory: a
// long session must not make the program grow.
#include "bench/BenchSupport.h"
#include "app/Program.h"
#include "game/GameWindow.h"
#include "platform/widgets/GlyphButton.h"
#include "session/Session.h"
#include "support/WindowControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QList>
#include <cstdio>

namespace {

// These spreads are played before the first memory reading, so that what the program allocates
// once and keeps is not taken for growth.
constexpr int kWarmUpSpreads = 100;
// The result line names "1,000 spreads" in words and must follow a change here.
constexpr int kMeasuredSpreads = 1000;
constexpr double kMiB = 1024.0 * 1024.0;

// The game window's buttons, found once so that the spreads time the clicks alone.
struct GameButtons
{
    explicit GameButtons(const GameWindow &window)
        : reveal(button(window, QStringLiteral("revealButton"))),
          newSpread(button(window, QStringLiteral("newSpreadButton")))
    {
        // Cards count from 1 but codes from 0, so a button lands at (card - 1) * 5 + code: card 3
        // with code 2 is at index 12. playSpread relies on this order.
        for (int card = 1; card <= 5; ++card)
            for (int code = 0; code < 5; ++code)
                guesses.append(guessButton(window, card, code));
    }

    QList<GlyphButton *> guesses; // card 1's five first
    QPushButton *reveal;
    QPushButton *newSpread;
};

// Five guesses, Reveal cards, New spread, then what the event loop would do in between.
void playSpread(const GameButtons &buttons, int spread)
{
    // Here the card counts from 0. The guess moves on by one symbol with each card and each
    // spread: in spread 7, card 0 takes index 2 and card 4 takes 20 + 11 % 5 = 21.
    for (int card = 0; card < 5; ++card)
        buttons.guesses[card * 5 + (spread + card) % 5]->click();
    buttons.reveal->click();
    if (!buttons.newSpread->isEnabled())
        fail(QStringLiteral("Reveal cards did not enable New spread in spread %1").arg(spread));
    buttons.newSpread->click();
    // No event loop is running, and processEvents() alone would then leave objects passed to
    // deleteLater() alive. Without this line they would pile up and show as growth.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Reads the whole log into memory, so it is called only after the second memory reading.
int logLineCount(const QString &path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the log: ") + log.errorString());
    return static_cast<int>(log.readAll().count("\r\n"));
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessChosen();
    QApplication application(argc, argv);
    BenchProgram program;
    GameWindow &window = program.windows().gameWindow();
    window.showInFront();
    const GameButtons buttons(window);

    for (int spread = 0; spread < kWarmUpSpreads; ++spread)
        playSpread(buttons, spread);
    const long long before = residentBytes();
    QElapsedTimer clock;
    clock.start();
    // The numbering carries on from the warm-up, so the guesses keep rotating without a break.
    for (int spread = kWarmUpSpreads; spread < kWarmUpSpreads + kMeasuredSpreads; ++spread)
        playSpread(buttons, spread);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const long long after = residentBytes();

    // The warm-up spreads are in the log too, which makes 1,100 lines in all.
    if (logLineCount(program.windows().session().files().logPath())
        != kWarmUpSpreads + kMeasuredSpreads)
        fail(QStringLiteral("the log holds %1 lines, not one per spread")
                     .arg(logLineCount(program.windows().session().files().logPath())));

    // Negative if memory was given back meanwhile, which passes the limit as well.
    const double growth = static_cast<double>(after - before) / kMiB;
    std::printf("spreads: %d played after %d to warm up, %.2f ms each\n", kMeasuredSpreads,
                kWarmUpSpreads, seconds * 1000.0 / kMeasuredSpreads);
    std::printf("spreads: resident memory %.2f MiB before, %.2f MiB after, growth %.3f MiB\n",
                static_cast<double>(before) / kMiB, static_cast<double>(after) / kMiB, growth);
    printResult(QStringLiteral("memory growth over 1,000 spreads"),
                QStringLiteral("%1 MiB").arg(growth, 0, 'f', 3), QStringLiteral("< 1 MiB"),
                growth < 1.0);
    return 0;
}
