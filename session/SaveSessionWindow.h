// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"

#include <QLineEdit>
#include <QPushButton>

class BevelPanel;
class FittedLabel;
class Session;

// The session-name window: asks for the name to save the session under.
class SaveSessionWindow : public ProgramWindow
{
    Q_OBJECT

public:
    // `session` tells which names are taken.
    explicit SaveSessionWindow(const Session &session);

signals:
    // Save with a name not yet taken; the window closes once the session is saved.
    void saveRequested(const QString &sessionName);

private slots:
    void onSaveClicked();
    void onCancelClicked();

private:
    const Session &m_session;
    BevelPanel *background;
    FittedLabel *promptLabel;
    QLineEdit *sessionNameEdit; // at most 10 characters
    QPushButton *saveButton;
    QPushButton *cancelButton;
};
