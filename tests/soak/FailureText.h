// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>

// Short texts for the soak's failures: each check gives an empty text when it holds.

// Bytes as text, with CR, LF and anything outside printable ASCII escaped.
QString shown(const QByteArray &bytes);
// Message boxes as "'text', error 'text'", or "none".
QString boxesShown(const QList<SeenBox> &boxes);
// "<what> is '<actual>', expected '<expected>'" when they differ.
QString same(const QString &what, const QString &actual, const QString &expected);
QString holds(bool condition, const QString &what);
QString firstFailure(std::initializer_list<QString> checks);
