// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows (the start screen at start-up, the others when first shown), window
// operations, and how failures reach the player.
#include "platform/runtime/ProgramTitle.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/MessageBox.h"
#include "platform/runtime/PlatformError.h"
#include "support/ProgramWindows.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <stdexcept>

namespace {

// Each value picks one throw in FailingWindow::Button1Click, and everyFailureOfAHandlerIsReported
// carries it through its table as an int. A new value needs a case there and a row in the table:
// without a case the handler would run to its end and throw nothing.
enum class Failure { Platform, Standard, Textless, Unknown };

// A window whose button's handler fails in the given way halfway through.
class FailingWindow : public QWidget
{
public:
    explicit FailingWindow(Failure failure) : m_failure(failure)
    {
        // The handler throws, so it is connected through the guard and not with a plain connect:
        // an exception must not travel through Qt's signal emission.
        connectGuarded(button, &QPushButton::clicked, this, &FailingWindow::Button1Click);
    }
    // Member initialisers run before the constructor's body, so the button exists when it is
    // connected. The window is its parent and deletes it.
    QPushButton *button = new QPushButton(this);
    // Read together with finished: true here and false there places the failure between the two
    // assignments.
    bool started = false;
    bool finished = false;

private:
    void Button1Click()
    {
        started = true;
        switch (m_failure) {
        case Failure::Platform:
            throw PlatformError(QStringLiteral("File access denied"));
        case Failure::Standard:
            throw std::runtime_error("Disk on fire");
        // what() gives an empty text here, so the report has to fall back on the "Unknown error."
        // that the int below also gets.
        case Failure::Textless:
            throw std::runtime_error("");
        case Failure::Unknown:
            // An int has no exception class as its base, so only a catch-all handler can take it.
            throw 42;
        }
        finished = true;
    }

    Failure m_failure;
};

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. Tests of the windows build a ProgramFixture of their own
// and reach the windows through free functions such as startScreen(). Tests of failures hand their
// code to answerMessageBoxes, which returns the boxes seen, in order. Only questionBoxes answers
// its box itself, as it must choose the button or key.
class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the windows of every test are built with the look
    // already installed.
    void initTestCase() { installProgramLook(); }

    void windowSet_data()
    {
        // The position in the windowOf array of windowSet(), so rows and lambdas must stay in
        // step. Index 0 also stands for the main window.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("border"); // 0 none, 1 dialog, 2 sizeable
        QTest::addColumn<QSize>("clientSize");
        // clang-format off
        QTest::newRow("start screen")     << 0 << "Clairdeck 1.0"       << 0 << QSize(515, 356);
        QTest::newRow("game window")      << 1 << "Clairdeck 1.0..."    << 0 << QSize(804, 585);
        QTest::newRow("options")          << 2 << "Options"             << 1 << QSize(161, 158);
        QTest::newRow("name")             << 3 << "Name"                << 1 << QSize(275, 132);
        QTest::newRow("about")            << 4 << "About..."            << 2 << QSize(370, 286);
        QTest::newRow("order form")       << 5 << "Order Clairdeck 1.0" << 2 << QSize(461, 425);
        QTest::newRow("printing notice")  << 6 << "Form10"              << 0 << QSize(163, 94);
        QTest::newRow("save question")    << 7 << "Save session?"       << 0 << QSize(306, 158);
        QTest::newRow("session name")     << 8 << "Save session..."     << 1 << QSize(230, 109);
        // clang-format on
    }

    // Only the start screen exists at start; every other window is built hidden when first
    // asked for, and the start screen stays the main window.
    void windowSet()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, border);
        QFETCH(QSize, clientSize);
        ProgramFixture program;
        // Checked before any other window is asked for, because asking is what builds one.
        QCOMPARE(windows().builtWindows(), QList<ProgramWindow *>{ &startScreen() });
        // Lambdas put off the building: row 4 calls aboutWindow() and none of the others. The
        // written return type matters, since a deduced one would drop the reference and try to
        // copy a widget.
        const std::function<ProgramWindow &()> windowOf[] = {
            []() -> ProgramWindow & { return startScreen(); },
            []() -> ProgramWindow & { return gameWindow(); },
            []() -> ProgramWindow & { return optionsWindow(); },
            []() -> ProgramWindow & { return nameWindow(); },
            []() -> ProgramWindow & { return aboutWindow(); },
            []() -> ProgramWindow & { return orderForm(); },
            []() -> ProgramWindow & { return printingNotice(); },
            []() -> ProgramWindow & { return saveQuestion(); },
            []() -> ProgramWindow & { return saveSessionWindow(); },
        };
        ProgramWindow *window = &windowOf[index]();
        QCOMPARE(windows().builtWindows().contains(window), true);
        QCOMPARE(windows().mainWindow(), &startScreen());
        // Holds in both directions: row 0 must be the main window, and rows 1 to 8 must not be.
        QCOMPARE(windows().mainWindow() == window, index == 0);
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->isHidden());
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(bool(flags & Qt::FramelessWindowHint), border == 0);
        if (border == 1) {
            QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
            // Equal minimum and maximum sizes are what keep the player from resizing a dialog.
            QCOMPARE(window->minimumSize(), window->maximumSize());
        }
        if (border == 2)
            QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QCOMPARE(window->size(), clientSize);
    }

    void centredOnFirstShowOnly()
    {
        ProgramFixture program;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        optionsWindow().showInFront();
        // 161 by 158 is the options window's size in windowSet_data(), so both must change
        // together. On a 1920 by 1080 screen this gives (879, 461), the division dropping the half
        // pixel.
        QCOMPARE(optionsWindow().pos(),
                 QPoint((screen.width() - 161) / 2, (screen.height() - 158) / 2));
        // A place that centring would not give on an ordinary screen, so the second show reveals
        // whether the position was kept.
        optionsWindow().move(10, 20);
        optionsWindow().close();
        QVERIFY(optionsWindow().isHidden());
        optionsWindow().showInFront();
        QCOMPARE(optionsWindow().pos(), QPoint(10, 20));
        optionsWindow().showInFront(); // already visible: only brought to the front
        QVERIFY(optionsWindow().isVisible());
    }

    void closingTheMainWindowEndsTheProgram()
    {
        ProgramFixture program;
        startScreen().showInFront();
        gameWindow().showInFront();
        startScreen().hide(); // a hidden start screen does not end the program
        QVERIFY(gameWindow().isVisible());
        optionsWindow().showInFront();
        optionsWindow().close(); // other windows only hide
        QVERIFY(optionsWindow().isHidden());
        // exec() blocks, so the close is queued first and happens once the event loop runs. If
        // closing the start screen did not end the loop, exec() would not return.
        QTimer::singleShot(0, [] { startScreen().close(); });
        QCOMPARE(QApplication::exec(), 0);
        // The game window was still open when the start screen closed, so it must have been hidden
        // along with it.
        for (ProgramWindow *window : windows().builtWindows())
            QVERIFY(window->isHidden());
    }

    void messageBoxes()
    {
        const auto boxes = answerMessageBoxes([] {
            showMessage(QStringLiteral("Please enter your name."));
            // The thrown text has no full stop and the box shows one: "I/O error 28" becomes "I/O
            // error 28.".
            runGuarded([] { throw PlatformError(QStringLiteral("I/O error 28")); });
            runGuarded([] { throw PlatformError(QStringLiteral("Division by zero")); });
        });
        // A failed QCOMPARE leaves the test, so the indexing below is reached only with three
        // boxes.
        QCOMPARE(boxes.size(), 3);
        for (const SeenBox &box : boxes)
            QCOMPARE(box.title, programTitle());
        QCOMPARE(boxes[0].text, QStringLiteral("Please enter your name."));
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes[1].text, QStringLiteral("I/O error 28."));
        QCOMPARE(boxes[1].icon, QMessageBox::Critical);
        QCOMPARE(boxes[2].text, QStringLiteral("Division by zero."));
    }

    // A question names its two buttons by what they do; Enter and Escape choose the second,
    // which changes nothing.
    void questionBoxes_data()
    {
        // "Return" and "Escape" are sent as keys. Any other answer must equal a button text given
        // to askQuestion exactly, or nothing closes the box and the test hangs.
        QTest::addColumn<QString>("answer"); // a button's text, or a key
        QTest::addColumn<bool>("yes");
        // clang-format off
        QTest::newRow("first button")  << "Yes, start here" << true;
        QTest::newRow("second button") << "No, quit"        << false;
        QTest::newRow("Enter")         << "Return"          << false;
        QTest::newRow("Escape")        << "Escape"          << false;
        // clang-format on
    }

    void questionBoxes()
    {
        QFETCH(QString, answer);
        QFETCH(bool, yes);
        QString title;
        QStringList buttons;
        QTimer poll;
        poll.setInterval(5);
        // askQuestion waits for its answer, so the box is read and answered from a timer that
        // fires while it waits.
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The first ticks may come before the box is on screen; the next one tries again.
            if (!box || !box->isVisible())
                return;
            // Stopped before answering, so that no later tick adds the button texts a second time.
            poll.stop();
            title = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            if (answer == QLatin1String("Return") || answer == QLatin1String("Escape")) {
                // The key goes to the box and not to a button, so the box's own default and escape
                // choices are tested.
                QTest::keyClick(
                        box, answer == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer)
                    button->click();
        });
        poll.start();
        const bool answered =
                askQuestion(QStringLiteral("Has Clairdeck ended on that computer?"),
                            QStringLiteral("Yes, start here"), QStringLiteral("No, quit"));
        QCOMPARE(answered, yes);
        QCOMPARE(title, programTitle());
        // The order of the buttons can depend on the platform's layout; sorted, "No, quit" comes
        // first everywhere.
        buttons.sort();
        QCOMPARE(buttons,
                 QStringList({ QStringLiteral("No, quit"), QStringLiteral("Yes, start here") }));
    }

    void handlerStopsAtTheFailureAndTheProgramCarriesOn()
    {
        QStringList done;
        const auto boxes = answerMessageBoxes([&done] {
            runGuarded([&done] {
                done << QStringLiteral("before");
                throw PlatformError(QStringLiteral("File not found"));
                done << QStringLiteral("after");
            });
            // Reached only if the guard before it swallows the exception. It adds no box, hence
            // the single one expected below.
            runGuarded([&done] { done << QStringLiteral("next handler"); });
        });
        QCOMPARE(done, QStringList({ QStringLiteral("before"), QStringLiteral("next handler") }));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("File not found."));
    }

    void everyFailureOfAHandlerIsReported_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("report");
        // clang-format off
        QTest::newRow("platform error")          << int(Failure::Platform) << "File access denied.";
        QTest::newRow("standard exception")      << int(Failure::Standard) << "Disk on fire.";
        QTest::newRow("exception without text")  << int(Failure::Textless) << "Unknown error.";
        QTest::newRow("unknown exception")       << int(Failure::Unknown)  << "Unknown error.";
        // clang-format on
    }

    void everyFailureOfAHandlerIsReported()
    {
        QFETCH(int, failure);
        QFETCH(QString, report);
        FailingWindow window(static_cast<Failure>(failure));
        // click() emits the signal at once, even on a window never shown, so the handler fails
        // while the boxes are being answered.
        const auto boxes = answerMessageBoxes([&window] { window.button->click(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, report);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(window.started && !window.finished);
    }

    void hints()
    {
        ProgramFixture program;
        // The duration is set on each widget, whereas the delay below comes from the application's
        // style.
        QCOMPARE(button(gameWindow(), "revealButton")->toolTipDuration(), kHintDurationMs);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), kHintDelayMs);
    }

    void startUpWithoutWriteAccess()
    {
        TemporaryWorkingDirectory outer;
        // Made by its relative name inside the temporary working directory, which must therefore
        // exist first. The immutable flag stops even root, whom plain permission bits would not.
        ImmutableFolder locked(QStringLiteral("locked"));
        if (!locked.ok())
            QSKIP("chattr +i is not permitted here");
        TestServices services;
        // Declared outside the lambda so that the program can be examined afterwards, and after
        // the services so that it is destroyed before them.
        std::unique_ptr<Program> program;
        const auto boxes = answerMessageBoxes([&] {
            program = std::make_unique<Program>(
                    services.services(),
                    SessionFiles{ outer.path() + QStringLiteral("/locked"),
                                  QStringLiteral("mid.cdk") });
        });
        // The lock is needed only while the constructor runs, and comes off before a failing check
        // can leave the test.
        locked.release();

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("File access denied."));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // The rest of the start-up was skipped: nothing dealt, "New spread" still on.
        QVERIFY(program->game().newSpreadEnabled());
        QCOMPARE(program->game().rawSpreadNumber(), 0);
        QVERIFY(program->startScreen().isHidden());
        // The failed start-up must leave a program whose start screen can still be shown.
        program->startScreen().showInFront();
        QVERIFY(program->startScreen().isVisible());
    }
};

// Creates the application object that widgets need. The .moc include must follow because a class
// with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
