// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// The default printer and its canvas. Texts are placed in the canvas's dots (300 per inch)
// with their top-left corner at the given point, on an opaque white background. The canvas
// font keeps its size and style from one job to the next.
class Printer
{
public:
    static Printer &instance();
    ~Printer();

    // Raises "There is no default printer currently selected" or "Printer selected is not
    // valid" when the job cannot start.
    void BeginDoc(const QString &documentName = QString());
    void EndDoc();
    bool printing() const;

    void setFontSize(int points);
    void setFontBold(bool bold);
    int verticalDpi() const;
    void TextOut(int x, int y, const QString &text);

    // Sends the next jobs to a PDF file instead of the default printer (empty: stop doing so).
    // The file stands in for a printer whose printable area is the whole A4 page.
    static void redirectToPdf(const QString &fileName);

private:
    Printer();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_points = 8;
    bool m_bold = false;
};
