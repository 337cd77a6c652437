// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fills the order form and presses "Print order" once, as a player would, then checks the
// outcome: no box at all, or exactly the error box given with --expect-error. Used by the
// CUPS printing test; --pdf sends the page to a PDF file instead of the default printer.

#include "OrderFiller.h"
#include "platform/printing/Printer.h"
#include "support/ProgramWindows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addOption({ QStringLiteral("pdf"), QStringLiteral("Print to this PDF file."),
                        QStringLiteral("file") });
    options.addOption({ QStringLiteral("expect-error"),
                        QStringLiteral("The error box the printout must end with."),
                        QStringLiteral("text") });
    options.process(application);

    const ProgramFixture program;
    services().printer.redirectToPdf(options.value(QStringLiteral("pdf")));
    fillSampleOrder();
    orderForm().showInFront();
    const QList<SeenBox> boxes =
            answerMessageBoxes([] { button(orderForm(), "printButton")->click(); });

    bool ok = !printingNotice().isVisible()
            && edit(orderForm(), "nameEdit")->text() == QStringLiteral("Jane Q. Player");
    if (options.isSet(QStringLiteral("expect-error")))
        ok = ok && boxes.size() == 1 && boxes[0].icon == QMessageBox::Critical
                && boxes[0].text == options.value(QStringLiteral("expect-error"));
    else
        ok = ok && boxes.isEmpty();
    for (const SeenBox &box : boxes)
        std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
    if (printingNotice().isVisible())
        std::fprintf(stderr, "the printing notice is still on the screen\n");
    return ok ? 0 : 1;
}
