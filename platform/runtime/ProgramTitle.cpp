// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/ProgramTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString programTitleFor(const QString &programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // Cuts at the first dot, so "DECK.V2.EXE" ends up as "Deck". Without a dot indexOf() gives -1,
    // and left(-1) keeps the whole name.
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString programTitle()
{
    return programTitleFor(QCoreApplication::applicationFilePath());
}
