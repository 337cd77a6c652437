// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "about/AboutWindow.h"
#include "about/OrderForm.h"
#include "about/PrintingNotice.h"
#include "app/OptionsWindow.h"
#include "app/StartScreen.h"
#include "game/GameWindow.h"
#include "platform/widgets/EventLoop.h"
#include "platform/widgets/HandlerGuard.h"
#include "session/NameWindow.h"
#include "session/SaveQuestion.h"
#include "session/SaveSessionWindow.h"

#include <QApplication>
#include <utility>

// Creates the program's windows, connects their signals and decides which one comes to the front
// next. The start screen is built at once; each other window is built by its accessor on first
// use, then kept in its slot and returned again. The windows only announce what the user asked
// for, and the lambdas here act on the shared game and session. Ending a session stores where to
// go, shows the save question, and continues from there once the user has discarded or saved.
// build() also connects each window to the common restoring.
template<typename Window, typename... Arguments>
Window *Program::build(std::unique_ptr<Window> &slot, Arguments &&...arguments)
{
    slot = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    // The slot owns the window; the returned pointer is only for connecting its signals.
    Window *window = slot.get();
    // The window is also the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(window, &ProgramWindow::restored, window,
                     [this, window] { restoreTogether(window); });
    return window;
}

// The session is constructed from the game and the services, so both must be declared before it in
// the class: members are initialised in the order of declaration.
Program::Program(const Services &services, const SessionFiles &sessionFiles)
    : m_services(services), m_session(m_game, m_services.clock, m_services.regional, sessionFiles)
{
    build(m_startScreen);
    // Closing the start screen ends the whole program, whatever other windows are open.
    QObject::connect(m_startScreen.get(), &ProgramWindow::closed, m_startScreen.get(),
                     [this] { endProgram(); });
    QObject::connect(m_startScreen.get(), &StartScreen::playRequested, m_startScreen.get(), [this] {
        gameWindow().showInFront();
        // Shown second, so that the name window lies above the game window.
        nameWindow().showInFront();
    });
    QObject::connect(m_startScreen.get(), &StartScreen::aboutRequested, m_startScreen.get(),
                     [this] { aboutWindow().showInFront(); });
    // A failure here is reported and skips the rest: with no log, nothing is dealt and "New
    // spread" stays on.
    runGuarded([this] { startUp(); });
}

// Defined here, where the window classes are complete, as their owning pointers need to delete
// them.
Program::~Program() = default;

void Program::startUp()
{
    m_session.startLog();
    m_game.setNewSpreadEnabled(false);
    m_game.deal();
}

// Blocks in the event loop until endProgram() or something else quits it. By now the constructor
// has already made its attempt at opening the log and dealing.
int Program::run()
{
    m_startScreen->showInFront();
    return QApplication::exec();
}

GameWindow &Program::gameWindow()
{
    if (!m_gameWindow) {
        GameWindow *window = build(m_gameWindow, m_game);
        QObject::connect(window, &GameWindow::optionsRequested, window,
                         [this] { optionsWindow().showInFront(); });
        // Ending from the game window leads back to the start screen, while a new session from the
        // options window leads to the name window.
        QObject::connect(window, &GameWindow::sessionEndRequested, window,
                         [this] { endSession(AfterSession::StartScreen); });
    }
    return *m_gameWindow;
}

OptionsWindow &Program::optionsWindow()
{
    if (!m_optionsWindow) {
        OptionsWindow *window = build(m_optionsWindow, m_game, m_services.launcher);
        QObject::connect(window, &OptionsWindow::newSessionRequested, window,
                         [this] { endSession(AfterSession::NameWindow); });
        QObject::connect(window, &OptionsWindow::minimizeRequested, window,
                         [this] { minimizeAll(); });
    }
    return *m_optionsWindow;
}

NameWindow &Program::nameWindow()
{
    if (!m_nameWindow) {
        NameWindow *window = build(m_nameWindow);
        QObject::connect(window, &NameWindow::playerNamed, window,
                         [this](const QString &playerName) { m_game.setPlayerName(playerName); });
        QObject::connect(window, &NameWindow::sessionStartRequested, window,
                         [this] { m_session.start(); });
        QObject::connect(window, &NameWindow::cancelled, window, [this] {
            m_startScreen->showInFront();
            // The slot is tested directly, because gameWindow() would build a window merely to
            // close it.
            if (m_gameWindow)
                m_gameWindow->close();
            m_game.clearTotals();
        });
    }
    return *m_nameWindow;
}

AboutWindow &Program::aboutWindow()
{
    if (!m_aboutWindow) {
        build(m_aboutWindow);
        QObject::connect(m_aboutWindow.get(), &AboutWindow::orderRequested, m_aboutWindow.get(),
                         [this] { orderForm().showInFront(); });
    }
    return *m_aboutWindow;
}

OrderForm &Program::orderForm()
{
    // The form gets a function and not the notice, so the notice is built at the first printing.
    // The return type must be written out: left to deduction, the lambda would return a copy,
    // which a window does not allow.
    if (!m_orderForm)
        build(m_orderForm, m_services, [this]() -> PrintingNotice & { return printingNotice(); });
    return *m_orderForm;
}

PrintingNotice &Program::printingNotice()
{
    if (!m_printingNotice)
        build(m_printingNotice);
    return *m_printingNotice;
}

SaveQuestion &Program::saveQuestion()
{
    if (!m_saveQuestion) {
        build(m_saveQuestion);
        QObject::connect(m_saveQuestion.get(), &SaveQuestion::saveChosen, m_saveQuestion.get(),
                         [this] { saveSessionWindow().showInFront(); });
        QObject::connect(m_saveQuestion.get(), &SaveQuestion::discardChosen, m_saveQuestion.get(),
                         [this] { goOnAfterSession(); });
    }
    return *m_saveQuestion;
}

SaveSessionWindow &Program::saveSessionWindow()
{
    if (!m_saveSessionWindow) {
        // The window may only read the session; the saving itself comes back here through its
        // signal.
        SaveSessionWindow *window = build(m_saveSessionWindow, std::as_const(m_session));
        QObject::connect(window, &SaveSessionWindow::saveRequested, window,
                         [this, window](const QString &sessionName) {
                             // A save that is done goes on, also when the record could not
                             // note it; that failure is reported after.
                             const auto recordFailure = m_session.saveAs(sessionName);
                             // Not reached when saveAs() throws: the window then stays open and
                             // the session does not move on.
                             window->close();
                             goOnAfterSession();
                             if (recordFailure)
                                 throw *recordFailure;
                         });
    }
    return *m_saveSessionWindow;
}

void Program::endSession(AfterSession next)
{
    // The answer arrives later through the save windows' signals, so the destination has to be
    // remembered until goOnAfterSession() reads it.
    m_afterSession = next;
    saveQuestion().showInFront();
}

void Program::goOnAfterSession()
{
    if (m_afterSession == AfterSession::NameWindow) {
        nameWindow().showInFront();
    } else {
        // Only the game window's own request leads to this branch, so the accessor finds it
        // already built.
        gameWindow().close();
        m_startScreen->showInFront();
    }
}

// Lists the filled slots without building any window. A new window must be added here too, or
// ending and minimising the program will pass it over.
QList<ProgramWindow *> Program::builtWindows() const
{
    QList<ProgramWindow *> windows;
    const auto add = [&windows](ProgramWindow *window) {
        if (window)
            windows.append(window);
    };
    add(m_startScreen.get());
    add(m_gameWindow.get());
    add(m_optionsWindow.get());
    add(m_nameWindow.get());
    add(m_aboutWindow.get());
    add(m_orderForm.get());
    add(m_printingNotice.get());
    add(m_saveQuestion.get());
    add(m_saveSessionWindow.get());
    return windows;
}

ProgramWindow *Program::mainWindow() const
{
    return m_startScreen.get();
}

void Program::endProgram()
{
    // Hidden and not closed, because the start screen's closed signal leads to this method.
    for (ProgramWindow *window : builtWindows())
        window->hide();
    quitEventLoop();
}

void Program::minimizeAll()
{
    m_minimizedTogether.clear();
    // Hidden windows are left out: showMinimized() would bring them to the taskbar, and restoring
    // would then open them.
    for (ProgramWindow *window : builtWindows())
        if (window->isVisible())
            m_minimizedTogether.append(window);
    for (const auto &window : std::as_const(m_minimizedTogether))
        window->showMinimized();
}

// Restoring one window of the minimised set brings back the rest. With the start, game and options
// windows minimised together, restoring the game window also restores the other two.
void Program::restoreTogether(ProgramWindow *restored)
{
    if (!m_minimizedTogether.contains(restored))
        return;
    // The list is emptied before any window is shown. Each showNormal() may signal a restore and
    // call this method again; that call finds an empty list and returns at once.
    const auto others = std::exchange(m_minimizedTogether, {});
    for (const auto &window : others)
        if (window && window != restored && window->isMinimized())
            window->showNormal();
}
