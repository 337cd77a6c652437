// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/HandlerGuard.h"

#include <QList>
#include <QPointer>
#include <QString>

class TForm;

// The program's fixed set of windows: created in order, the first becomes the main window,
// and each creation handler runs guarded so that a start-up failure is reported and the
// next window is still created.
class Application
{
public:
    // The program file's name without its folder and without everything from the first full
    // stop on, every letter after the first in lower case.
    static QString title();
    static QString titleFor(const QString &programPath);

    template<class Window>
    static void createForm(Window *&global)
    {
        global = new Window();
        adopt(global);
        runGuarded([global] { global->FormCreate(); });
    }

    static TForm *mainForm();
    static const QList<QPointer<TForm>> &forms();

    // Shows the main window and dispatches events until the program is told to end.
    static int run();
    static void terminate();
    static void minimize();
    // Deletes every window; the globals are the caller's to clear.
    static void destroyForms();

    // A window that leaves the minimised state brings the others back with it.
    static void restoreTogether(TForm *restored);

private:
    static void adopt(TForm *form);
};
