// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Application.h"

#include "platform/Form.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Keeps the program's windows in creation order in a function-local list of guarded pointers,
// which read null once a window is deleted. The first live entry serves as the main window, which
// run shows before dispatching events. A second list remembers which windows minimize put away,
// and restoreTogether uses it up when one of them returns.
QList<QPointer<TForm>> &formList()
{
    static QList<QPointer<TForm>> list;
    return list;
}

QList<QPointer<TForm>> &minimisedTogether()
{
    static QList<QPointer<TForm>> list;
    return list;
}

} // namespace

QString Application::titleFor(const QString &programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // Without a full stop, indexOf gives -1 and left(-1) keeps the whole name; "GAME.V2.EXE" is
    // cut to "GAME" and returned as "Game".
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString Application::title()
{
    return titleFor(QCoreApplication::applicationFilePath());
}

void Application::adopt(TForm *form)
{
    formList().append(form);
}

TForm *Application::mainForm()
{
    for (const auto &form : formList())
        if (form)
            return form;
    return nullptr;
}

const QList<QPointer<TForm>> &Application::forms()
{
    return formList();
}

int Application::run()
{
    if (TForm *main = mainForm())
        main->Show();
    return QApplication::exec();
}

void Application::terminate()
{
    for (const auto &form : formList())
        if (form)
            form->hide();
    QCoreApplication::quit();
}

void Application::minimize()
{
    auto &group = minimisedTogether();
    group.clear();
    for (TForm *form : formList())
        if (form && form->isVisible())
            group.append(form);
    for (const auto &form : group)
        form->showMinimized();
}

void Application::restoreTogether(TForm *restored)
{
    auto &group = minimisedTogether();
    if (!group.contains(restored))
        return;
    const auto others = group;
    // Emptied before any showNormal, with the loop on a copy, so a nested call from a window being
    // restored finds no group and returns.
    group.clear();
    for (const auto &form : others)
        if (form && form != restored && form->isMinimized())
            form->showNormal();
}

void Application::destroyForms()
{
    auto &list = formList();
    const auto forms = list;
    // The lists are empty before the first delete, so mainForm gives null while the windows are
    // destroyed.
    list.clear();
    minimisedTogether().clear();
    for (const auto &form : forms)
        delete form.data();
}
