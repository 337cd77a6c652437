// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>

// A picture from the program's resources, ":/pictures/<name>.png". On a high-density screen
// the double-size drawing "<name>@2x.png" is taken instead, so pictures stay sharp; at
// normal density the picture is exactly the 1x drawing.
QPixmap loadPicture(const QString &name);
