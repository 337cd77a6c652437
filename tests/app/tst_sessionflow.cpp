// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a session: the start screen's lighting words, the name window with the session
// reset, and the options window.
#include "game/Symbols.h"
#include "platform/runtime/ProgramTitle.h"
#include "session/Session.h"
#include "support/GameDriver.h"
#include "support/Player.h"
#include "support/ProgramWindows.h"

#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Start-screen controls, by the name the player knows them.
QWidget *startControl(const QString &name)
{
    // Plain names give the unlit pictures and "lit Test & Train" the lit twin. An unknown name
    // gives a null pointer, which startScreenPoint would then use, so the data rows must spell the
    // names as here.
    if (name == u"Test & Train")
        return picture(startScreen(), "testTrainWord");
    if (name == u"About")
        return picture(startScreen(), "aboutWord");
    if (name == u"Exit")
        return picture(startScreen(), "exitWord");
    if (name == u"lit Test & Train")
        return picture(startScreen(), "testTrainLit");
    return nullptr;
}

// A point of the start screen in window coordinates that only one thing covers.
QPoint startScreenPoint(const QString &where)
{
    // These three points are tied to the start screen's layout and have to move with it. Any other
    // name means the middle of that control.
    if (where == u"background")
        return { 60, 300 };
    if (where == u"panel border")
        return { 5, 150 };
    if (where == u"glow left of Test & Train")
        return { 180, 140 };
    return startControl(where)->mapTo(&startScreen(), startControl(where)->rect().center());
}

// Runs `onEvent` when `watched` receives an event of `type`, as long as the spy lives.
class EventSpy : public QObject
{
public:
    // The spy doesn't own the watched object. Qt drops the filter when the spy is destroyed, so
    // everything the callback captures by reference must outlive the spy.
    EventSpy(QObject *watched, QEvent::Type type, std::function<void()> onEvent)
        : m_type(type), m_onEvent(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    // The callback runs before the watched object handles the event. Returning false lets the
    // event carry on, so watching changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_onEvent();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_onEvent;
};

} // namespace

class SessionFlowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;

private slots:
    // Builds a new program for each test function and each data row. A box at startup fails the
    // test here, before it can get in the way of clicks.
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startupBoxes().isEmpty());
    }
    void cleanup() { m_program.reset(); }

    // The path lists the points the mouse visits in order, and the second column the words that
    // must be lit after the last one.
    void wordsLightUnderTheMouse_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("lit");
        // clang-format off
        QTest::newRow("Test & Train")                     << QStringList{ "Test & Train" }         << QStringList{ "Test & Train" };
        QTest::newRow("About")                            << QStringList{ "About" }                << QStringList{ "About" };
        QTest::newRow("Exit")                             << QStringList{ "Exit" }                 << QStringList{ "Exit" };
        QTest::newRow("stays lit over its glow")          << QStringList{ "Test & Train", "glow left of Test & Train" }
                                                                                                   << QStringList{ "Test & Train" };
        QTest::newRow("stays lit over the panel border")  << QStringList{ "Exit", "panel border" } << QStringList{ "Exit" };
        // Moving from one word to another doesn't put the first out; in these rows only the
        // background does.
        QTest::newRow("lit words add up")                 << QStringList{ "About", "Exit" }        << QStringList{ "About", "Exit" };
        QTest::newRow("background puts all out")          << QStringList{ "Test & Train", "About", "Exit", "background" }
                                                                                                   << QStringList{};
        // clang-format on
    }

    void wordsLightUnderTheMouse()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, lit);
        startScreen().showInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&startScreen()));
        // Nothing may be lit before the first move, otherwise the final check could pass without
        // the mouse having done anything.
        QCOMPARE(litStartWords(), QStringList{});
        // The moves go to the window, so Qt works out which picture lies under the pointer. That
        // matters once a lit twin has appeared over its word.
        for (const QString &where : path)
            QTest::mouseMove(startScreen().windowHandle(), startScreenPoint(where));
        QCOMPARE(litStartWords(), lit);
    }

    void testAndTrainOpensGameAndNameWindow_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        // clang-format off
        QTest::newRow("left button")   << Qt::LeftButton;
        QTest::newRow("right button")  << Qt::RightButton;
        // clang-format on
    }

    // The mouse passes over the unlit word first, which brings up the lit twin that takes the
    // press. Left and right button must have the same effect.
    void testAndTrainOpensGameAndNameWindow()
    {
        QFETCH(Qt::MouseButton, button);
        startScreen().showInFront();
        moveMouseOver(picture(startScreen(), "testTrainWord"));
        pressOn(picture(startScreen(), "testTrainLit"), button);
        QVERIFY(gameWindow().isVisible());
        QVERIFY(nameWindow().isVisible());
        QVERIFY(startScreen().isHidden());
        // The lit word is put out on leaving, so that the start screen comes back dark.
        QVERIFY(picture(startScreen(), "testTrainLit")->isHidden());
    }

    // Only an empty name is refused. Three blanks are accepted and, like a name of 400 letters,
    // must reach the game window unchanged.
    void playerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("empty")         << QString()                             << false << false;
        QTest::newRow("empty, Enter")  << QString()                             << true  << false;
        QTest::newRow("plain, Enter")  << QStringLiteral("Anna")                << true  << true;
        QTest::newRow("blanks only")   << QStringLiteral("   ")                 << false << true;
        QTest::newRow("very long")     << QString(400, u'W')                    << false << true;
        QTest::newRow("non-ASCII")     << QString::fromUtf8("Åse Łukasz 李 🃏") << false << true;
        // clang-format on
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
        // Two hits in five cards give the 40 % that the refused rows look for later. The new
        // spread then raises the number to 2, and the guess on card 1 is a star.
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        clickOn(button(gameWindow(), "newSpreadButton"));
        guessCard(1, 4);
        const QByteArray logBefore = fileBytes(logFile());
        // An empty log here would make the later check that a refused name leaves it alone
        // meaningless.
        QVERIFY(!logBefore.isEmpty());

        nameWindow().showInFront();
        // The name box may still hold the earlier name, so it is cleared first. In the rows with
        // an empty name nothing is typed afterwards, and the box stays empty.
        edit(nameWindow(), "nameEdit")->selectAll();
        QTest::keyClick(edit(nameWindow(), "nameEdit"), Qt::Key_Delete);
        typeInto(edit(nameWindow(), "nameEdit"), name);
        const QList<SeenBox> boxes = answerMessageBoxes([byEnter] {
            byEnter ? pressEnterIn(edit(nameWindow(), "nameEdit"))
                    : clickOn(button(nameWindow(), "okButton"));
        });

        // After a refusal the name window stays open and the old session is intact: name, spread
        // number, score, guess and log. The checks further down are for accepted names, hence the
        // return.
        if (!accepted) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].text, QStringLiteral("Please enter your name."));
            QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
            QVERIFY(nameWindow().isVisible());
            QCOMPARE(label(gameWindow(), "playerNameLabel")->caption(), QStringLiteral("Bo"));
            QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("2"));
            QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("40 %"));
            QCOMPARE(GameDriver::guessCaptions().first(), QStringLiteral("Star"));
            QCOMPARE(fileBytes(logFile()), logBefore);
            return;
        }
        QVERIFY(boxes.isEmpty());
        QVERIFY(nameWindow().isHidden());
        QVERIFY(gameWindow().isVisible());
        QCOMPARE(label(gameWindow(), "playerNameLabel")->caption(), name);
        QCOMPARE(fileBytes(logFile()), QByteArray(""));
        QCOMPARE(label(gameWindow(), "spreadNumberLabel")->caption(), QStringLiteral("1"));
        // The number is checked in the game as well as in its caption, since one could be reset
        // without the other.
        QCOMPARE(game().rawSpreadNumber(), 1);
        QCOMPARE(label(gameWindow(), "spreadScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("0 %"));
        QCOMPARE(GameDriver::guessCaptions(), QStringList(5, Symbols::kNoGuess));
        QVERIFY(GameDriver::showsBacks());
        // The totals behind the score must be cleared too. Leftover hits and cards would show up
        // only in the score of the next reveal.
        QCOMPARE(game().hitsTotal(), 0);
        QCOMPARE(game().cardsTotal(), 0);
        QCOMPARE(game().overallPercent(), 0);
        // A new session waits for a reveal, so only that button is enabled; the next spread
        // becomes available after it.
        QVERIFY(button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabled());
    }

    // A revealed spread leaves "Reveal" disabled, so a new session started from that state has to
    // switch it back on or the player would be stuck.
    void okEnablesRevealAfterARevealedSpread()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(5); }).isEmpty());
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabled());
        nameWindow().showInFront();
        clickOn(button(nameWindow(), "okButton"));
        QVERIFY(button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabled());
        // The first reveal of the new session counts its own cards only.
        QVERIFY(answerMessageBoxes([] { playSpread(1); }).isEmpty());
        // One hit in five cards is 20 %. If the five hits of the old session still counted, it
        // would be 6 of 10, or 60 %.
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("20 %"));
        // The log holds a single line, numbered from 1 again and ended by a carriage return and a
        // line feed.
        QCOMPARE(fileBytes(logFile()), QByteArray("1 Score: 20 %\r\n"));
    }

    // "Ok" shows the name first, then closes the window, then empties the log and resets.
    void okNamesThePlayerBeforeTheWindowCloses()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        const QByteArray logBefore = fileBytes(logFile());
        nameWindow().showInFront();
        edit(nameWindow(), "nameEdit")->setText(QStringLiteral("Cy"));
        // The optionals tell a window that was never hidden, which leaves them empty, from one
        // that closed while the name or the log was empty.
        std::optional<QString> nameAtClose;
        std::optional<QByteArray> logAtClose;
        // The lambda takes its snapshot while the window is closing, in the middle of the button's
        // handler. Comparing it with the state after the click shows which steps came before the
        // close and which after.
        EventSpy onHide(&nameWindow(), QEvent::Hide, [&] {
            nameAtClose = label(gameWindow(), "playerNameLabel")->caption();
            logAtClose = fileBytes(logFile());
        });
        clickOn(button(nameWindow(), "okButton"));
        QCOMPARE(nameAtClose, QStringLiteral("Cy"));
        // The log is still the old one at the close and empty only after the click returns.
        QCOMPARE(logAtClose, logBefore);
        QCOMPARE(fileBytes(logFile()), QByteArray(""));
    }

    // Goes back to the start screen from a played session, enters the game again and cancels the
    // name window. Three hits in five cards account for the 60 % seen at the end.
    void cancleReturnsToTheStartScreen()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(3); }).isEmpty());
        const QByteArray logBefore = fileBytes(logFile());
        startScreen().showInFront();
        moveMouseOver(picture(startScreen(), "testTrainWord"));
        pressOn(picture(startScreen(), "testTrainLit"));
        clickOn(button(nameWindow(), "cancelButton"));

        QVERIFY(nameWindow().isHidden());
        QVERIFY(gameWindow().isHidden());
        QVERIFY(startScreen().isVisible());
        QVERIFY(picture(startScreen(), "testTrainLit")->isHidden());
        // The totals are already zero although the caption still shows 60 %. The check comes after
        // both the press and "Cancle", so it doesn't tell which of them cleared the totals.
        QCOMPARE(game().hitsTotal(), 0);
        QCOMPARE(game().cardsTotal(), 0);
        // The captions and the log wait for the next Ok.
        QCOMPARE(label(gameWindow(), "playerNameLabel")->caption(), QStringLiteral("Bo"));
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("60 %"));
        QCOMPARE(fileBytes(logFile()), logBefore);
    }

    // "New session" only asks the question; it records that the name window comes next and leaves
    // the score and the name as they are.
    void newSessionAsksToSave()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabled());
        clickOn(button(gameWindow(), "optionsButton"));
        QVERIFY(optionsWindow().isVisible());
        clickOn(button(optionsWindow(), "newSessionButton"));

        QVERIFY(optionsWindow().isHidden());
        QVERIFY(saveQuestion().isVisible());
        QVERIFY(gameWindow().isVisible());
        QVERIFY(windows().afterSession() == Program::AfterSession::NameWindow);
        // The buttons, unlike the captions, switch to the state of a new spread at once, while the
        // question is still open.
        QVERIFY(button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(!button(gameWindow(), "newSpreadButton")->isEnabled());
        // Nothing is reset before the player answers.
        QCOMPARE(label(gameWindow(), "overallScoreLabel")->caption(), QStringLiteral("40 %"));
        QCOMPARE(label(gameWindow(), "playerNameLabel")->caption(), QStringLiteral("Bo"));
    }

    void minimizeHidesTheProgramBehindItsButton()
    {
        startSessionAs(QStringLiteral("Bo"));
        clickOn(button(gameWindow(), "optionsButton"));
        clickOn(button(optionsWindow(), "minimizeButton"));
        QVERIFY(optionsWindow().isHidden());
        QVERIFY(gameWindow().isMinimized());
    }

    void helpOpensQuickHelpAndStays()
    {
        startSessionAs(QStringLiteral("Bo"));
        clickOn(button(gameWindow(), "optionsButton"));
        clickOn(button(optionsWindow(), "helpButton"));
        QVERIFY(optionsWindow().isVisible());
        // The launcher keeps its last launch, so the test can read which file was opened. The path
        // must be absolute and lie in the current directory, so the result depends on where the
        // program runs.
        const QStringList arguments = services().launcher.lastLaunch().arguments;
        QCOMPARE(arguments.size(), 1);
        QCOMPARE(QFileInfo(arguments[0]).fileName(), QStringLiteral("QuickHelp.txt"));
        QCOMPARE(QFileInfo(arguments[0]).absolutePath(), QDir::currentPath());
    }

    void cancleClosesOptionsOnly()
    {
        startSessionAs(QStringLiteral("Bo"));
        QVERIFY(answerMessageBoxes([] { playSpread(2); }).isEmpty());
        clickOn(button(gameWindow(), "optionsButton"));
        clickOn(button(optionsWindow(), "cancelButton"));
        QVERIFY(optionsWindow().isHidden());
        QVERIFY(saveQuestion().isHidden());
        QVERIFY(gameWindow().isVisible());
        // The next step stays the start screen, whereas "New session" would have set it to the
        // name window.
        QVERIFY(windows().afterSession() == Program::AfterSession::StartScreen);
        // Both buttons are as the reveal left them, so the player can carry on with the next
        // spread.
        QVERIFY(!button(gameWindow(), "revealButton")->isEnabled());
        QVERIFY(button(gameWindow(), "newSpreadButton")->isEnabled());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header. Without it the program would not link.
QTEST_MAIN(SessionFlowTest)
#include "tst_sessionflow.moc"
