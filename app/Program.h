// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameModel.h"
#include "platform/runtime/Services.h"
#include "session/Session.h"

#include <QList>
#include <QPointer>
#include <memory>

class AboutWindow;
class GameWindow;
class NameWindow;
class OptionsWindow;
class OrderForm;
class PrintingNotice;
class ProgramWindow;
class SaveQuestion;
class SaveSessionWindow;
class StartScreen;

// The program's windows and the game they show. The start screen, the main window, is made
// at once, then the program starts up: the session log is emptied and the first spread
// dealt, and a failure of either is reported before the start screen shows. Every other
// window is built when it is first asked for, normally just before it is first shown, and is
// wired to the others here. Closing the main window ends the program.
class Program
{
public:
    // The session keeps its files where `sessionFiles` says.
    Program(const Services &services, const SessionFiles &sessionFiles);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the start screen and dispatches events until the program is told to end.
    int run();

    // Where the player goes once the current session is saved or discarded.
    enum class AfterSession { StartScreen, NameWindow };
    AfterSession afterSession() const { return m_afterSession; }

    GameModel &game() { return m_game; }
    Session &session() { return m_session; }
    StartScreen &startScreen() { return *m_startScreen; }
    GameWindow &gameWindow();
    OptionsWindow &optionsWindow();
    NameWindow &nameWindow();
    AboutWindow &aboutWindow();
    OrderForm &orderForm();
    PrintingNotice &printingNotice();
    SaveQuestion &saveQuestion();
    SaveSessionWindow &saveSessionWindow();

    // The windows built so far, the start screen first.
    QList<ProgramWindow *> builtWindows() const;
    ProgramWindow *mainWindow() const;
    // Minimises every window on the screen; bringing one back brings back them all.
    void minimizeAll();

private:
    void startUp();
    // Makes a window into `slot`, joined to the others in minimising and restoring.
    template<typename Window, typename... Arguments>
    Window *build(std::unique_ptr<Window> &slot, Arguments &&...arguments);
    void endProgram();
    void restoreTogether(ProgramWindow *restored);
    // The player ends the session: the save question decides what becomes of it.
    void endSession(AfterSession next);
    void goOnAfterSession();

    Services m_services;
    GameModel m_game{ m_services.clock };
    Session m_session;
    QList<QPointer<ProgramWindow>> m_minimizedTogether;
    AfterSession m_afterSession = AfterSession::StartScreen;
    std::unique_ptr<StartScreen> m_startScreen;
    std::unique_ptr<GameWindow> m_gameWindow;
    std::unique_ptr<OptionsWindow> m_optionsWindow;
    std::unique_ptr<NameWindow> m_nameWindow;
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<OrderForm> m_orderForm;
    std::unique_ptr<PrintingNotice> m_printingNotice;
    std::unique_ptr<SaveQuestion> m_saveQuestion;
    std::unique_ptr<SaveSessionWindow> m_saveSessionWindow;
};
