// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about window and the order form: price, required fields, payment text file, and a
// printer failure.
#include "platform/printing/Printer.h"
#include "platform/runtime/Launcher.h"
#include "support/ProgramWindows.h"

#include <QtTest>
#include <memory>

namespace {

// Drives the real windows through their controls and checks what the user would see: texts,
// message boxes and visibility. init() builds a fresh program for each test, the test acts on the
// order form, and answerMessageBoxes() returns the boxes that an action raised. The names here are
// in the order in which the form checks its fields, which requiredFields() relies on.
const char *const kRequiredFields[] = { "nameEdit",     "streetEdit",  "cityEdit",
                                        "postCodeEdit", "countryEdit", "emailEdit" };

QLineEdit *field(const char *name)
{
    return edit(orderForm(), QString::fromLatin1(name));
}

void fillRequiredFields(const QString &text)
{
    for (const char *name : kRequiredFields)
        field(name)->setText(text);
}

// Comparing the whole list checks the number, the order and the wording of the boxes in one step.
QStringList textsOf(const QList<SeenBox> &boxes)
{
    QStringList texts;
    for (const SeenBox &box : boxes)
        texts.append(box.text);
    return texts;
}

} // namespace

class OrderFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No printing system answers here, so there is no default printer.
        qputenv("CUPS_SERVER",
                QDir::temp().filePath(QStringLiteral("clairdeck-no-cups.sock")).toLocal8Bit());
    }

    // Qt Test calls this before each test and each data row, so no text or printer setting carries
    // over from one row to the next.
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        aboutWindow().showInFront();
    }

    // Destroys the program before init() builds the next one; the assignment there would otherwise
    // create the new program while the old one still lived.
    void cleanup() { m_program.reset(); }

    // The order form opens beside the about window and outlives it: closing the one must not close
    // the other.
    void aboutOpensOrderFormAndCloses()
    {
        QTest::mouseClick(button(aboutWindow(), "orderButton"), Qt::LeftButton);
        QVERIFY(orderForm().isVisible());
        QVERIFY(aboutWindow().isVisible());
        QTest::mouseClick(button(aboutWindow(), "closeButton"), Qt::LeftButton);
        QVERIFY(!aboutWindow().isVisible());
        QTest::mouseClick(button(orderForm(), "closeButton"), Qt::LeftButton);
        QVERIFY(!orderForm().isVisible());
    }

    // The expected prices rest on 7 dollars or 50 kroner a copy, so 12 copies make 84 or 600.
    void price_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("error");
        const QString dollars = QStringLiteral("U.S. Dollars");
        const QString kroner = QStringLiteral("Danske Kroner (Danish currency)");
        // Each row starts from a quantity of 3 in its currency.
        // clang-format off
        QTest::newRow("empty counts as 0")  << dollars << ""   << "0"   << "Dollars" << "";
        QTest::newRow("0")                  << dollars << "0"  << "0"   << "Dollars" << "";
        QTest::newRow("12 dollars")         << dollars << "12" << "84"  << "Dollars" << "";
        QTest::newRow("12 kroner")          << kroner  << "12" << "600" << "Kroner"  << "";
        // A negative quantity is multiplied like any other, -5 * 7 = -35, and raises no box.
        QTest::newRow("negative")           << dollars << "-5" << "-35" << "Dollars" << "";
        // "$" introduces a hexadecimal number: $F is 15, and 15 * 7 = 105.
        QTest::newRow("hexadecimal")        << dollars << "$F" << "105" << "Dollars" << "";
        QTest::newRow("leading blank")      << kroner  << " 7" << "350" << "Kroner"  << "";
        // A text that is no number leaves the price of the earlier quantity standing: 3 * 7 = 21
        // here, 3 * 50 = 150 in the next row.
        QTest::newRow("letter, dollars")    << dollars << "a"  << "21"  << "Dollars" << "'a' is not a valid integer value.";
        QTest::newRow("letter, kroner")     << kroner  << "a"  << "150" << "Kroner"  << "'a' is not a valid integer value.";
        // A typed currency that is not in the list gives the price 0 and the word "Dollars",
        // without a box.
        QTest::newRow("typed currency")     << "Euro"  << "12" << "0"   << "Dollars" << "";
        // clang-format on
    }

    void price()
    {
        QFETCH(QString, currency);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, word);
        QFETCH(QString, error);
        // The currency has to come first, since the price is worked out when the quantity changes.
        control<QComboBox>(orderForm(), "currencyBox")->setEditText(currency);
        // This sets a known price for the failing rows to keep. No row uses "3" itself, so the
        // next setText() is a real change and sends its signal.
        QVERIFY(answerMessageBoxes([] {
                    edit(orderForm(), "quantityEdit")->setText(QStringLiteral("3"));
                }).isEmpty());

        const QList<SeenBox> boxes =
                answerMessageBoxes([&] { edit(orderForm(), "quantityEdit")->setText(quantity); });
        // A failed QCOMPARE leaves the function, so boxes[0] below is reached only when there is a
        // box.
        QCOMPARE(textsOf(boxes), error.isEmpty() ? QStringList() : QStringList{ error });
        if (!error.isEmpty())
            QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(edit(orderForm(), "priceEdit")->text(), price);
        QCOMPARE(label(orderForm(), "currencyWordLabel")->caption(), word);
        // The text stays as entered, even when it was refused or read as hexadecimal.
        QCOMPARE(edit(orderForm(), "quantityEdit")->text(), quantity);
    }

    void quantityTakesTwoCharactersAsTyped()
    {
        orderForm().showInFront();
        // With the old text selected, the first key replaces it, so the result does not depend on
        // what the field held before.
        edit(orderForm(), "quantityEdit")->selectAll();
        QTest::keyClicks(edit(orderForm(), "quantityEdit"), QStringLiteral("123"));
        QCOMPARE(edit(orderForm(), "quantityEdit")->text(), QStringLiteral("12"));
        QCOMPARE(edit(orderForm(), "priceEdit")->text(), QStringLiteral("84"));
        // The price is for display; the user cannot type into it.
        QVERIFY(!edit(orderForm(), "priceEdit")->isEnabled());
    }

    // Switching to kroner leaves "84" and "Dollars" in place. Only the new quantity of 1 brings
    // the price to 50 and the word to "Kroner".
    void currencyShowsOnlyAtTheNextQuantityChange()
    {
        edit(orderForm(), "quantityEdit")->setText(QStringLiteral("12"));
        control<QComboBox>(orderForm(), "currencyBox")->setCurrentIndex(1);
        QCOMPARE(edit(orderForm(), "priceEdit")->text(), QStringLiteral("84"));
        QCOMPARE(label(orderForm(), "currencyWordLabel")->caption(), QStringLiteral("Dollars"));
        edit(orderForm(), "quantityEdit")->setText(QStringLiteral("1"));
        QCOMPARE(edit(orderForm(), "priceEdit")->text(), QStringLiteral("50"));
        QCOMPARE(label(orderForm(), "currencyWordLabel")->caption(), QStringLiteral("Kroner"));
        QCOMPARE(control<QComboBox>(orderForm(), "currencyBox")->count(), 2);
    }

    // The first column names the first field to be cleared; an empty name clears none and expects
    // the order to print.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("name")               << "nameEdit"     << "Please enter your name.";
        QTest::newRow("street")             << "streetEdit"   << "Please enter your street name.";
        QTest::newRow("city")               << "cityEdit"     << "Please enter your City/state name.";
        QTest::newRow("post code")          << "postCodeEdit" << "Please enter your postcode.";
        QTest::newRow("country")            << "countryEdit"  << "Please enter your country name.";
        QTest::newRow("email")              << "emailEdit"    << "Please enter your Email address.";
        QTest::newRow("blanks are filled")  << ""             << "";
        // clang-format on
    }

    void requiredFields()
    {
        QFETCH(QString, empty);
        QFETCH(QString, message);
        // Two blanks count as filled in, because the form does not trim the text before its check.
        fillRequiredFields(QStringLiteral("  "));
        // Fields after the empty one stay empty too: the first empty one is named.
        bool after = false;
        for (const char *name : kRequiredFields) {
            // Once set, the flag stays set. For "cityEdit" the name and the street keep their
            // blanks, the other four fields are cleared, and the message must be the one about the
            // city.
            after = after || empty == QLatin1String(name);
            if (after)
                field(name)->clear();
        }
        const QString pdf = QStringLiteral("order.pdf");
        services().printer.redirectToPdf(pdf);

        const QList<SeenBox> boxes =
                answerMessageBoxes([] { button(orderForm(), "printButton")->click(); });
        QCOMPARE(textsOf(boxes), message.isEmpty() ? QStringList() : QStringList{ message });
        // A missing field is answered with a plain box; the error icon belongs to failures such as
        // those of the printer.
        if (!message.isEmpty())
            QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        // The PDF may exist only in the row without a message: a refused form must not reach the
        // printer.
        QCOMPARE(QFile::exists(pdf), message.isEmpty());
        QVERIFY(!printingNotice().isVisible());
        QCOMPARE(edit(orderForm(), "nameEdit")->text(),
                 empty == "nameEdit" ? QString() : QStringLiteral("  "));
    }

    // A printout that fails is reported, closes the notice and keeps the form; a page that
    // could not be written whole (a full device) is a failure, not a blank page.
    void printerFailureClosesTheNoticeAndKeepsTheForm_data()
    {
        QTest::addColumn<QString>("pdf"); // empty: the default printer
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("no default printer")  << QString()                  << "There is no default printer currently selected.";
        // On Linux /dev/full can be opened, but each write to it fails for lack of space, so the
        // error appears while the page is being written.
        QTest::newRow("page on a full disk") << "/dev/full"                << "Printer selected is not valid.";
        // Here the file cannot even be created, because its folder does not exist.
        QTest::newRow("no such folder")      << "missing/order.pdf"        << "Printer selected is not valid.";
        // clang-format on
    }

    void printerFailureClosesTheNoticeAndKeepsTheForm()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, message);
        // An empty name selects the default printer, and initTestCase() has pointed CUPS at a
        // socket where none answers.
        services().printer.redirectToPdf(pdf);
        // All required fields are filled so that the form gets past its own checks and the printer
        // is what fails.
        fillRequiredFields(QStringLiteral("x"));
        edit(orderForm(), "quantityEdit")->setText(QStringLiteral("4"));
        orderForm().showInFront();
        const QList<SeenBox> boxes =
                answerMessageBoxes([] { button(orderForm(), "printButton")->click(); });
        QCOMPARE(textsOf(boxes), QStringList{ message });
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(!printingNotice().isVisible());
        QVERIFY(orderForm().isVisible());
        QCOMPARE(edit(orderForm(), "emailEdit")->text(), QStringLiteral("x"));
        // 4 * 7 = 28: the order is still there for another try.
        QCOMPARE(edit(orderForm(), "priceEdit")->text(), QStringLiteral("28"));
    }

    void creditCardsOpenInTheTextEditor()
    {
        QTest::mouseClick(button(orderForm(), "creditCardsButton"), Qt::LeftButton);
        const QStringList arguments = services().launcher.lastLaunch().arguments;
        // last() must not be called on an empty list, so this check comes first.
        QVERIFY(!arguments.isEmpty());
        // Only the end is compared, as the folder in front of the file name depends on where the
        // program runs.
        QVERIFY2(arguments.last().endsWith(QStringLiteral("CreditCards.txt")),
                 qPrintable(arguments.join(u' ')));
    }

private:
    std::unique_ptr<ProgramFixture> m_program;
};

// The test class has Q_OBJECT in a .cpp file, so the moc output must be included here, after the
// class.
QTEST_MAIN(OrderFormTest)
#include "tst_orderform.moc"
