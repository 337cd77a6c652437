// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window played through its buttons: guessing, revealing, scoring, new spreads, and
// the log line each reveal leaves behind.
#include "support/GameDriver.h"

#include "game/Symbols.h"
#include "platform/runtime/ProgramTitle.h"
#include "support/ProgramWindows.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace GameDriver;

namespace {

// A relative name, so the tests look for the log in the current directory, where the started
// program is expected to create it.
const QString kLog = QStringLiteral("mid.cdk");

// The guess captions of a spread on which nothing has been guessed, one for each of the five
// cards.
QStringList nones()
{
    return QStringList(5, QStringLiteral("None"));
}

} // namespace

// Each test builds its own ProgramFixture first and then works through the GameDriver functions,
// which take no fixture argument, so the program must be running before game(), gameWindow() or a
// button is asked for. Clicks and reveals go through the window; the checks compare its captions
// and buttons with the model's totals and the bytes of the log.
class GameWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Nothing is clicked here, so this pins down what the start-up alone leaves behind. The other
    // tests count on it: spread 1 dealt, no guesses, only "Reveal cards" enabled.
    void startState()
    {
        ProgramFixture program;
        QVERIFY(program.startupBoxes().isEmpty());
        QCOMPARE(game().rawSpreadNumber(), 1);
        QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("1"));
        QCOMPARE(guessCaptions(), nones());
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("0 %"));
        // isEnabledTo() leaves the state of the window itself out, so the check is about the
        // button alone and still holds its meaning while the whole window is disabled.
        QVERIFY(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));
        QVERIFY(showsBacks());
        // The log has to exist, empty, before the first reveal, because a reveal only appends to
        // it and does not create it.
        QVERIFY(QFile::exists(kLog));
        QCOMPARE(fileBytes(kLog), QByteArray(""));
    }

    // The rest of the start-up is skipped when the log cannot be created: no spread is dealt
    // and "New spread" stays enabled. A reveal then stops at the division, after the spread
    // score and the totals, and writes no line.
    void startWhenTheLogCannotBeCreated()
    {
        // A directory under the log's name keeps the program from creating a file there. The
        // QVERIFY returns from the lambda only: a failed mkdir is recorded as a failure, but the
        // test body still runs on.
        ProgramFixture program([] { QVERIFY(QDir().mkdir(kLog)); });
        QCOMPARE(program.startupBoxes().size(), 1);
        QCOMPARE(program.startupBoxes()[0].text, QStringLiteral("File access denied."));
        // The raw number tells that nothing was dealt; the label checked below shows 1 all the
        // same, as the displayed number does not go under 1.
        QCOMPARE(game().rawSpreadNumber(), 0);
        gameWindow().showInFront();
        QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("1"));
        QVERIFY(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
        QVERIFY(button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));

        // Three hits in five cards give 3 * 100 / 5 = 60 % for the spread. The card total is still
        // 0 without a deal, so the overall score fails at its division and stays at 0 %, while the
        // three hits are already in the total.
        guessWithHits(3);
        const QList<SeenBox> boxes = reveal();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Division by zero."));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("60 %"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(game().hitsTotal(), 3);
        QCOMPARE(game().cardsTotal(), 0);
        QVERIFY(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
        QVERIFY(showsBacks());
        QVERIFY(QFileInfo(kLog).isDir());
    }

    // The whole list of captions is compared after every click, so a button that names the wrong
    // symbol fails, and so does one that changes another card's guess.
    void guessButtonsNameTheirSymbol()
    {
        ProgramFixture program;
        gameWindow().showInFront();
        // The position in this list is the symbol's code, the same number that guessButton()
        // takes.
        const QStringList names = { "Square", "Circle", "Cross", "Waves", "Star" };
        for (int card = 1; card <= 5; ++card) {
            for (int code = 0; code < 5; ++code) {
                QStringList expected = guessCaptions();
                expected[card - 1] = names[code];
                click(guessButton(card, code));
                QCOMPARE(guessCaptions(), expected);
            }
        }
        // After a reveal a guess can still be rewritten, but the score stays.
        QVERIFY(reveal().isEmpty());
        // The loops end with Star guessed for all five cards, which is why the reveal is accepted.
        // How many of them hit depends on the deal, so the score is read here instead of being
        // written as a fixed figure.
        const QString spreadScore = label(gameWindow(), "spreadScoreLabel")->caption();
        click(guessButton(1, 1));
        QCOMPARE(guessLabel(gameWindow(), 1)->caption(), QStringLiteral("Circle"));
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), spreadScore);
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
    }

    // The lists hits, spreadScores and overallScores run in parallel, one entry for each spread,
    // and the log holds one line for each reveal, ended by CR LF.
    void scoring_data()
    {
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<QList<int>>("fixedCards"); // empty: as dealt
        QTest::addColumn<QStringList>("spreadScores");
        QTest::addColumn<QStringList>("overallScores");
        QTest::addColumn<QByteArray>("log");
        // clang-format off
        QTest::newRow("all right in the first spread")                  << QList<int>{ 5 }       << QList<int>{}
                << QStringList{ "100 %" }                << QStringList{ "100 %" }                << QByteArray("1 Score: 100 %\r\n");
        QTest::newRow("2 then 0 hits")                                  << QList<int>{ 2, 0 }    << QList<int>{}
                << QStringList{ "40 %", "0 %" }          << QStringList{ "40 %", "20 %" }         << QByteArray("1 Score: 40 %\r\n2 Score: 0 %\r\n");
        // The overall score is taken from the running totals, not from the average of the spread
        // scores: 3 of 5 is 60 %, 4 of 10 is 40 %, and 7 of 15 is 700 / 15 = 46.67, shown as 46 %.
        QTest::newRow("7 hits in three spreads, remainder dropped")     << QList<int>{ 3, 1, 3 } << QList<int>{}
                << QStringList{ "60 %", "20 %", "60 %" } << QStringList{ "60 %", "40 %", "46 %" } << QByteArray("1 Score: 60 %\r\n2 Score: 20 %\r\n3 Score: 60 %\r\n");
        // Cards are scored one by one, so a symbol may count more than once: four right guesses of
        // the same symbol give 4 * 100 / 5 = 80 %.
        QTest::newRow("five equal cards, a symbol guessed four times")  << QList<int>{ 4 }       << QList<int>{ 4, 4, 4, 4, 4 }
                << QStringList{ "80 %" }                 << QStringList{ "80 %" }                 << QByteArray("1 Score: 80 %\r\n");
        // clang-format on
    }

    void scoring()
    {
        QFETCH(QList<int>, hits);
        QFETCH(QList<int>, fixedCards);
        QFETCH(QStringList, spreadScores);
        QFETCH(QStringList, overallScores);
        QFETCH(QByteArray, log);
        ProgramFixture program;
        gameWindow().showInFront();
        int hitsSoFar = 0;
        for (int spread = 1; spread <= hits.size(); ++spread) {
            QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QString::number(spread));
            // The cards are replaced before the guesses are made, since which guesses are hits
            // depends on the cards lying there.
            if (!fixedCards.isEmpty())
                setDealtCards({ fixedCards[0], fixedCards[1], fixedCards[2], fixedCards[3],
                                fixedCards[4] });
            guessWithHits(hits[spread - 1]);
            QVERIFY(reveal().isEmpty());
            hitsSoFar += hits[spread - 1];
            QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), spreadScores[spread - 1]);
            QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(),
                     overallScores[spread - 1]);
            QCOMPARE(game().hitsTotal(), hitsSoFar);
            QCOMPARE(game().cardsTotal(), 5 * spread);
            QVERIFY(!button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
            QVERIFY(button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));
            QVERIFY(showsDealtFaces());
            // No new spread follows the last reveal, so the model and the log are compared below
            // as that reveal left them.
            if (spread == hits.size())
                break;

            click(button(gameWindow(), "newSpreadButton"));
            QCOMPARE(guessCaptions(), nones());
            QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("0 %"));
            // A new spread sets its own score back to 0 % but keeps the overall score of the
            // spreads revealed so far.
            QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(),
                     overallScores[spread - 1]);
            QVERIFY(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
            QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));
            QVERIFY(showsBacks());
        }
        // The caption's figure is cut off before the blank, so "46 %" is compared as 46 with the
        // model's own number.
        QCOMPARE(game().overallPercent(), overallScores.last().section(' ', 0, 0).toInt());
        // The exact bytes are compared once at the end, which also shows that starting new spreads
        // adds nothing to the log.
        QCOMPARE(fileBytes(kLog), log);
    }

    // Cards are numbered from 1 here. With cards 1, 2 and 4 guessed, both 3 and 5 are missing, and
    // the message names only the third.
    void missingGuess_data()
    {
        QTest::addColumn<QList<int>>("guessedCards");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("none")                << QList<int>{}             << "Please enter guess for first card.";
        QTest::newRow("cards 1, 2 and 4")    << QList<int>{ 1, 2, 4 }    << "Please enter guess for third card.";
        QTest::newRow("card 3 added")        << QList<int>{ 1, 2, 3, 4 } << "Please enter guess for fifth card.";
        QTest::newRow("all but the first")   << QList<int>{ 2, 3, 4, 5 } << "Please enter guess for first card.";
        QTest::newRow("all but the fourth")  << QList<int>{ 1, 2, 3, 5 } << "Please enter guess for fourth card.";
        // clang-format on
    }

    void missingGuess()
    {
        QFETCH(QList<int>, guessedCards);
        QFETCH(QString, message);
        ProgramFixture program;
        gameWindow().showInFront();
        // Any symbol would do, as only the presence of a guess matters; code 2 is Cross.
        for (int card : guessedCards)
            click(guessButton(card, 2));
        const QStringList guesses = guessCaptions();

        const QList<SeenBox> boxes = reveal();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, programTitle());
        // A missing guess is a plain message without an icon, unlike the errors in the other
        // tests, which come with the critical one.
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(guessCaptions(), guesses);
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(game().hitsTotal(), 0);
        QCOMPARE(game().cardsTotal(), 0);
        QVERIFY(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));
        QVERIFY(showsBacks());
        // A refused reveal must leave no line in the log either.
        QCOMPARE(fileBytes(kLog), QByteArray(""));
    }

    // The reveal has taken effect by the time the log fails; only the line is missing.
    void logFailsAfterReveal_data()
    {
        QTest::addColumn<QString>("linkTarget"); // empty: the log is removed
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("log removed")           << QString()   << "File not found.";
#ifndef Q_OS_WIN // Windows has no full device
        // The device can be opened, but every write to it fails for lack of space. This row
        // therefore covers an error while writing, the other one an error on opening.
        QTest::newRow("log on a full device")  << "/dev/full" << "I/O error 28.";
#endif
        // clang-format on
    }

    void logFailsAfterReveal()
    {
        QFETCH(QString, linkTarget);
        QFETCH(QString, message);
        ProgramFixture program;
        gameWindow().showInFront();
        // The log is taken away only after the start-up has created it, so the start-up itself
        // succeeds and the failure falls on the reveal's append. The name must also be free before
        // the link can be made.
        QVERIFY(QFile::remove(kLog));
        if (!linkTarget.isEmpty())
            QVERIFY(QFile::link(linkTarget, kLog));
        guessWithHits(5);

        const QList<SeenBox> boxes = reveal();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, programTitle());
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("100 %"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("100 %"));
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
        QVERIFY(button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));
        QVERIFY(showsDealtFaces());
        if (linkTarget.isEmpty())
            QVERIFY(!QFile::exists(kLog)); // appending never creates the log
    }

    // Tab runs through the 25 guess buttons, card by card and Square to Star, then the
    // enabled buttons of the bottom row from left to right ("New spread" is off at first).
    void tabOrder()
    {
        ProgramFixture program;
        gameWindow().showInFront();
        // Key presses are sent to the application's focus widget, and there is none until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&gameWindow()));
        QList<QWidget *> expected;
        for (int card = 1; card <= 5; ++card)
            for (int code = 0; code < Symbols::kCount; ++code)
                expected.append(guessButton(gameWindow(), card, code));
        // These three and the 25 guess buttons make 28 widgets in the order Tab should visit them.
        expected << button(gameWindow(), "optionsButton") << button(gameWindow(), "revealButton")
                 << button(gameWindow(), "exitButton");
        guessButton(gameWindow(), 1, 0)->setFocus(Qt::TabFocusReason);
        QList<QWidget *> reached{ QApplication::focusWidget() };
        // The first button already has the focus and is entered in the list, so 27 presses are
        // enough to reach the other widgets. The pointers are compared afterwards, which catches a
        // skipped button as well as a swapped pair.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget());
        }
        QCOMPARE(reached, expected);
    }

    // "New session" and "Exit" both raise the save question and differ in what afterSession() then
    // holds: NameWindow for the first, StartScreen for the second.
    void optionsAndExit()
    {
        ProgramFixture program;
        gameWindow().showInFront();
        click(button(gameWindow(), "optionsButton"));
        QVERIFY(optionsWindow().isVisible());

        // The reveal turns "Reveal cards" off and "New spread" on. Without it the last two checks
        // would hold from the start and show nothing about leaving the session.
        guessWithHits(1);
        QVERIFY(reveal().isEmpty());
        click(button(optionsWindow(), "newSessionButton"));
        QVERIFY(windows().afterSession() == Program::AfterSession::NameWindow);
        // The first question is closed so that the one checked below can only come from "Exit".
        saveQuestion().close();
        click(button(gameWindow(), "exitButton"));
        QVERIFY(windows().afterSession() == Program::AfterSession::StartScreen);
        QVERIFY(saveQuestion().isVisible());
        // While the question is open the game window stays on the screen.
        QVERIFY(gameWindow().isVisible());
        QVERIFY(button(gameWindow(), "revealButton")->isEnabledTo(&gameWindow()));
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabledTo(&gameWindow()));
    }
};

// Real widgets need a QApplication, which this macro creates; the model's tests do without one.
QTEST_MAIN(GameWindowTest)
#include "tst_gamewindow.moc"
