// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "app/StartScreen.h"
#include "app/WindowSet.h"
#include "platform/runtime/PlatformError.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/PictureView.h"
#include "support/WindowControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>

// Starts the program's windows for a test and gives the test access to them from anywhere. A
// ProgramFixture registers itself in currentFixture; windows() and services() go through that
// pointer and stop the test when no fixture lives, and the accessors for single windows build on
// windows(). Start-up and restart both run inside answerMessageBoxes, whose timer still fires in
// the event loop of a modal box, and so can record and close it. The rest are helpers for folders,
// files and error messages.
QList<SeenBox> answerMessageBoxes(const std::function<void()> &action)
{
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Another kind of modal window, or a box not yet shown, is left alone until a later tick.
        if (!box || !box->isVisible())
            return;
        seen.append({ box->windowTitle(), box->text(), box->icon() });
        // A box without an "OK" button is rejected instead, so that the action waiting on it can
        // go on.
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

TemporaryWorkingDirectory::TemporaryWorkingDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    // This body runs before m_dir is destroyed, so the process has left the temporary folder by
    // the time QTemporaryDir removes it.
    QDir::setCurrent(m_previous);
}

namespace {

ProgramFixture *currentFixture = nullptr;

} // namespace

ProgramFixture::ProgramFixture(const std::function<void()> &beforeStart)
{
    // Set before the hook runs, so that the hook can already call services(). It must not call
    // windows(), as m_windows is still null.
    currentFixture = this;
    if (beforeStart)
        beforeStart();
    installProgramLook();
    m_startupBoxes = answerMessageBoxes(
            [this] { m_windows = std::make_unique<WindowSet>(m_services.services()); });
}

QList<SeenBox> ProgramFixture::restart()
{
    // Assigning the new set directly would build it while the old one still lives. The services
    // are kept, so a stopped clock stays stopped across the restart.
    m_windows.reset();
    return answerMessageBoxes(
            [this] { m_windows = std::make_unique<WindowSet>(m_services.services()); });
}

ProgramFixture::~ProgramFixture()
{
    // The members go after this body in reverse order: the windows first, then the services they
    // were given, then the working folder.
    currentFixture = nullptr;
}

WindowSet &windows()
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
        // isHidden() asks about the picture itself, so a lit word counts even while the start
        // screen is not on screen; isVisible() would be false then.
        if (!twin->isHidden())
            lit << twin->description();
    }
    return lit;
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

ImmutableFolder::ImmutableFolder(QString path) : m_path(std::move(path))
{
    QDir().mkpath(m_path);
    // execute() waits for chattr and returns its exit code, so m_ok becomes true only when the
    // flag was set.
    m_ok = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), m_path }) == 0;
}

ImmutableFolder::~ImmutableFolder()
{
    release();
}

void ImmutableFolder::release()
{
    if (m_ok)
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), m_path });
    // Makes a second call do nothing, such as the destructor's after an early release().
    m_ok = false;
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    QVERIFY2(file.write(bytes) == bytes.size(), qPrintable(name));
}

QString failureOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const PlatformError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}
