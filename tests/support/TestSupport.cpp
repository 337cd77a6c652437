// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "app/StartScreen.h"
#include "app/Program.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/PictureView.h"
#include "support/WindowControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

// Starts the program for a test, answers its message boxes and gives free functions access to its
// windows. ProgramFixture registers itself in currentFixture, and windows(), services() and
// logFile() go through that pointer, so a fixture must be alive when they are called. Both the
// first start and restart() build Program inside answerMessageBoxes, which keeps a start-up box
// from blocking the test.
QList<SeenBox> answerMessageBoxes(const std::function<void()> &action)
{
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    // A modal box runs its own event loop inside action(), and the timer ticks there. An action
    // that runs no event loop gives no ticks and an empty list.
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Recorded before the click, which closes the box and may let the action go on to destroy
        // it.
        seen.append({ box->windowTitle(), box->text(), box->icon() });
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

namespace {

ProgramFixture *currentFixture = nullptr;

} // namespace

ProgramFixture::ProgramFixture(const std::function<void()> &beforeStart)
{
    // Set before beforeStart runs, so that services() already works there; windows() has no
    // Program to return yet.
    currentFixture = this;
    if (beforeStart)
        beforeStart();
    installProgramLook();
    m_startupBoxes = answerMessageBoxes([this] {
        m_windows = std::make_unique<Program>(m_services.services(), sessionFiles());
    });
}

QList<SeenBox> ProgramFixture::restart()
{
    // The old Program must be gone before the new one starts; assigning alone would build the
    // second while the first still lived. The services stay, so a stopped clock remains stopped.
    m_windows.reset();
    return answerMessageBoxes([this] {
        m_windows = std::make_unique<Program>(m_services.services(), sessionFiles());
    });
}

SessionFiles ProgramFixture::sessionFiles() const
{
    return { m_dir.path(), QStringLiteral("mid.cdk") };
}

QString ProgramFixture::logFile() const
{
    return sessionFiles().logPath();
}

ProgramFixture::~ProgramFixture()
{
    // Cleared before the members are destroyed, so a late call to windows() ends in qFatal instead
    // of reaching a dying Program.
    currentFixture = nullptr;
}

Program &windows()
{
    if (!currentFixture)
        qFatal("no program fixture lives now");
    return currentFixture->windows();
}

TestServices &services()
{
    if (!currentFixture)
        qFatal("no program fixture lives now");
    return currentFixture->services();
}

QString logFile()
{
    if (!currentFixture)
        qFatal("no program fixture lives now");
    return currentFixture->logFile();
}

GameModel &game()
{
    return windows().game();
}

StartScreen &startScreen()
{
    return windows().startScreen();
}

GameWindow &gameWindow()
{
    return windows().gameWindow();
}

OptionsWindow &optionsWindow()
{
    return windows().optionsWindow();
}

NameWindow &nameWindow()
{
    return windows().nameWindow();
}

AboutWindow &aboutWindow()
{
    return windows().aboutWindow();
}

OrderForm &orderForm()
{
    return windows().orderForm();
}

PrintingNotice &printingNotice()
{
    return windows().printingNotice();
}

SaveQuestion &saveQuestion()
{
    return windows().saveQuestion();
}

SaveSessionWindow &saveSessionWindow()
{
    return windows().saveSessionWindow();
}

QStringList litStartWords()
{
    QStringList lit;
    for (const char *name : { "testTrainLit", "aboutLit", "exitLit" }) {
        const PictureView *twin = picture(startScreen(), QString::fromLatin1(name));
        // isHidden() asks about the picture's own state, so a lit word counts even while the start
        // screen itself is not shown.
        if (!twin->isHidden())
            lit << twin->description();
    }
    return lit;
}
