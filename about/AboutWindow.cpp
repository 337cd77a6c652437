// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/AboutWindow.h"

#include "about/Credits.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/Look.h"
#include "platform/widgets/PictureView.h"

namespace {

// Builds the about window and handles its two buttons. The constructor puts the labels, the logo
// and the buttons on one bevelled panel, with Garamond for the title and author lines and a sans
// serif face for the smaller ones, and wires the buttons last. An order click leaves as the signal
// orderRequested, so this window needs no knowledge of the order form, while a close click closes
// the window itself.
QFont garamond(int pixelHeight)
{
    return programFont(QStringLiteral("Garamond"), pixelHeight, true);
}

QFont sansSerif(int pixelHeight)
{
    return programFont(QStringLiteral("MS Sans Serif"), pixelHeight, true);
}

} // namespace

AboutWindow::AboutWindow()
    : ProgramWindow(QStringLiteral("About..."), BorderStyle::Sizeable,
                    clientForOuterSize(QSize(378, 313)))
{
    // Created first because it is the parent of the controls below. Their positions count from its
    // corner, so the title at 33, 18 lies at 35, 20 in the window.
    background = new BevelPanel(this, QStringLiteral("background"), { 2, 2, 365, 281 }, 3);
    titleLabel = new FittedLabel(background, QStringLiteral("titleLabel"), { 33, 18 },
                                 QStringLiteral("Clairdeck 1.0"), garamond(27));
    writtenByLabel = new FittedLabel(background, QStringLiteral("writtenByLabel"), { 67, 68 },
                                     QStringLiteral("Written By"), garamond(19));
    authorLabel = new FittedLabel(background, QStringLiteral("authorLabel"), { 49, 102 },
                                  Credits::kAuthor, garamond(21));
    forLabel = new FittedLabel(background, QStringLiteral("forLabel"), { 102, 138 },
                               QStringLiteral("For"), sansSerif(16));
    publisherLogo = new PictureView(background, QStringLiteral("publisherLogo"),
                                    { 20, 182, 208, 57 }, true);
    publisherLogo->setPicture(loadPicture(QStringLiteral("logo")),
                              QStringLiteral("Publisher's logo"));
    webAddressLabel = new FittedLabel(background, QStringLiteral("webAddressLabel"), { 52, 250 },
                                      Credits::kWebAddress, sansSerif(11));
    orderButton = makeButton(background, QStringLiteral("orderButton"), { 260, 14, 75, 25 },
                             QStringLiteral("Order"));
    closeButton = makeButton(background, QStringLiteral("closeButton"), { 260, 238, 75, 25 },
                             QStringLiteral("Close"));

    connectGuarded(orderButton, &QPushButton::clicked, this, &AboutWindow::onOrderClicked);
    connectGuarded(closeButton, &QPushButton::clicked, this, &AboutWindow::onCloseClicked);
}

// Only emits the signal: whatever is connected to it decides what opens, and with nothing
// connected the click has no effect.
void AboutWindow::onOrderClicked()
{
    emit orderRequested();
}

void AboutWindow::onCloseClicked()
{
    close();
}
