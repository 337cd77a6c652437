// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QDialog;
class QWidget;

// QWidget::show() opens a top-level window full screen where the platform says so, as Qt for
// WebAssembly does (its screen is the page's canvas).

// Shows a top-level window at the place and size the program gave it.
void showAtPlace(QWidget &window);

// Shows a dialog at its place, modal, and returns when it is closed, with its result.
int execAtPlace(QDialog &dialog);

// Lets what a shown window has just painted reach the screen before the handler goes on.
void letPaintReachScreen(QWidget &window);
