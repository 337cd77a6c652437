// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowSet.h"

#include "about/AboutWindow.h"
#include "about/OrderForm.h"
#include "about/PrintingNotice.h"
#include "app/OptionsWindow.h"
#include "app/StartScreen.h"
#include "game/GameWindow.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/WindowList.h"
#include "session/NameWindow.h"
#include "session/SaveQuestion.h"
#include "session/SaveSessionWindow.h"
#include "session/SessionLog.h"

#include <QApplication>

// Opens the start screen, builds the other windows on demand and carries the player between them
// by connecting their signals. An accessor constructs its window on the first call, makes the
// window's connections in the same step and returns the same object afterwards. The windows share
// one game, m_game, and do not show each other: a signal comes back here and the handler shows the
// next one. A session ends through the save question, then either straight on or by way of the
// save window, and both paths meet in goOnAfterSession().
WindowSet::WindowSet() : m_startScreen(std::make_unique<StartScreen>())
{
    // The sender is also the context object, so a connection goes when its window does. The
    // handlers call the accessors rather than hold pointers, which is what delays building a
    // window until its signal first arrives.
    QObject::connect(m_startScreen.get(), &StartScreen::playRequested, m_startScreen.get(), [this] {
        gameWindow().showInFront();
        nameWindow().showInFront();
    });
    QObject::connect(m_startScreen.get(), &StartScreen::aboutRequested, m_startScreen.get(),
                     [this] { aboutWindow().showInFront(); });
    // A failure here is reported and skips the rest: with no log, nothing is dealt and "New
    // spread" stays on.
    runGuarded([this] { startUp(); });
}

WindowSet::~WindowSet()
{
    // This body runs before the unique_ptr members are destroyed, so the list is emptied while the
    // windows still exist.
    WindowList::clear();
}

void WindowSet::startUp()
{
    SessionLog::start();
    m_game.setNewSpreadEnabled(false);
    m_game.deal();
}

int WindowSet::run()
{
    m_startScreen->showInFront();
    return QApplication::exec();
}

GameWindow &WindowSet::gameWindow()
{
    // Connecting inside this branch matters: done on every call, it would stack up connections,
    // and one signal would run its handler several times.
    if (!m_gameWindow) {
        // The window receives the log writing as a callback. It captures this, so it may be called
        // only while this object lives.
        m_gameWindow = std::make_unique<GameWindow>(
                m_game, [this] { SessionLog::appendSpreadLine(m_game); });
        GameWindow *window = m_gameWindow.get();
        QObject::connect(window, &GameWindow::optionsRequested, window,
                         [this] { optionsWindow().showInFront(); });
        QObject::connect(window, &GameWindow::sessionEndRequested, window,
                         [this] { saveQuestion().showInFront(); });
    }
    return *m_gameWindow;
}

OptionsWindow &WindowSet::optionsWindow()
{
    if (!m_optionsWindow) {
        m_optionsWindow = std::make_unique<OptionsWindow>(m_game);
        // Leads to the same save question as the game window's sessionEndRequested;
        // goOnAfterSession() later tells the two cases apart by newSessionPending().
        QObject::connect(m_optionsWindow.get(), &OptionsWindow::newSessionRequested,
                         m_optionsWindow.get(), [this] { saveQuestion().showInFront(); });
    }
    return *m_optionsWindow;
}

NameWindow &WindowSet::nameWindow()
{
    if (!m_nameWindow) {
        m_nameWindow = std::make_unique<NameWindow>(m_game);
        QObject::connect(m_nameWindow.get(), &NameWindow::cancelled, m_nameWindow.get(), [this] {
            m_startScreen->showInFront();
            // Tests the pointer instead of calling gameWindow(), which would build a window just
            // to close it.
            if (m_gameWindow)
                m_gameWindow->close();
        });
    }
    return *m_nameWindow;
}

AboutWindow &WindowSet::aboutWindow()
{
    if (!m_aboutWindow) {
        m_aboutWindow = std::make_unique<AboutWindow>();
        QObject::connect(m_aboutWindow.get(), &AboutWindow::orderRequested, m_aboutWindow.get(),
                         [this] { orderForm().showInFront(); });
    }
    return *m_aboutWindow;
}

OrderForm &WindowSet::orderForm()
{
    // The order form is handed a function, not a notice, so the notice is built only if the form
    // calls it.
    if (!m_orderForm)
        m_orderForm = std::make_unique<OrderForm>(
                [this]() -> PrintingNotice & { return printingNotice(); });
    return *m_orderForm;
}

PrintingNotice &WindowSet::printingNotice()
{
    if (!m_printingNotice)
        m_printingNotice = std::make_unique<PrintingNotice>();
    return *m_printingNotice;
}

SaveQuestion &WindowSet::saveQuestion()
{
    if (!m_saveQuestion) {
        m_saveQuestion = std::make_unique<SaveQuestion>();
        QObject::connect(m_saveQuestion.get(), &SaveQuestion::saveChosen, m_saveQuestion.get(),
                         [this] { saveSessionWindow().showInFront(); });
        // Discarding goes on at once; after saveChosen nothing goes on until the save window emits
        // saved.
        QObject::connect(m_saveQuestion.get(), &SaveQuestion::discardChosen, m_saveQuestion.get(),
                         [this] { goOnAfterSession(); });
    }
    return *m_saveQuestion;
}

SaveSessionWindow &WindowSet::saveSessionWindow()
{
    if (!m_saveSessionWindow) {
        m_saveSessionWindow = std::make_unique<SaveSessionWindow>(m_game);
        QObject::connect(m_saveSessionWindow.get(), &SaveSessionWindow::saved,
                         m_saveSessionWindow.get(), [this] { goOnAfterSession(); });
    }
    return *m_saveSessionWindow;
}

void WindowSet::goOnAfterSession()
{
    // With a new session pending the game window stays as it is and the name window comes up;
    // otherwise the player leaves the game for the start screen.
    if (m_game.newSessionPending()) {
        nameWindow().showInFront();
    } else {
        gameWindow().close();
        m_startScreen->showInFront();
    }
}

QList<ProgramWindow *> WindowSet::builtWindows() const
{
    QList<ProgramWindow *> windows;
    const auto add = [&windows](ProgramWindow *window) {
        if (window)
            windows.append(window);
    };
    // Windows not built yet are null and left out. If only playRequested has been handled, the
    // list is start screen, game window, name window. The pointers are borrowed and stay owned by
    // the members.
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
