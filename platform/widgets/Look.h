// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The program's fixed look: one widget style, the Windows font families it was designed
// with mapped to installed look-alikes, and its default font.
void installProgramLook();

// A font by family and character height in pixels, so layouts keep their pixel sizes.
QFont programFont(const QString &family, int pixelHeight, bool bold = false);

// A control's hint: shown after the mouse has rested half a second, gone after 2.5 s.
void setHint(QWidget *control, const QString &hint);

inline constexpr int kHintDelayMs = 500;
inline constexpr int kHintDurationMs = 2500;
