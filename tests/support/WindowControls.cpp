// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/WindowControls.h"

#include "game/Symbols.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/PictureView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Finds a window's controls by object name and stops the test with a message when no widget,
// several widgets or one of the wrong type bears the name. The typed lookups pass through the
// control template to findControl, which makes these checks. The card lookups first build the name
// from a card number and, for guess buttons, a symbol code, and stop the test when either is out
// of range.
QString windowName(const QWidget &window)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(window.metaObject()->className()),
                                         window.windowTitle());
}

QString cardName(int card)
{
    if (card < 1 || card > 5)
        qFatal("there is no card %d; the cards are 1 to 5", card);
    return QStringLiteral("card") + QString::number(card);
}

} // namespace

QWidget *WindowControlsDetail::findControl(const QWidget &window, const QString &name,
                                           const QMetaObject &type)
{
    // The search goes through all levels below the window, so a control inside a panel is found,
    // and so is a second one of the same name elsewhere.
    const QList<QWidget *> found = window.findChildren<QWidget *>(name);
    if (found.isEmpty())
        qFatal("%s has no control named %s", qPrintable(windowName(window)), qPrintable(name));
    if (found.size() > 1)
        qFatal("%s has %d controls named %s", qPrintable(windowName(window)),
               static_cast<int>(found.size()), qPrintable(name));
    QWidget *control = found.first();
    // A subclass of the wanted type passes too. The static_cast in control() relies on this check.
    if (!control->metaObject()->inherits(&type))
        qFatal("%s of %s is a %s, not a %s", qPrintable(name), qPrintable(windowName(window)),
               control->metaObject()->className(), type.className());
    return control;
}

QPushButton *button(const QWidget &window, const QString &name)
{
    return control<QPushButton>(window, name);
}

FittedLabel *label(const QWidget &window, const QString &name)
{
    return control<FittedLabel>(window, name);
}

QLineEdit *edit(const QWidget &window, const QString &name)
{
    return control<QLineEdit>(window, name);
}

PictureView *picture(const QWidget &window, const QString &name)
{
    return control<PictureView>(window, name);
}

GlyphButton *guessButton(const QWidget &gameWindow, int card, int code)
{
    if (code < 0 || code >= Symbols::kCount)
        qFatal("there is no symbol code %d; the codes are 0 to %d", code, Symbols::kCount - 1);
    // For card 2 the name is "card2", then the symbol's name, then "Button".
    return control<GlyphButton>(gameWindow,
                                cardName(card) + Symbols::nameOf(code) + QStringLiteral("Button"));
}

PictureView *cardImage(const QWidget &gameWindow, int card)
{
    // Card 3 is looked up as "card3Image"; card 0 or 6 already stops the test in cardName.
    return picture(gameWindow, cardName(card) + QStringLiteral("Image"));
}

FittedLabel *guessLabel(const QWidget &gameWindow, int card)
{
    return label(gameWindow, cardName(card) + QStringLiteral("GuessLabel"));
}
