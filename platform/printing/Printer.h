// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>

class PrintDevice;

// The default printer and its canvas. Texts are placed in the canvas's dots (300 per inch)
// with their top-left corner at the given point, on an opaque white background. The canvas
// font keeps its size and style from one job to the next. The program has one.
//
// Qt Print Support is loaded with the first job (on Linux from the printing library, see
// loadPrintDevice), so that a start-up does not map or bind it.
class Printer
{
public:
    // `module` is the printing library to load, for programs that do not lie beside it (the
    // test suites); empty: the one beside the running program.
    explicit Printer(QString module = QString());
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Raises "There is no default printer currently selected" or "Printer selected is not
    // valid" when the job cannot start, the latter also when the printing library could not
    // be loaded (and then warns with the reason).
    void beginJob(const QString &documentName = QString());
    // Hands the page to the printer's queue; raises "Printer selected is not valid" when the
    // queue does not take it. A queue that takes the job and holds it (a stopped printer)
    // prints it later: that is not a failure.
    void endJob();
    bool printing() const;

    void setFontSize(int points);
    void setFontBold(bool bold);
    int verticalDpi() const;
    void drawText(int x, int y, const QString &text);

    // Sends the next jobs to a PDF file instead of the default printer (empty: stop doing so).
    // The file stands in for a printer whose printable area is the whole A4 page.
    void redirectToPdf(const QString &fileName);
    // Called when a page is complete, just before the job ends and goes to the printer, so
    // that tests can look at the screen while the program prints (empty: nothing is called).
    void setJobEndObserver(std::function<void()> observer);

private:
    QString m_module;
    QString m_pdfRedirect;
    std::function<void()> m_jobEndObserver;
    std::unique_ptr<PrintDevice> m_device; // null until the first job
    bool m_printing = false;
    int m_points = 8;
    bool m_bold = false;
};
