// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Player.h"

#include "app/StartScreen.h"
#include "game/GameWindow.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/PictureView.h"
#include "session/NameWindow.h"
#include "support/GameDriver.h"
#include "support/WindowControls.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

namespace {

// Turns a widget into its window and a point inside it, then sends mouse events to that window, so
// that Qt picks the control under the point. Every press goes through pressOn, which first waits
// until the window is exposed and stops the test if it never is. Keys differ: typeInto and
// pressEnterIn send them straight to the widget they are given. The session and game helpers find
// their windows through the current ProgramFixture, so one must live while they run.
QWindow *exposedWindowOf(QWidget *control)
{
    QWidget *window = control->window();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("window %s is not on screen", qPrintable(window->windowTitle()));
    return window->windowHandle();
}

QPoint centreInWindow(QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

} // namespace

void moveMouseOver(QWidget *control)
{
    QTest::mouseMove(exposedWindowOf(control), centreInWindow(control));
}

void pressOn(QWidget *control, Qt::MouseButton button)
{
    // Both are taken before the press, which may hide the window, and are used again for the
    // release.
    QWindow *window = exposedWindowOf(control);
    const QPoint at = centreInWindow(control);
    QTest::mouseMove(window, at);
    QTest::mousePress(window, button, Qt::NoModifier, at);
    // The press may hide the window; the release then goes nowhere, as on screen.
    if (window->isVisible())
        QTest::mouseRelease(window, button, Qt::NoModifier, at);
}

void clickOn(QWidget *control)
{
    pressOn(control, Qt::LeftButton);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Going by UCS-4 keeps a character beyond U+FFFF whole: U+1F0CF arrives as one key press with
    // two UTF-16 units.
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

void pressEnterIn(QWidget *control)
{
    QTest::keyClick(control, Qt::Key_Return);
}

void startSessionAs(const QString &name)
{
    startScreen().showInFront();
    // The pointer has to reach the word first, since its lit picture, which takes the press, is
    // shown only under the pointer or the focus.
    moveMouseOver(picture(startScreen(), "testTrainWord"));
    pressOn(picture(startScreen(), "testTrainLit"));
    // With everything selected, the first typed character replaces the name already in the field.
    edit(nameWindow(), "nameEdit")->selectAll();
    typeInto(edit(nameWindow(), "nameEdit"), name);
    clickOn(button(nameWindow(), "okButton"));
}

void guessCard(int card, int code)
{
    clickOn(guessButton(gameWindow(), card, code));
}

void playSpread(int hits)
{
    const auto codes = GameDriver::guessesWithHits(hits);
    for (int k = 0; k < 5; ++k)
        guessCard(k + 1, codes[k]);
    clickOn(button(gameWindow(), "revealButton"));
}
