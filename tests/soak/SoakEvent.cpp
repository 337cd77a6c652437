// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoakEvent.h"

#include "support/ProgramWindows.h"
#include "RandomTexts.h"
#include "SoakRandom.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>
#include <functional>

namespace {

// Makes up one random player action at a time, puts it into words and carries it out on the
// program's windows. randomEvent picks a visible window, offers lists what can be done in it, and
// the maker picked from that list fills in a SoakEvent. The event holds names and numbers but no
// pointers, so approach and perform look up the window and control again. approach has to come
// before perform, as it sets the focus or moves the pointer. The draws come from the SoakRandom
// passed in, so changing their number or order changes what a seed replays.
SoakEvent eventOf(SoakEvent::Act act, const QString &window, const QString &control = QString(),
                  QPoint at = QPoint())
{
    SoakEvent event;
    event.act = act;
    event.window = window;
    event.control = control;
    event.at = at;
    return event;
}

// Every window a player can see; the picture store is never shown and the printing notice
// has nothing to press.
QList<QPair<QString, ProgramWindow *>> reachableWindows()
{
    // Built anew on each call, so no window pointer is kept from one event to the next. The order
    // counts: randomEvent picks by position, so moving an entry changes the run a seed gives.
    return { { QStringLiteral("startScreen"), &startScreen() },
             { QStringLiteral("gameWindow"), &gameWindow() },
             { QStringLiteral("optionsWindow"), &optionsWindow() },
             { QStringLiteral("nameWindow"), &nameWindow() },
             { QStringLiteral("aboutWindow"), &aboutWindow() },
             { QStringLiteral("orderForm"), &orderForm() },
             { QStringLiteral("saveQuestion"), &saveQuestion() },
             { QStringLiteral("saveSessionWindow"), &saveSessionWindow() } };
}

// A null control gives null, which perform relies on for events that name no control, such as
// CloseBox.
QLineEdit *editOf(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

QPoint randomPointIn(SoakRandom &random, QWidget *window, QWidget *control)
{
    // In window coordinates, because the mouse events go to the window and not to the control. A
    // control 80 wide gives offsets 0 to 79; qMax keeps an empty one from making below() divide by
    // zero.
    const QPoint topLeft = control->mapTo(window, QPoint(0, 0));
    return topLeft
            + QPoint(random.below(qMax(1, control->width())),
                     random.below(qMax(1, control->height())));
}

SoakEvent textEvent(SoakRandom &random, const QString &window, QWidget *control)
{
    SoakEvent event = eventOf(SoakEvent::Act::Type, window, control->objectName());
    // Of ten equal chances five type, two paste, one clears and two press Enter.
    const int kind = random.below(10);
    if (kind < 5) {
        event.text = randomText(random);
        event.replace = random.percent(50);
        // Typing goes key by key; the longest texts come by pasting.
        if (event.text.size() > 300)
            event.act = SoakEvent::Act::Paste;
    } else if (kind < 7) {
        event.act = SoakEvent::Act::Paste;
        event.text = randomText(random);
        event.replace = random.percent(50);
    } else if (kind < 8) {
        event.act = SoakEvent::Act::Clear;
    } else {
        event.act = SoakEvent::Act::Enter;
    }
    QLineEdit *edit = editOf(control);
    if (window == QLatin1String("saveSessionWindow") && edit) {
        // Replacing is forced: added to what is already in the box, the text would no longer be
        // just the name that confinedSessionName returned.
        event.replace = true;
        event.text = confinedSessionName(event.text, edit->maxLength());
    }
    return event;
}

SoakEvent pointerEvent(SoakRandom &random, const QString &window, QWidget *picture)
{
    SoakEvent event = eventOf(random.percent(60) ? SoakEvent::Act::Move : SoakEvent::Act::Press,
                              window, picture->objectName());
    event.at = randomPointIn(random, windowNamed(window), picture);
    return event;
}

// How keen the soak's player is on a control: playing spreads and getting back into the game
// matters more than leaving it, so that sessions grow long enough to be worth saving.
int keenness(const QString &window, const QString &control, int usual)
{
    static const QHash<QString, int> weights = {
        { QStringLiteral("startScreen.artwork"), 40 },
        { QStringLiteral("startScreen.testTrainWord"), 20 },
        { QStringLiteral("startScreen.testTrainLit"), 20 },
        { QStringLiteral("startScreen.aboutWord"), 8 },
        { QStringLiteral("startScreen.aboutLit"), 8 },
        { QStringLiteral("startScreen.exitWord"), 4 },
        { QStringLiteral("startScreen.exitLit"), 4 },
        { QStringLiteral("gameWindow.revealButton"), 10 },
        { QStringLiteral("gameWindow.newSpreadButton"), 8 },
        { QStringLiteral("saveQuestion.yesButton"), 4 },
        { QStringLiteral("saveSessionWindow.saveButton"), 6 },
    };
    // Controls outside the table keep the caller's usual weight, 2 for a button and 1 for a
    // picture.
    return weights.value(window + u'.' + control, usual);
}

// The events one window offers, repeated by weight.
QList<std::function<SoakEvent()>> offers(SoakRandom &random, const QString &name,
                                         ProgramWindow *window)
{
    QList<std::function<SoakEvent()>> choices;
    // A choice of weight n goes into the list n times, so an even pick favours it. With one button
    // at 10, another at 2 and the keyboard at 4, the first has 10 chances in 16. A maker runs only
    // when picked, so offers not taken use up no random numbers.
    const auto add = [&choices](int weight, const std::function<SoakEvent()> &make) {
        for (int i = 0; i < weight; ++i)
            choices.append(make);
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        add(keenness(name, button->objectName(), 2), [=] {
            return eventOf(SoakEvent::Act::Click, name, button->objectName(),
                           button->mapTo(window, button->rect().center()));
        });
    }
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        // An editable combo box has a line edit of its own, which findChildren returns too. The
        // loop over combo boxes covers it, under the combo box's name.
        if (qobject_cast<QComboBox *>(edit->parentWidget()))
            continue;
        add(4, [=, &random] { return textEvent(random, name, edit); });
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        add(3, [=, &random] { return textEvent(random, name, combo); });
        add(3, [=, &random] {
            SoakEvent event = eventOf(SoakEvent::Act::Choose, name, combo->objectName());
            event.choice = random.below(combo->count());
            // For describe; perform chooses by the index.
            event.text = combo->itemText(event.choice);
            return event;
        });
    }
    // The start screen is all pictures; elsewhere pictures have no handler and get the odd
    // press.
    for (PictureView *picture : window->findChildren<PictureView *>())
        add(keenness(name, picture->objectName(), 1),
            [=, &random] { return pointerEvent(random, name, picture); });
    // The keyboard: moving the focus, and pressing whatever has it.
    add(4, [=, &random] {
        static const int keys[] = { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
                                    Qt::Key_Return };
        // Only a name is recorded, the class name if the control has none; perform asks keyTarget
        // for the widget again.
        const QWidget *focused = keyTarget(window);
        SoakEvent event = eventOf(SoakEvent::Act::Key, name,
                                  focused->objectName().isEmpty()
                                          ? QString::fromLatin1(focused->metaObject()->className())
                                          : focused->objectName());
        event.key = keys[random.below(5)];
        return event;
    });
    if (window->windowFlags().testFlag(Qt::WindowCloseButtonHint))
        add(1, [=] { return eventOf(SoakEvent::Act::CloseBox, name); });
    return choices;
}

} // namespace

QString quotedText(const QString &text)
{
    QString shown;
    for (const QChar c : text.left(40)) {
        if (c.isPrint() && c != u'\\')
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 40)
        shown += QStringLiteral("...' (%1 characters)").arg(text.size());
    else
        shown += u'\'';
    return u'\'' + shown;
}

ProgramWindow *windowNamed(const QString &name)
{
    for (const auto &[windowName, form] : reachableWindows())
        if (windowName == name)
            return form;
    return nullptr;
}

QWidget *keyTarget(ProgramWindow *window)
{
    // Qt remembers a window's focus child even while the window is inactive, so the window need
    // not be in front.
    QWidget *focused = window->focusWidget();
    return focused ? focused : window;
}

QWidget *controlOf(const SoakEvent &event)
{
    ProgramWindow *window = windowNamed(event.window);
    if (!window || event.control.isEmpty())
        return nullptr;
    // Takes a child of that name at any depth, so names have to be unique within a window. A key
    // event may carry a class name or the window's own name, which need not lead to a child;
    // perform sends keys through keyTarget instead.
    return window->findChild<QWidget *>(event.control);
}

QString SoakEvent::describe() const
{
    const QString where = control.isEmpty() ? window : window + u'.' + control;
    const QString over = replace ? QStringLiteral(" (replacing)") : QString();
    switch (act) {
    case Act::Click:
        return QStringLiteral("click ") + where;
    case Act::Move:
        return QStringLiteral("move over %1 at (%2,%3)").arg(where).arg(at.x()).arg(at.y());
    case Act::Press:
        return QStringLiteral("press %1 at (%2,%3)").arg(where).arg(at.x()).arg(at.y());
    case Act::Type:
        return QStringLiteral("type ") + where + u' ' + quotedText(text) + over;
    case Act::Paste:
        return QStringLiteral("paste ") + where + u' ' + quotedText(text) + over;
    case Act::Clear:
        return QStringLiteral("clear ") + where;
    case Act::Enter:
        return QStringLiteral("Enter in ") + where;
    case Act::Key: {
        const QString name = key == Qt::Key_Tab ? QStringLiteral("Tab")
                : key == Qt::Key_Backtab        ? QStringLiteral("Shift+Tab")
                : key == Qt::Key_Space          ? QStringLiteral("Space")
                                                : QStringLiteral("Enter");
        return QStringLiteral("key %1 in %2 (focus on %3)").arg(name, window, control);
    }
    case Act::Choose:
        return QStringLiteral("choose ") + where + u' ' + quotedText(text);
    case Act::CloseBox:
        return QStringLiteral("close box of ") + window;
    case Act::Restore:
        return QStringLiteral("restore ") + window + QStringLiteral(" from the taskbar");
    }
    return QString();
}

SoakEvent randomEvent(SoakRandom &random)
{
    QList<QPair<QString, ProgramWindow *>> usable, minimised;
    for (const auto &entry : reachableWindows()) {
        // A minimised window still counts as visible in Qt, so it passes this test and is sorted
        // into its own list below.
        if (!entry.second || !entry.second->isVisible())
            continue;
        (entry.second->isMinimized() ? minimised : usable).append(entry);
    }
    // With no other window usable, a minimised one is restored for certain; otherwise this happens
    // one time in ten.
    if (!minimised.isEmpty() && (usable.isEmpty() || random.percent(10)))
        return eventOf(SoakEvent::Act::Restore, random.pick(minimised).first);
    // The caller has to look for the empty window name before going on, as approach and perform
    // need a window.
    if (usable.isEmpty())
        return SoakEvent{};
    // The game window is where the player spends most of the time.
    if (gameWindow().isVisible() && !gameWindow().isMinimized())
        usable << QPair<QString, ProgramWindow *>(QStringLiteral("gameWindow"), &gameWindow())
               << QPair<QString, ProgramWindow *>(QStringLiteral("gameWindow"), &gameWindow());
    // A usable game window now stands in the list three times: with one other window open it has
    // three chances in four. The pick from offers needs a list that is not empty, which holds
    // because the keyboard is added for every window.
    const auto &[name, window] = random.pick(usable);
    const auto choices = offers(random, name, window);
    return random.pick(choices)();
}

void approach(const SoakEvent &event)
{
    const bool typing = event.act == SoakEvent::Act::Type || event.act == SoakEvent::Act::Paste
            || event.act == SoakEvent::Act::Clear || event.act == SoakEvent::Act::Enter;
    if (QLineEdit *edit = typing ? editOf(controlOf(event)) : nullptr) {
        // A disabled box cannot take the focus; keys then reach whatever has it.
        edit->setFocus();
        return;
    }
    // Move is left out because the movement is itself the event; perform waits for the window in
    // that case.
    if (event.act != SoakEvent::Act::Click && event.act != SoakEvent::Act::Press)
        return;
    ProgramWindow *window = windowNamed(event.window);
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s is not on screen", qPrintable(event.window));
    // The same point at which perform presses. The soak works out its expectations after this
    // call, so whatever the pointer lights up on the way is already part of the state it reads.
    QTest::mouseMove(window->windowHandle(), event.at);
}

void perform(const SoakEvent &event)
{
    ProgramWindow *window = windowNamed(event.window);
    QWidget *control = controlOf(event);
    QLineEdit *edit = editOf(control);
    switch (event.act) {
    case SoakEvent::Act::Click:
    case SoakEvent::Act::Press: {
        QWindow *handle = window->windowHandle();
        // Sent to the window, so the press lands on whatever Qt finds at that point, even if that
        // is not the control named in the event.
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, event.at);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, event.at);
        break;
    }
    case SoakEvent::Act::Move:
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("%s is not on screen", qPrintable(event.window));
        QTest::mouseMove(window->windowHandle(), event.at);
        break;
    case SoakEvent::Act::Type:
        // With everything selected, the first character typed takes the place of the old text.
        if (event.replace)
            edit->selectAll();
        // By code point and not by UTF-16 unit, so that a surrogate pair arrives as one key press.
        // The character travels in the event's text, not in the key code.
        for (const char32_t character : event.text.toUcs4()) {
            const QString typed = QString::fromUcs4(&character, 1);
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, typed, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, typed, Qt::NoModifier);
        }
        break;
    case SoakEvent::Act::Paste:
        QGuiApplication::clipboard()->setText(event.text);
        if (event.replace)
            edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case SoakEvent::Act::Clear:
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        break;
    case SoakEvent::Act::Enter:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case SoakEvent::Act::Key:
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so the modifier goes with it.
        QTest::keyClick(keyTarget(window), static_cast<Qt::Key>(event.key),
                        event.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case SoakEvent::Act::Choose:
        // Sets the index without opening the list: currentIndexChanged comes only if the index
        // differs, and activated does not come at all.
        qobject_cast<QComboBox *>(control)->setCurrentIndex(event.choice);
        break;
    case SoakEvent::Act::CloseBox:
        window->close();
        break;
    case SoakEvent::Act::Restore:
        window->showNormal();
        break;
    }
}
