// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ending a session: the save question, the session-name window, where the player goes next,
// and what a failed save leaves behind.
#include "game/Symbols.h"
#include "session/Session.h"
#include "support/ProgramWindows.h"
#include "support/Player.h"

#include <QDirIterator>
#include <QtTest>
#include <memory>

namespace {

const QString kPlayer = QStringLiteral("Anna");

// Anna's two spreads: 2 hits, then 1, so 30 % overall.
void playTwoSpreads()
{
    // Hits are out of five cards: 40 % and 20 %, 3 of 10 overall. The second spread is left lying
    // revealed, and the tests on "Reveal cards" depend on that.
    startSessionAs(kPlayer);
    QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
    clickOn(button(gameWindow(), "newSpreadButton"));
    QVERIFY(answerMessageBoxes([] { playSpread(1); }).isEmpty());
}

// Exit in the game window, or New session in the options window.
void endSession(bool newSession)
{
    // Both ways end at the same save question; they differ in where the player goes once it is
    // answered: the start screen after Exit, the name and game windows after New session.
    if (newSession) {
        clickOn(button(gameWindow(), "optionsButton"));
        clickOn(button(optionsWindow(), "newSessionButton"));
    } else {
        clickOn(button(gameWindow(), "exitButton"));
    }
    QVERIFY(saveQuestion().isVisible());
}

// What a save adds after the score lines, built from the clock, which init() freezes, so it gives
// the same bytes whenever it is called within a test. Callers compare byte for byte, so the
// spelling, the CR LF endings and the local 8-bit encoding all count.
QByteArray closingBlock(const QString &player, const QString &overall)
{
    const QDateTime now = services().clock.now();
    return (QStringLiteral("\r\n") + player + QStringLiteral(" has scored ") + overall
            + QStringLiteral(" overall. Time: ") + services().regional.longTime(now)
            + QStringLiteral(". Date ") + services().regional.shortDate(now)
            + QStringLiteral(".\r\n\r\nPrintet by Clairdeck 1.0.\r\n"))
            .toLocal8Bit();
}

// Paths below the working folder, hidden and system entries included, so that a leftover file
// shows wherever it lies. QDirIterator promises no order, hence the sort. Names only: a changed
// file must be found by comparing its bytes.
QStringList everythingInTheFolder()
{
    QStringList entries;
    QDirIterator it(QDir::currentPath(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir::current().relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QList<SeenBox> saveAs(const QString &sessionName)
{
    edit(saveSessionWindow(), "sessionNameEdit")->selectAll();
    // Deleted by key, not just typed over, because sessionName may be empty and typing nothing
    // would leave an earlier name in the field.
    QTest::keyClick(edit(saveSessionWindow(), "sessionNameEdit"), Qt::Key_Delete);
    typeInto(edit(saveSessionWindow(), "sessionNameEdit"), sessionName);
    return answerMessageBoxes([] { clickOn(button(saveSessionWindow(), "saveButton")); });
}

// One step of the player's road after a game, by the caption pressed.
void takeStep(const QString &step)
{
    // Two steps cancel: "Cancle" in the session-name window and "name Cancle" in the name window.
    // A step is taken from wherever the one before it led, so a road must list them in the order
    // the windows open.
    if (step == u"Exit" || step == u"New session") {
        endSession(step == u"New session");
    } else if (step == u"Yes") {
        clickOn(button(saveQuestion(), "yesButton"));
    } else if (step == u"No") {
        clickOn(button(saveQuestion(), "noButton"));
    } else if (step == u"Cancle") {
        clickOn(button(saveSessionWindow(), "cancelButton"));
    } else if (step == u"Save") {
        QVERIFY(saveAs(QStringLiteral("s1")).isEmpty());
    } else if (step == u"Test & Train") {
        // The mouse goes over the word first, since the press lands on the lit picture rather than
        // on the word.
        moveMouseOver(picture(startScreen(), "testTrainWord"));
        pressOn(picture(startScreen(), "testTrainLit"));
    } else if (step == u"name Cancle") {
        clickOn(button(nameWindow(), "cancelButton"));
    } else {
        // QFAIL leaves only this function, but the test is marked as failed, so a misspelt step
        // cannot pass unnoticed.
        QFAIL(qPrintable(QStringLiteral("no step ") + step));
    }
}

void verifyAnnasSessionGoesOn()
{
    // Expects playTwoSpreads() before it: spread 2, 3 hits, 30 %. The session-name window must
    // still be open, so that another name can be tried at once.
    QVERIFY(saveSessionWindow().isVisible());
    QCOMPARE(label(gameWindow(), "playerNameLabel")->caption(), kPlayer);
    QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("2"));
    QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("30 %"));
    QCOMPARE(game().hitsTotal(), 3);
}

} // namespace

// Drives the program through its windows and checks the files in the working folder, the labels
// and counts of the game, and which window is shown. Each data row gets a new program from init()
// and starts with playTwoSpreads(), so the expected bytes and percentages follow from 2 hits and
// then 1.
class SaveSessionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

private slots:
    void init()
    {
        // The clock is frozen in the fixture's callback, so closingBlock() and the program's own
        // closing lines carry the same time. A box at start-up would mean the tests begin from the
        // wrong state.
        m_program = std::make_unique<ProgramFixture>([] {
            services().clock.freezeAt(QDateTime(QDate(2026, 12, 15), QTime(14, 3, 27)));
        });
        QVERIFY(m_program->startupBoxes().isEmpty());
    }
    // Qt Test calls it after a failed or skipped test too. Resetting here takes the old program
    // down before init() builds the next; the assignment there would build the new one first.
    void cleanup() { m_program.reset(); }

    void savedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder"); // made beforehand
        QTest::addColumn<bool>("newSession");
        // clang-format off
        QTest::newRow("plain")                           << "s1"           << "s1.txt"         << ""        << false;
        // An empty name is allowed and gives a file named by the extension alone.
        QTest::newRow("empty")                           << ""             << ".txt"           << ""        << false;
        QTest::newRow("cut at ten characters")           << "abcdefghijkl" << "abcdefghij.txt" << ""        << false;
        QTest::newRow("subfolder")                       << "sub/s1"       << "sub/s1.txt"     << "sub"     << false;
#ifndef Q_OS_WIN // Windows file names cannot hold ? or *
        QTest::newRow("wildcard matching nothing")       << "s?"           << "s?.txt"         << ""        << false;
        // d*.txt matches dir.txt, but that is a folder; only a matching file makes the name count
        // as taken.
        QTest::newRow("wildcard matching a folder only") << "d*"           << "d*.txt"         << "dir.txt" << false;
#endif
        QTest::newRow("new session asked for")           << "s1"           << "s1.txt"         << ""        << true;
        QTest::newRow("percent signs")                   << "a%1 %L2 %%"   << "a%1 %L2 %%.txt" << ""        << false;
        // clang-format on
    }

    void savedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QFETCH(bool, newSession);
        if (!folder.isEmpty())
            QVERIFY(QDir().mkpath(folder));
        playTwoSpreads();
        // Taken before the session is ended: the log as it stood plus one closing block. Both the
        // session file and the log must equal it afterwards, so the block goes into the log too
        // and the file is a full copy.
        const QByteArray expected = fileBytes(logFile()) + closingBlock(kPlayer, "30 %");
        endSession(newSession);
        clickOn(button(saveQuestion(), "yesButton"));
        QVERIFY(saveQuestion().isHidden());
        QVERIFY(saveSessionWindow().isVisible());

        QVERIFY(saveAs(typed).isEmpty());

        QCOMPARE(fileBytes(fileName), expected);
        QCOMPARE(fileBytes(logFile()), expected);
        QVERIFY(saveSessionWindow().isHidden());
        QCOMPARE(label(gameWindow(), "playerNameLabel")->caption(), QString());
        QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("1"));
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(guessLabel(gameWindow(), 1)->caption(), Symbols::kNoGuess);
        QCOMPARE(game().hitsTotal(), 0);
        QCOMPARE(game().cardsTotal(), 0);
        QCOMPARE(game().overallPercent(), 0);
        QCOMPARE(game().rawSpreadNumber(), 1);
        QVERIFY(button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabled());
        QCOMPARE(nameWindow().isVisible(), newSession);
        QCOMPARE(gameWindow().isVisible(), newSession);
        QCOMPARE(startScreen().isVisible(), !newSession);
    }

    // A name holding "%1" is shown as typed, never as a place for another text.
    void existingNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing"); // the file saved before
        // clang-format off
        QTest::newRow("existing")                  << "old"        << "old.txt";
        // The typed name is matched as a pattern with .txt added: * finds old.txt, so saving is
        // refused although no file has a star in its name.
        QTest::newRow("star matching it")          << "*"          << "old.txt";
        QTest::newRow("question mark matching it") << "ol?"        << "old.txt";
        QTest::newRow("%1")                        << "a%1"        << "a%1.txt";
        QTest::newRow("%2")                        << "%2"         << "%2.txt";
        QTest::newRow("%L1")                       << "%L1 b"      << "%L1 b.txt";
        QTest::newRow("%%")                        << "c%%"        << "c%%.txt";
        QTest::newRow("%1 %2 together")            << "%1 %2 %L1"  << "%1 %2 %L1.txt";
        // The box must quote a%* as typed, not the a%1 that it matched.
        QTest::newRow("star matching %1")          << "a%*"        << "a%1.txt";
        // clang-format on
    }

    void existingNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        writeFile(existing, "an earlier session\r\n");
        playTwoSpreads();
        const QByteArray logBefore = fileBytes(logFile());
        endSession(false);
        clickOn(button(saveQuestion(), "yesButton"));
        // Listed after the question is answered, so that only the attempt to save lies between the
        // two listings.
        const QStringList filesBefore = everythingInTheFolder();

        const QList<SeenBox> boxes = saveAs(typed);

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
                 QStringLiteral("Session ") + typed
                         + " exists. Please find another name, or delete old session.");
        // A taken name is a plain notice without an icon; a file that cannot be created gets the
        // Critical icon in failedSaves().
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(fileBytes(existing), QByteArray("an earlier session\r\n"));
        QCOMPARE(fileBytes(logFile()), logBefore);
        QCOMPARE(everythingInTheFolder(), filesBefore);
        verifyAnnasSessionGoesOn();
    }

    void failedSaves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder"); // made beforehand
        QTest::addColumn<QString>("readOnly"); // folder made immutable
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("missing folder")              << "no/s1"    << ""        << ""   << "Cannot create file no/s1.txt.";
        // Not refused as taken, since dir.txt is a folder, but no file can be made in its place.
        QTest::newRow("folder with the file's name") << "dir"      << "dir.txt" << ""   << "Cannot create file dir.txt.";
        QTest::newRow("read-only folder")            << "ro/s1"    << "ro"      << "ro" << "Cannot create file ro/s1.txt.";
        QTest::newRow("read-only working folder")    << "s1"       << ""        << "."  << "Cannot create file s1.txt.";
        QTest::newRow("missing folder, %1")          << "no/a%1"   << ""        << ""   << "Cannot create file no/a%1.txt.";
        QTest::newRow("missing folder, %2")          << "no/%2"    << ""        << ""   << "Cannot create file no/%2.txt.";
        QTest::newRow("missing folder, %L1")         << "no/%L1"   << ""        << ""   << "Cannot create file no/%L1.txt.";
        QTest::newRow("missing folder, %%")          << "no/c%%"   << ""        << ""   << "Cannot create file no/c%%.txt.";
        QTest::newRow("missing folder, %1 %2")       << "no/%1 %2" << ""        << ""   << "Cannot create file no/%1 %2.txt.";
        // clang-format on
    }

    // A failed save leaves the log as it was and no file under the session name, so that a
    // retry under a good name saves one closing block.
    void failedSaves()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(QString, readOnly);
        QFETCH(QString, message);
        if (!folder.isEmpty())
            QVERIFY(QDir().mkpath(folder));
        playTwoSpreads();
        const QByteArray logBefore = fileBytes(logFile());
        endSession(false);
        clickOn(button(saveQuestion(), "yesButton"));
        const QStringList filesBefore = everythingInTheFolder();
        // Stays empty for rows without a read-only folder. Held by pointer so that it can be taken
        // only now, after the play has written its files and both before-states are recorded.
        std::unique_ptr<ImmutableFolder> lock;
        if (!readOnly.isEmpty()) {
            lock = std::make_unique<ImmutableFolder>(readOnly);
            if (!lock->ok())
                QSKIP("chattr +i is not available or not permitted here");
        }

        const QList<SeenBox> boxes = saveAs(typed);

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(fileBytes(logFile()), logBefore);
        QCOMPARE(everythingInTheFolder(), filesBefore);
        verifyAnnasSessionGoesOn();

        // Must come before the retry: with the working folder locked, good.txt could not be
        // created either.
        if (lock)
            lock->release();
        QVERIFY(saveAs(QStringLiteral("good")).isEmpty());
        QCOMPARE(fileBytes(QStringLiteral("good.txt")), logBefore + closingBlock(kPlayer, "30 %"));
    }

    void noSavesNothing_data()
    {
        QTest::addColumn<bool>("newSession");
        // clang-format off
        QTest::newRow("after Exit")         << false;
        QTest::newRow("after New session")  << true;
        // clang-format on
    }

    void noSavesNothing()
    {
        QFETCH(bool, newSession);
        playTwoSpreads();
        const QByteArray logBefore = fileBytes(logFile());
        endSession(newSession);
        const QStringList filesBefore = everythingInTheFolder();
        clickOn(button(saveQuestion(), "noButton"));

        QVERIFY(saveQuestion().isHidden());
        QVERIFY(saveSessionWindow().isHidden());
        QCOMPARE(nameWindow().isVisible(), newSession);
        QCOMPARE(gameWindow().isVisible(), newSession);
        QCOMPARE(startScreen().isVisible(), !newSession);
        QCOMPARE(fileBytes(logFile()), logBefore);
        QCOMPARE(everythingInTheFolder(), filesBefore);
        // Without a save the counts stay on show; after one, savedNames() finds 0 %.
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("30 %"));
    }

    // Exit and New session give "Reveal cards" back while the scored spread lies face up; on
    // every road from there, pressing it leads on to a new spread and counts nothing again.
    // After a save the next session's spread is fresh and counts.
    void aSpreadCountsOnce_data()
    {
        // road holds the steps for takeStep(), and counts tells whether the next reveal is of a
        // fresh spread. Only the road through Save says true; all the others still have the second
        // spread of playTwoSpreads() on the table.
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<bool>("counts");
        // clang-format off
        QTest::newRow("Exit, question standing")         << QStringList{ "Exit" }                                                      << false;
        QTest::newRow("Exit, Yes")                       << QStringList{ "Exit", "Yes" }                                               << false;
        QTest::newRow("Exit, Yes, Cancle")               << QStringList{ "Exit", "Yes", "Cancle" }                                     << false;
        QTest::newRow("Exit, No, Test & Train")          << QStringList{ "Exit", "No", "Test & Train" }                                << false;
        // Goes through the start screen twice, so coming back by way of a cancelled name window
        // must not make the spread count either.
        QTest::newRow("Exit, No, name window's Cancle, Test & Train")
                                                         << QStringList{ "Exit", "No", "Test & Train", "name Cancle", "Test & Train" } << false;
        QTest::newRow("New session, question standing")  << QStringList{ "New session" }                                               << false;
        QTest::newRow("New session, Yes, Cancle")        << QStringList{ "New session", "Yes", "Cancle" }                              << false;
        QTest::newRow("New session, No")                 << QStringList{ "New session", "No" }                                         << false;
        QTest::newRow("New session, Yes, Save")          << QStringList{ "New session", "Yes", "Save" }                                << true;
        // clang-format on
    }

    void aSpreadCountsOnce()
    {
        QFETCH(QStringList, road);
        QFETCH(bool, counts);
        playTwoSpreads();
        for (const QString &step : road)
            takeStep(step);
        QVERIFY(gameWindow().isVisible());
        QVERIFY(button(gameWindow(), "revealButton")->isEnabled());
        // Read after the road, since the Save step adds a closing block to the log.
        const QByteArray logBefore = fileBytes(logFile());
        const QString spreadScore = label(gameWindow(), "spreadScoreLabel")->caption();
        const QString overall = label(gameWindow(), "overallScoreLabel")->caption();
        const int hits = game().hitsTotal();
        const int cards = game().cardsTotal();

        if (counts) {
            QVERIFY(answerMessageBoxes([] { playSpread(4); }).isEmpty());
            // The new session counts from one: spread 1, 4 of 5 hits, so 80 % for the spread and
            // overall.
            QCOMPARE(fileBytes(logFile()), logBefore + "1 Score: 80 %\r\n");
            QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("80 %"));
            return;
        }
        // No hits, cards, log line or message may come of this press; it only turns "Reveal cards"
        // off and leaves "New spread" enabled.
        QVERIFY(answerMessageBoxes([] {
                    clickOn(button(gameWindow(), "revealButton"));
                }).isEmpty());
        QCOMPARE(fileBytes(logFile()), logBefore);
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), spreadScore);
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), overall);
        QCOMPARE(game().hitsTotal(), hits);
        QCOMPARE(game().cardsTotal(), cards);
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(button(gameWindow(), "newSpreadButton")->isEnabled());

        // "New spread" leads on, and the new spread counts once.
        clickOn(button(gameWindow(), "newSpreadButton"));
        QVERIFY(answerMessageBoxes([] { playSpread(5); }).isEmpty());
        // The number goes on to 3, since the press on the old spread took none. 5 of 5 hits give
        // 100 %.
        QCOMPARE(fileBytes(logFile()), logBefore + "3 Score: 100 %\r\n");
        QVERIFY(answerMessageBoxes([] {
                    clickOn(button(gameWindow(), "revealButton"));
                }).isEmpty());
        QCOMPARE(fileBytes(logFile()), logBefore + "3 Score: 100 %\r\n");
    }

    // A record that cannot be written is reported as a log's failure is, in the general error
    // box: at a reveal, which still counts and is logged, and after a save, which is done and
    // goes on as any save.
    void aRecordThatCannotBeWritten()
    {
        playTwoSpreads();
        // Locks a single file, despite the type's name, and only after two reveals: the program
        // has to write them first. Reading it is still possible, so recordBefore can be taken
        // under the lock.
        ImmutableFolder lock(QStringLiteral("played.cdk"));
        if (!lock.ok())
            QSKIP("chattr +i is not available or not permitted here");
        const QByteArray recordBefore = fileBytes(QStringLiteral("played.cdk"));
        clickOn(button(gameWindow(), "newSpreadButton"));
        // One box only, although the reveal has a log and a record to write: the log line goes
        // through.
        QList<SeenBox> boxes = answerMessageBoxes([] { playSpread(5); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("File access denied."));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(fileBytes(logFile()).endsWith("2 Score: 20 %\r\n3 Score: 100 %\r\n"));
        // 8 hits of 15 cards are 53.3 %, shown as 53 %. The session file's closing block must give
        // the same figure.
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("53 %"));
        const QByteArray expected = fileBytes(logFile()) + closingBlock(kPlayer, "53 %");

        endSession(false);
        clickOn(button(saveQuestion(), "yesButton"));
        // The saved file and the log are complete in spite of the box, and the program goes on to
        // the start screen. The failing part is again the record.
        boxes = saveAs(QStringLiteral("s1"));

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("File access denied."));
        QCOMPARE(fileBytes(QStringLiteral("s1.txt")), expected);
        QCOMPARE(fileBytes(logFile()), expected);
        QVERIFY(saveSessionWindow().isHidden());
        QVERIFY(startScreen().isVisible());
        QCOMPARE(game().playerName(), QString());
        QCOMPARE(fileBytes(QStringLiteral("played.cdk")), recordBefore);
    }

    // Exit enabled "Reveal cards" although the spread was revealed; Cancle leaves it so.
    void cancleGoesBackToTheGame()
    {
        playTwoSpreads();
        // The starting point: with the second spread revealed the button is off. Exit is what
        // turns it on, and the check after Cancle finds it still on.
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabled());
        const QByteArray logBefore = fileBytes(logFile());
        endSession(false);
        clickOn(button(saveQuestion(), "yesButton"));
        typeInto(edit(saveSessionWindow(), "sessionNameEdit"), QStringLiteral("s1"));
        clickOn(button(saveSessionWindow(), "cancelButton"));

        QVERIFY(saveSessionWindow().isHidden());
        QVERIFY(gameWindow().isVisible());
        QVERIFY(startScreen().isHidden());
        QVERIFY(button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabled());
        QCOMPARE(fileBytes(logFile()), logBefore);
        QVERIFY(!QFile::exists(QStringLiteral("s1.txt")));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("30 %"));
        // The name typed stays for the next save.
        clickOn(button(gameWindow(), "exitButton"));
        clickOn(button(saveQuestion(), "yesButton"));
        // Read without typing anything, so the text can only be the one left from before Cancle.
        QCOMPARE(edit(saveSessionWindow(), "sessionNameEdit")->text(), QStringLiteral("s1"));
    }
};

// QTEST_MAIN sets up a widget application, which the program's windows need; the moc file included
// after it holds the code for the class's Q_OBJECT.
QTEST_MAIN(SaveSessionTest)
#include "tst_savesession.moc"
