// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/SessionFiles.h"
#include "support/TestFiles.h"
#include "support/TestServices.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `action` and answers every message box it opens with its "OK" button, returning the
// boxes in the order they appeared. Polls for the modal box, which appears only after the
// action has started.
QList<SeenBox> answerMessageBoxes(const std::function<void()> &action);

class AboutWindow;
class GameModel;
class GameWindow;
class NameWindow;
class OptionsWindow;
class OrderForm;
class PrintingNotice;
class SaveQuestion;
class SaveSessionWindow;
class StartScreen;
class Program;

// The program's look and its windows, started up as the program starts in a fresh directory,
// with the test's own services: programs the windows would start (the text editor) are
// recorded, never started, and the clock can be stopped.
class ProgramFixture
{
public:
    // `beforeStart` runs in the fresh directory before the program starts up there; it may
    // already set the services (services(): stop the clock for the first deal).
    explicit ProgramFixture(const std::function<void()> &beforeStart = {});
    ~ProgramFixture();
    Program &windows() { return *m_windows; }
    TestServices &services() { return m_services; }
    // Ends the program and starts it again in the same directory; returns the start-up boxes.
    QList<SeenBox> restart();
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;
    QString directory() const { return m_dir.path(); }
    // Where the fixture has the program keep its session log.
    QString logFile() const;
    // The start-up error boxes, if any.
    const QList<SeenBox> &startupBoxes() const { return m_startupBoxes; }

private:
    SessionFiles sessionFiles() const;

    TemporaryWorkingDirectory m_dir;
    TestServices m_services;
    QList<SeenBox> m_startupBoxes;
    std::unique_ptr<Program> m_windows;
};

// The windows and the game of the ProgramFixture that lives now; a window is built when first
// asked for, as the program builds it when it is first shown.
Program &windows();
TestServices &services();
QString logFile();
GameModel &game();
StartScreen &startScreen();
GameWindow &gameWindow();
OptionsWindow &optionsWindow();
NameWindow &nameWindow();
AboutWindow &aboutWindow();
OrderForm &orderForm();
PrintingNotice &printingNotice();
SaveQuestion &saveQuestion();
SaveSessionWindow &saveSessionWindow();

// The start-screen words shown lit (under the pointer or the keyboard focus), by their
// spoken names: "Test & Train", "About", "Exit".
QStringList litStartWords();
