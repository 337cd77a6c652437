// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a session: the start screen's lighting words, the name window with the session
// reset, and the options window.
#include "app/Unit1.h"
#include "app/Unit5.h"
#include "game/Symbols.h"
#include "game/Unit2.h"
#include "platform/Application.h"
#include "platform/Launcher.h"
#include "session/SessionLog.h"
#include "session/Unit11.h"
#include "session/Unit6.h"
#include "support/GameDriver.h"
#include "support/Player.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <memory>

namespace {

// Start-screen controls, by the name the player knows them.
QWidget *startControl(const QString &name)
{
    // Image2 and Image6 are a pair: the pointer over the first brings up the second, which then
    // takes the press.
    if (name == u"Test & Train")
        return Form1->Image2;
    if (name == u"About")
        return Form1->Image3;
    if (name == u"Exit")
        return Form1->Image5;
    if (name == u"lit Test & Train")
        return Form1->Image6;
    // A name not listed here yields null, and startScreenPoint dereferences the result unchecked,
    // so each place in a test's path must be known to one of these two functions.
    return nullptr;
}

// A point of the start screen in window coordinates that only one thing covers.
QPoint startScreenPoint(const QString &where)
{
    if (where == u"background")
        return { 60, 300 };
    if (where == u"panel border")
        return { 5, 150 };
    if (where == u"glow left of Test & Train")
        return { 180, 140 };
    // The centre is taken in the control's own coordinates and mapped to Form1, because the mouse
    // moves are sent to Form1's window handle.
    return startControl(where)->mapTo(Form1, startControl(where)->rect().center());
}

// Lists the lit words in a fixed order, whatever order the mouse met them in, so expected lists
// must be written as Test & Train, About, Exit. It asks isHidden() rather than isVisible(), which
// gives each image's own state even while the window itself is not shown.
QStringList litWords()
{
    QStringList lit;
    if (!Form1->Image6->isHidden())
        lit << QStringLiteral("Test & Train");
    if (!Form1->Image8->isHidden())
        lit << QStringLiteral("About");
    if (!Form1->Image9->isHidden())
        lit << QStringLiteral("Exit");
    return lit;
}

} // namespace

// Each test, and each data row of a test, gets its own program: init builds it and cleanup takes
// it down, so no session, window or counter carries over from one row to the next.
class SessionFlowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startupBoxes().isEmpty());
    }
    // Resetting here ends the old program before init builds the next one. Without it, make_unique
    // would construct the new fixture while the old one still existed, since the assignment
    // destroys the old one last.
    void cleanup() { m_program.reset(); }

    void wordsLightUnderTheMouse_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("Test & Train")
                << QStringList{ "Test & Train" } << QStringList{ "Test & Train" };
        QTest::newRow("About") << QStringList{ "About" } << QStringList{ "About" };
        QTest::newRow("Exit") << QStringList{ "Exit" } << QStringList{ "Exit" };
        // The second point lies beside the word, not on it, so the row fails if leaving the word's
        // own area is enough to put it out.
        QTest::newRow("stays lit over its glow")
                << QStringList{ "Test & Train", "glow left of Test & Train" }
                << QStringList{ "Test & Train" };
        QTest::newRow("stays lit over the panel border")
                << QStringList{ "Exit", "panel border" } << QStringList{ "Exit" };
        // Moving from one word to another does not put the first out; only the background does, as
        // the next row shows.
        QTest::newRow("lit words add up")
                << QStringList{ "About", "Exit" } << QStringList{ "About", "Exit" };
        QTest::newRow("background puts all out")
                << QStringList{ "Test & Train", "About", "Exit", "background" } << QStringList{};
    }

    void wordsLightUnderTheMouse()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, lit);
        Form1->Show();
        // The moves below go to the native window, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(litWords(), QStringList{});
        // Only the state after the last move is compared; the places before it are there to build
        // that state up.
        for (const QString &where : path)
            QTest::mouseMove(Form1->windowHandle(), startScreenPoint(where));
        QCOMPARE(litWords(), lit);
    }

    void testAndTrainOpensGameAndNameWindow_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
    }

    void testAndTrainOpensGameAndNameWindow()
    {
        QFETCH(Qt::MouseButton, button);
        Form1->Show();
        // Image6 shows only once the mouse is over Image2, so the hover has to come before the
        // press.
        moveMouseOver(Form1->Image2);
        pressOn(Form1->Image6, button);
        QVERIFY(Form2->isVisible());
        QVERIFY(Form6->isVisible());
        QVERIFY(Form1->isHidden());
        // The lit image is put out by the press, so the start screen comes back unlit when it is
        // next shown.
        QVERIFY(Form1->Image6->isHidden());
    }

    void playerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("empty, Enter") << QString() << true << false;
        QTest::newRow("plain, Enter") << QStringLiteral("Anna") << true << true;
        // Only an empty name is refused. Blanks are neither trimmed nor counted as empty, and the
        // name must reach the caption unchanged at any length.
        QTest::newRow("blanks only") << QStringLiteral("   ") << false << true;
        QTest::newRow("very long") << QString(400, u'W') << false << true;
        QTest::newRow("non-ASCII") << QString::fromUtf8("Åse Łukasz 李 🃏") << false << true;
    }

    // Every accepted name starts a clean session from a played one; a refused name
    // changes nothing.
    void playerNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, byEnter);
        QFETCH(bool, accepted);
        // A session in progress: a spread revealed, the next one half guessed.
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        // Moves on to spread 2, so that a refused name can be seen to keep the spread number and
        // an accepted one to set it back to 1.
        clickOn(Form2->Button5);
        guessCard(1, 4);
        const QByteArray logBefore = fileBytes(SessionLog::kFileName);
        // With an empty log, the later check that an accepted name clears it would prove nothing.
        QVERIFY(!logBefore.isEmpty());

        Form6->Show();
        // The field may still hold the earlier name; unless it is cleared, the empty rows would
        // submit that name instead.
        Form6->Edit1->selectAll();
        QTest::keyClick(Form6->Edit1, Qt::Key_Delete);
        typeInto(Form6->Edit1, name);
        // The boxes are collected while the name is submitted: a refusal gives exactly one, an
        // accepted name none.
        const QList<SeenBox> boxes = answerMessageBoxes(
                [byEnter] { byEnter ? pressEnterIn(Form6->Edit1) : clickOn(Form6->Button1); });

        if (!accepted) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].text, QStringLiteral("Please enter your name."));
            QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
            QVERIFY(Form6->isVisible());
            QCOMPARE(Form2->Label23->caption(), QStringLiteral("Bo"));
            QCOMPARE(Form2->Label7->caption(), QStringLiteral("2"));
            // Two hits in five cards, from the spread revealed before the name was refused.
            QCOMPARE(Form2->Label17->caption(), QStringLiteral("40 %"));
            QCOMPARE(GameDriver::guessCaptions().first(), QStringLiteral("Star"));
            QCOMPARE(fileBytes(SessionLog::kFileName), logBefore);
            return;
        }
        QVERIFY(boxes.isEmpty());
        QVERIFY(Form6->isHidden());
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->Label23->caption(), name);
        QCOMPARE(fileBytes(SessionLog::kFileName), QByteArray(""));
        QCOMPARE(Form2->Label7->caption(), QStringLiteral("1"));
        QCOMPARE(Form1->SpreadNo, 1);
        QCOMPARE(Form2->Label16->caption(), QStringLiteral("0 %"));
        QCOMPARE(Form2->Label17->caption(), QStringLiteral("0 %"));
        QCOMPARE(GameDriver::guessCaptions(), QStringList(5, Symbols::kNoGuess));
        QVERIFY(GameDriver::showsBacks());
        // The totals are checked apart from the captions, because a caption could read 0 % while
        // old hits still counted towards the next reveal.
        QCOMPARE(Form2->HitsTotal, 0);
        QCOMPARE(Form2->CardsTotal, 0);
        QCOMPARE(Form1->OverallPercent, 0);
        // Button3 on and Button5 off is the state before a reveal; revealing a spread swaps them.
        QVERIFY(Form2->Button3->isEnabled());
        QVERIFY(!Form2->Button5->isEnabled());
    }

    void okEnablesRevealAfterARevealedSpread()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(5); }).isEmpty());
        QVERIFY(!Form2->Button3->isEnabled());
        Form6->Show();
        // Nothing is typed, so this relies on the field still holding a name; an empty one would
        // be refused.
        clickOn(Form6->Button1);
        QVERIFY(Form2->Button3->isEnabled());
        QVERIFY(!Form2->Button5->isEnabled());
        // The first reveal of the new session counts its own cards only.
        QVERIFY(answerMessageBoxes([] { playSpread(1); }).isEmpty());
        // One hit in five cards is 20 %. Had the five hits of the earlier spread been carried
        // over, six in ten would give 60 %.
        QCOMPARE(Form2->Label17->caption(), QStringLiteral("20 %"));
        QCOMPARE(fileBytes(SessionLog::kFileName), QByteArray("1 Score: 20 %\r\n"));
    }

    void cancleReturnsToTheStartScreen()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(3); }).isEmpty());
        const QByteArray logBefore = fileBytes(SessionLog::kFileName);
        // The name window is reached through the start screen again, as a player would, with a
        // scored session still behind it.
        Form1->Show();
        moveMouseOver(Form1->Image2);
        pressOn(Form1->Image6);
        clickOn(Form6->Button2);

        QVERIFY(Form6->isHidden());
        QVERIFY(Form2->isHidden());
        QVERIFY(Form1->isVisible());
        QVERIFY(Form1->Image6->isHidden());
        // The totals are cleared at once although no new session starts, so they no longer agree
        // with the 60 % still on display.
        QCOMPARE(Form2->HitsTotal, 0);
        QCOMPARE(Form2->CardsTotal, 0);
        QCOMPARE(Form1->OverallPercent, 0);
        // The captions and the log wait for the next Ok.
        QCOMPARE(Form2->Label23->caption(), QStringLiteral("Bo"));
        QCOMPARE(Form2->Label17->caption(), QStringLiteral("60 %"));
        QCOMPARE(fileBytes(SessionLog::kFileName), logBefore);
    }

    void newSessionAsksToSave()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        // Pins the state after a reveal, so that the enabled button further down is known to come
        // from Form5's Button5.
        QVERIFY(!Form2->Button3->isEnabled());
        clickOn(Form2->Button6);
        QVERIFY(Form5->isVisible());
        clickOn(Form5->Button5);

        QVERIFY(Form5->isHidden());
        QVERIFY(Form11->isVisible());
        QVERIFY(Form2->isVisible());
        // The flag is set while Form11 is open; leaving the options through Button4 keeps it at 0.
        QCOMPARE(Form5->NewSessionPending, 1);
        QVERIFY(Form2->Button3->isEnabled());
        QVERIFY(!Form2->Button5->isEnabled());
        // Nothing is reset before the player answers.
        QCOMPARE(Form2->Label17->caption(), QStringLiteral("40 %"));
        QCOMPARE(Form2->Label23->caption(), QStringLiteral("Bo"));
    }

    void minimizeHidesTheProgramBehindItsButton()
    {
        startSessionAs(QStringLiteral("Bo"));
        clickOn(Form2->Button6);
        clickOn(Form5->Button2);
        QVERIFY(Form5->isHidden());
        QVERIFY(Form2->isMinimized());
    }

    void helpOpensQuickHelpAndStays()
    {
        startSessionAs(QStringLiteral("Bo"));
        clickOn(Form2->Button6);
        clickOn(Form5->Button1);
        QVERIFY(Form5->isVisible());
        const QStringList arguments = Launcher::lastLaunch().arguments;
        QCOMPARE(arguments.size(), 1);
        // Name and folder are compared separately through QFileInfo, which resolves a relative
        // path against the current folder, so either form of path passes.
        QCOMPARE(QFileInfo(arguments[0]).fileName(), QStringLiteral("QuickHelp.txt"));
        QCOMPARE(QFileInfo(arguments[0]).absolutePath(), QDir::currentPath());
    }

    void cancleClosesOptionsOnly()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        clickOn(Form2->Button6);
        clickOn(Form5->Button4);
        QVERIFY(Form5->isHidden());
        QVERIFY(Form11->isHidden());
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form5->NewSessionPending, 0);
        // The buttons stay as the reveal left them, unlike in newSessionAsksToSave, where they
        // have already swapped.
        QVERIFY(!Form2->Button3->isEnabled());
        QVERIFY(Form2->Button5->isEnabled());
    }
};

// The tests use widgets, so the main function has to create a QApplication, which QTEST_MAIN does
// when Qt Widgets is in use.
QTEST_MAIN(SessionFlowTest)
#include "tst_sessionflow.moc"
