// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/OrderForm.h"

#include "about/Credits.h"
#include "about/PrintingNotice.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Launcher.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/MessageBox.h"

#include <utility>

namespace {

// Builds the order window, keeps the price in step with the quantity, and turns the filled-in
// fields into one printed page. The constructor creates the widgets and connects them to the
// handlers last. The print handler first checks the contact fields, then holds the notice on the
// screen while the page is drawn. The page is read straight from the widgets, so the total and
// currency word on it are the ones the quantity handler last wrote.
const QString kDollars = QStringLiteral("U.S. Dollars");
const QString kKroner = QStringLiteral("Danske Kroner (Danish currency)");

// The parent owns the button and deletes it. The geometry counts from the parent's corner, and
// buttons exclude each other only if they are given the same parent.
QRadioButton *makeRadio(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    radio->setGeometry(geometry);
    return radio;
}

// Spaces indent text inside a drawn string, so the width of the gap depends on the font size set
// at that moment.
QString blanks(int count)
{
    return QString(count, u' ');
}

// Shows the printing notice while the page prints and closes it when the printout ends, also
// when it fails.
class NoticeWhilePrinting
{
public:
    // The notice is borrowed, not owned, and has to outlive this object.
    explicit NoticeWhilePrinting(PrintingNotice &notice) : m_notice(notice)
    {
        // The print handler does not return to the event loop until the page is done, so the
        // notice has to be painted at once. A plain show() would leave the painting for later.
        m_notice.showPainted();
    }
    ~NoticeWhilePrinting() { m_notice.close(); }
    // A copy would close the notice when it goes, while the first object still counts on it being
    // open.
    NoticeWhilePrinting(const NoticeWhilePrinting &) = delete;
    NoticeWhilePrinting &operator=(const NoticeWhilePrinting &) = delete;

private:
    PrintingNotice &m_notice;
};

} // namespace

// The notice function is only stored here and first called when an order is printed, so building
// this form does not build the notice.
OrderForm::OrderForm(const Services &services, std::function<PrintingNotice &()> printingNotice)
    : ProgramWindow(QStringLiteral("Order Clairdeck 1.0"), BorderStyle::Sizeable,
                    clientForOuterSize(QSize(469, 452))),
      m_services(services),
      m_printingNotice(std::move(printingNotice))
{
    // Parent of nearly all that follows: their positions count from the panel's corner, not the
    // window's.
    background = new BevelPanel(this, QStringLiteral("background"), { 2, 2, 457, 421 }, 3);
    nameLabel = new FittedLabel(background, QStringLiteral("nameLabel"), { 20, 23 },
                                QStringLiteral("Name:"));
    nameEdit = makeEditBox(background, QStringLiteral("nameEdit"), { 18, 44, 169, 21 });
    streetLabel = new FittedLabel(background, QStringLiteral("streetLabel"), { 20, 81 },
                                  QStringLiteral("Street:"));
    streetEdit = makeEditBox(background, QStringLiteral("streetEdit"), { 18, 103, 167, 21 });
    secondStreetEdit =
            makeEditBox(background, QStringLiteral("secondStreetEdit"), { 18, 135, 167, 21 });
    cityLabel = new FittedLabel(background, QStringLiteral("cityLabel"), { 20, 170 },
                                QStringLiteral("City/State:"));
    cityEdit = makeEditBox(background, QStringLiteral("cityEdit"), { 20, 195, 121, 21 });
    postCodeLabel = new FittedLabel(background, QStringLiteral("postCodeLabel"), { 20, 224 },
                                    QStringLiteral("Post code:"));
    postCodeEdit = makeEditBox(background, QStringLiteral("postCodeEdit"), { 20, 243, 121, 21 });
    countryLabel = new FittedLabel(background, QStringLiteral("countryLabel"), { 24, 281 },
                                   QStringLiteral("Country:"));
    countryEdit = makeEditBox(background, QStringLiteral("countryEdit"), { 22, 304, 171, 21 });
    emailLabel = new FittedLabel(background, QStringLiteral("emailLabel"), { 26, 333 },
                                 QStringLiteral("Your Email:"));
    emailEdit = makeEditBox(background, QStringLiteral("emailEdit"), { 22, 354, 173, 21 });

    currencyLabel = new FittedLabel(background, QStringLiteral("currencyLabel"), { 228, 23 },
                                    QStringLiteral("Currency"));
    currencyBox = new QComboBox(background);
    currencyBox->setObjectName(QStringLiteral("currencyBox"));
    currencyBox->setGeometry(224, 43, 187, 21);
    // The user may type a currency that is neither of the two offered. The quantity handler then
    // matches nothing and leaves the price and the currency word as they were.
    currencyBox->setEditable(true);
    // Typed text stays a text; it never becomes a new item.
    currencyBox->setInsertPolicy(QComboBox::NoInsert);
    currencyBox->addItems({ kDollars, kKroner });
    currencyBox->setCurrentIndex(0);

    quantityLabel = new FittedLabel(background, QStringLiteral("quantityLabel"), { 236, 115 },
                                    QStringLiteral("Qty:"));
    quantityEdit = makeEditBox(background, QStringLiteral("quantityEdit"), { 234, 142, 25, 21 }, 2);
    // Set before the signals are connected, so no handler runs yet. The price "0" and the word
    // "Dollars" below are therefore written by hand, to agree with quantity 0 and the first
    // currency in the list.
    quantityEdit->setText(QStringLiteral("0"));
    priceLabel = new FittedLabel(background, QStringLiteral("priceLabel"), { 326, 117 },
                                 QStringLiteral("Price:"));
    priceEdit = makeEditBox(background, QStringLiteral("priceEdit"), { 322, 142, 37, 21 });
    priceEdit->setText(QStringLiteral("0"));
    // Disabling stops the user from typing here; setText() from the quantity handler still works.
    priceEdit->setEnabled(false);
    currencyWordLabel = new FittedLabel(background, QStringLiteral("currencyWordLabel"),
                                        { 376, 145 }, QStringLiteral("Dollars"));

    // The frame holds no items: the radio buttons belong to the panel, which makes them one
    // exclusive group.
    paymentGroup = new QGroupBox(QStringLiteral("Payment"), background);
    paymentGroup->setObjectName(QStringLiteral("paymentGroup"));
    paymentGroup->setGeometry(230, 197, 187, 88);
    cashInLetterButton =
            makeRadio(background, QStringLiteral("cashInLetterButton"), { 246, 216, 161, 17 },
                      QStringLiteral("Cash enclosed in letter"));
    recommendedLetterButton =
            makeRadio(background, QStringLiteral("recommendedLetterButton"), { 246, 236, 161, 17 },
                      QStringLiteral("Cash in recommended letter"));
    internationalCheckButton =
            makeRadio(background, QStringLiteral("internationalCheckButton"), { 246, 256, 163, 17 },
                      QStringLiteral("Enclosed international check"));
    // One button has to start checked. A click can then only move the choice, never clear it, so
    // the printed page has a payment to name.
    cashInLetterButton->setChecked(true);

    printButton = makeButton(background, QStringLiteral("printButton"), { 246, 372, 75, 25 },
                             QStringLiteral("Print order"));
    closeButton = makeButton(background, QStringLiteral("closeButton"), { 354, 372, 75, 25 },
                             QStringLiteral("Close"));
    // A child of the window and not of the panel, so it must be created after the panel: later
    // siblings lie on top, and created earlier it would be covered. Its position counts from the
    // window, so it appears at 289, 296 on the panel, which itself starts at 2, 2.
    creditCardsButton = makeButton(this, QStringLiteral("creditCardsButton"), { 291, 298, 75, 25 },
                                   QStringLiteral("Creditcards"));

    // A screen reader names each box by the caption beside it; the street's second line goes
    // by the street's caption too.
    const std::pair<QLabel *, QWidget *> captions[] = {
        { nameLabel, nameEdit },         { streetLabel, streetEdit },     { cityLabel, cityEdit },
        { postCodeLabel, postCodeEdit }, { countryLabel, countryEdit },   { emailLabel, emailEdit },
        { currencyLabel, currencyBox },  { quantityLabel, quantityEdit }, { priceLabel, priceEdit },
    };
    // The buddy link also moves the focus to the box if a caption has a shortcut letter.
    for (const auto &[label, box] : captions)
        label->setBuddy(box);
    // A label can have only one buddy, and the street's is taken by the first line, so the name is
    // set directly.
    secondStreetEdit->setAccessibleName(streetLabel->text());

    connectGuarded(quantityEdit, &QLineEdit::textChanged, this, &OrderForm::onQuantityChanged);
    connectGuarded(printButton, &QPushButton::clicked, this, &OrderForm::onPrintClicked);
    connectGuarded(closeButton, &QPushButton::clicked, this, &OrderForm::onCloseClicked);
    connectGuarded(creditCardsButton, &QPushButton::clicked, this,
                   &OrderForm::onCreditCardsClicked);
}

// Recomputes the total from the quantity and the currency chosen at this moment. A quantity of 3
// gives 3 * 7 = 21 in dollars or 3 * 50 = 150 in kroner. The two currency texts differ, so at most
// one branch runs.
void OrderForm::onQuantityChanged()
{
    // An emptied box counts as 0, which happens whenever the user deletes the old number before
    // typing a new one. As a lambda, the parsing runs only once a currency has matched.
    const auto quantity = [this] {
        return parseInteger(quantityEdit->text().isEmpty() ? QStringLiteral("0")
                                                           : quantityEdit->text());
    };
    // A currency chosen without a change of the quantity shows only at the next change.
    if (currencyBox->currentText() == kDollars) {
        currencyWordLabel->setCaption(QStringLiteral("Dollars"));
        priceEdit->setText(QString::number(wrappingMul(quantity(), 7)));
    }
    if (currencyBox->currentText() == kKroner) {
        currencyWordLabel->setCaption(QStringLiteral("Kroner"));
        priceEdit->setText(QString::number(wrappingMul(quantity(), 50)));
    }
}

// The check comes first, so an incomplete form shows its message without the notice appearing or a
// print job being started.
void OrderForm::onPrintClicked()
{
    if (!contactDetailsComplete())
        return;
    // The variable needs its name: an unnamed temporary would be destroyed at the end of this
    // statement and close the notice before printing begins.
    const NoticeWhilePrinting notice(m_printingNotice());
    printOrderPage();
}

void OrderForm::onCloseClicked()
{
    close();
}

void OrderForm::onCreditCardsClicked()
{
    m_services.launcher.openInTextEditor(QStringLiteral("CreditCards.txt"));
}

// Stops at the first empty field, so the user sees one message at a time, in the order of the
// form. Only emptiness is tested: a single space passes. The second street line is optional and
// therefore not listed.
bool OrderForm::contactDetailsComplete()
{
    const struct
    {
        QLineEdit *edit;
        const char *message;
    } required[] = {
        { nameEdit, "Please enter your name." },
        { streetEdit, "Please enter your street name." },
        { cityEdit, "Please enter your City/state name." },
        { postCodeEdit, "Please enter your postcode." },
        { countryEdit, "Please enter your country name." },
        { emailEdit, "Please enter your Email address." },
    };
    for (const auto &field : required) {
        if (field.edit->text().isEmpty()) {
            showMessage(QString::fromLatin1(field.message));
            return false;
        }
    }
    return true;
}

// The wording for the page differs from the button captions ("Cash enclosed in recommended
// letter." against "Cash in recommended letter"), so the captions cannot be reused.
QString OrderForm::paymentText() const
{
    if (cashInLetterButton->isChecked())
        return QStringLiteral("Cash enclosed in letter.");
    if (recommendedLetterButton->isChecked())
        return QStringLiteral("Cash enclosed in recommended letter.");
    if (internationalCheckButton->isChecked())
        return QStringLiteral("Enclosed international check.");
    // Reached only with no button checked, which the initial choice and the exclusive group rule
    // out.
    return QString();
}

// Draws the page from top to bottom between beginJob() and endJob(). drawText() takes no font, so
// each call uses the size and weight set last, and moving a line past a font call changes its
// look.
void OrderForm::printOrderPage()
{
    const QString payment = paymentText();
    Printer &printer = m_services.printer;
    printer.beginJob(QString());

    // The clock is read once for both texts, so the time and the date cannot fall on different
    // sides of midnight.
    const QDateTime now = m_services.clock.now();
    const RegionalSettings &regional = m_services.regional;
    printer.setFontSize(10);
    printer.drawText(900, 75,
                     QStringLiteral("Time: ") + regional.longTime(now) + blanks(2)
                             + QStringLiteral("Date: ") + regional.shortDate(now));
    printer.setFontSize(20);
    printer.drawText(200, 300, blanks(19) + QStringLiteral("Clairdeck 1.0  Registrationform"));
    printer.setFontSize(14);
    // The quantity is printed as typed, while the total is the computed text. An emptied quantity
    // box prints as nothing beside a total of 0.
    printer.drawText(200, 700,
                     blanks(11) + QStringLiteral("Qty:   ") + quantityEdit->text() + blanks(54)
                             + QStringLiteral("Total:   ") + priceEdit->text() + u' '
                             + currencyWordLabel->caption());

    printer.setFontSize(12);
    printer.setFontBold(true);
    printer.drawText(400, 1100, blanks(28) + QStringLiteral("Contact details:"));
    // Bold is for the heading only; size 12 stays in force down to the last address line.
    printer.setFontBold(false);
    // Rows lie 100 units apart. A null caption marks the second street line, which continues the
    // row above; its row is kept even when it is empty, so the rows below do not move.
    const struct
    {
        int y;
        const char *caption;
        QLineEdit *edit;
    } contact[] = {
        { 1300, "Name", nameEdit },          { 1400, "Street", streetEdit },
        { 1500, nullptr, secondStreetEdit }, { 1600, "City/State", cityEdit },
        { 1700, "Post code", postCodeEdit }, { 1800, "Country", countryEdit },
        { 1900, "Email", emailEdit },
    };
    for (const auto &line : contact) {
        if (line.caption)
            printer.drawText(800, line.y, QString::fromLatin1(line.caption));
        // Three blanks take the place of the colon and its two blanks when there is no caption.
        printer.drawText(1050, line.y,
                         (line.caption ? QStringLiteral(":  ") : blanks(3)) + line.edit->text());
    }

    printer.drawText(720, 2500, QStringLiteral("Payment :  ") + payment);
    printer.drawText(700, 2700, QStringLiteral("Send payment together with this form to:"));
    // The five lines go to 2800, 2875, 2950, 3025 and 3100, so kSellerAddress must hold at least
    // five entries.
    for (int i = 0; i < 5; ++i)
        printer.drawText(930, 2800 + 75 * i, blanks(2) + Credits::kSellerAddress[size_t(i)]);

    printer.endJob();
}
