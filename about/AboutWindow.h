// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QPushButton>

class BevelPanel;
class FittedLabel;
class PictureView;

// The about window: the program, its author and publisher; leads to the order form.
class AboutWindow : public ProgramWindow
{
    Q_OBJECT

public:
    AboutWindow();

signals:
    void orderRequested();

private slots:
    void onOrderClicked();
    void onCloseClicked();

private:
    BevelPanel *background;
    FittedLabel *titleLabel; // "Clairdeck 1.0"
    FittedLabel *writtenByLabel;
    FittedLabel *authorLabel;
    FittedLabel *forLabel;
    PictureView *publisherLogo;
    FittedLabel *webAddressLabel;
    QPushButton *orderButton;
    QPushButton *closeButton;
};
