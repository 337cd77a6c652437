// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/Unit8.h"

#include "about/Credits.h"
#include "about/Unit10.h"
#include "platform/Clock.h"
#include "platform/Conversions.h"
#include "platform/HandlerGuard.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/Regional.h"

// Takes an order through a form and prints it for sending with the payment. A change of the
// quantity updates the price and the currency word; the print button checks the required fields,
// shows the notice window and draws the page from the texts in the controls, which hold the whole
// state of the order. The notice is reached through the global Form10, which must be set before
// anything is printed. Form8 starts as null and is not set by the constructor.
TForm8 *Form8 = nullptr;

namespace {

const QString kDollars = QStringLiteral("U.S. Dollars");
const QString kKroner = QStringLiteral("Danske Kroner (Danish currency)");

// Buttons made with the same parent form one exclusive group in Qt, so the parent passed in
// decides which choices rule each other out.
QRadioButton *makeRadio(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    radio->setGeometry(geometry);
    return radio;
}

// Pads the printed lines, where the gap between two texts is made of space characters instead of a
// second position.
QString blanks(int count)
{
    return QString(count, u' ');
}

// Closes the printing notice when the printout ends, also when it fails.
struct PrintingNotice
{
    // Form10 must point to the notice window from here until the destructor has run, as both use
    // it.
    PrintingNotice() { Form10->ShowPainted(); }
    ~PrintingNotice() { Form10->Close(); }
    // Each copy would close the notice again when it ends, so copying is ruled out.
    PrintingNotice(const PrintingNotice &) = delete;
    PrintingNotice &operator=(const PrintingNotice &) = delete;
};

} // namespace

// Creates the controls and gives them matching start values before any signal is connected, so no
// handler runs on a half-built form.
TForm8::TForm8()
    : TForm(QStringLiteral("Order Clairdeck 1.0"), BorderStyle::Sizeable,
            clientForOuterSize(QSize(469, 452)))
{
    Panel1 = new TPanel(this, QStringLiteral("Panel1"), { 2, 2, 457, 421 }, 3);
    Label1 = new TLabel(Panel1, QStringLiteral("Label1"), { 20, 23 }, QStringLiteral("Name:"));
    Edit1 = makeEditBox(Panel1, QStringLiteral("Edit1"), { 18, 44, 169, 21 });
    Label2 = new TLabel(Panel1, QStringLiteral("Label2"), { 20, 81 }, QStringLiteral("Street:"));
    Edit6 = makeEditBox(Panel1, QStringLiteral("Edit6"), { 18, 103, 167, 21 });
    Edit7 = makeEditBox(Panel1, QStringLiteral("Edit7"), { 18, 135, 167, 21 });
    Label5 = new TLabel(Panel1, QStringLiteral("Label5"), { 20, 170 },
                        QStringLiteral("City/State:"));
    Edit8 = makeEditBox(Panel1, QStringLiteral("Edit8"), { 20, 195, 121, 21 });
    Label10 = new TLabel(Panel1, QStringLiteral("Label10"), { 20, 224 },
                         QStringLiteral("Post code:"));
    Edit9 = makeEditBox(Panel1, QStringLiteral("Edit9"), { 20, 243, 121, 21 });
    Label3 = new TLabel(Panel1, QStringLiteral("Label3"), { 24, 281 }, QStringLiteral("Country:"));
    Edit2 = makeEditBox(Panel1, QStringLiteral("Edit2"), { 22, 304, 171, 21 });
    Label4 = new TLabel(Panel1, QStringLiteral("Label4"), { 26, 333 },
                        QStringLiteral("Your Email:"));
    Edit3 = makeEditBox(Panel1, QStringLiteral("Edit3"), { 22, 354, 173, 21 });

    Label7 = new TLabel(Panel1, QStringLiteral("Label7"), { 228, 23 }, QStringLiteral("Currency"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(224, 43, 187, 21);
    ComboBox1->setEditable(true);
    // Typed text stays a text; it never becomes a new item.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The texts double as keys: Edit4Change looks for exactly these constants, so both places must
    // go on using them.
    ComboBox1->addItems({ kDollars, kKroner });
    ComboBox1->setCurrentIndex(0);

    Label6 = new TLabel(Panel1, QStringLiteral("Label6"), { 236, 115 }, QStringLiteral("Qty:"));
    Edit4 = makeEditBox(Panel1, QStringLiteral("Edit4"), { 234, 142, 25, 21 }, 2);
    // Goes with the price 0 and the word Dollars set below, which fit the first currency chosen
    // above.
    Edit4->setText(QStringLiteral("0"));
    Label8 = new TLabel(Panel1, QStringLiteral("Label8"), { 326, 117 }, QStringLiteral("Price:"));
    Edit5 = makeEditBox(Panel1, QStringLiteral("Edit5"), { 322, 142, 37, 21 });
    Edit5->setText(QStringLiteral("0"));
    // The user cannot type here, but Edit4Change can still write the price, which is later printed
    // as the total.
    Edit5->setEnabled(false);
    Label9 = new TLabel(Panel1, QStringLiteral("Label9"), { 376, 145 }, QStringLiteral("Dollars"));

    // The frame holds no items: the radio buttons belong to the panel, which makes them one
    // exclusive group.
    RadioGroup1 = new QGroupBox(QStringLiteral("Payment"), Panel1);
    // The frame must be made before the radio buttons, since a later sibling would be stacked
    // above them and catch their clicks. From left to right it covers 230 to 417, and the widest
    // button ends at 246 + 163 = 409.
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(230, 197, 187, 88);
    RadioButton1 = makeRadio(Panel1, QStringLiteral("RadioButton1"), { 246, 216, 161, 17 },
                             QStringLiteral("Cash enclosed in letter"));
    RadioButton2 = makeRadio(Panel1, QStringLiteral("RadioButton2"), { 246, 236, 161, 17 },
                             QStringLiteral("Cash in recommended letter"));
    RadioButton3 = makeRadio(Panel1, QStringLiteral("RadioButton3"), { 246, 256, 163, 17 },
                             QStringLiteral("Enclosed international check"));
    // A default choice, so the page names a payment even when the user has not picked one.
    RadioButton1->setChecked(true);

    Button1 = makeButton(Panel1, QStringLiteral("Button1"), { 246, 372, 75, 25 },
                         QStringLiteral("Print order"));
    Button2 = makeButton(Panel1, QStringLiteral("Button2"), { 354, 372, 75, 25 },
                         QStringLiteral("Close"));
    // A child of the window instead of the panel, so its position is relative to the window. Being
    // created after the panel keeps it on top of it.
    Button3 = makeButton(this, QStringLiteral("Button3"), { 291, 298, 75, 25 },
                         QStringLiteral("Creditcards"));

    // Unlike textEdited, textChanged also reports a text set by code, so any setText on the
    // quantity after this point updates the price as well.
    connectGuarded(Edit4, &QLineEdit::textChanged, this, &TForm8::Edit4Change);
    connectGuarded(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connectGuarded(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
    connectGuarded(Button3, &QPushButton::clicked, this, &TForm8::Button3Click);
}

// The price is the quantity times 7 in dollars or times 50 in kroner, so 12 gives 84 or 600. Text
// typed into the currency box that equals neither constant changes nothing.
void TForm8::Edit4Change()
{
    // Treats an empty field as 0, which is its state while the user replaces the number.
    const auto quantity = [this] {
        return StrToInt(Edit4->text().isEmpty() ? QStringLiteral("0") : Edit4->text());
    };
    // A currency chosen without a change of the quantity shows only at the next change.
    if (ComboBox1->currentText() == kDollars) {
        Label9->setCaption(QStringLiteral("Dollars"));
        Edit5->setText(IntToStr(wrappingMul(quantity(), 7)));
    }
    if (ComboBox1->currentText() == kKroner) {
        Label9->setCaption(QStringLiteral("Kroner"));
        Edit5->setText(IntToStr(wrappingMul(quantity(), 50)));
    }
}

void TForm8::Button1Click()
{
    // Comes first, so that a missing field ends the click with its message alone, without a notice
    // or a print job.
    if (!contactDetailsComplete())
        return;
    // Must be a named object: it lives until the function is left, normally or by an exception,
    // and so keeps the notice open during the whole of printOrderPage.
    const PrintingNotice notice;
    printOrderPage();
}

void TForm8::Button2Click()
{
    Close();
}

void TForm8::Button3Click()
{
    Launcher::openInTextEditor(QStringLiteral("CreditCards.txt"));
}

// Reports only the first empty field, in the order of the table, and returns false for it. Edit7
// is left out on purpose of being optional; a new required field needs just one more row.
bool TForm8::contactDetailsComplete()
{
    const struct
    {
        QLineEdit *edit;
        const char *message;
    } required[] = {
        { Edit1, "Please enter your name." },
        { Edit6, "Please enter your street name." },
        { Edit8, "Please enter your City/state name." },
        { Edit9, "Please enter your postcode." },
        { Edit2, "Please enter your country name." },
        { Edit3, "Please enter your Email address." },
    };
    for (const auto &field : required) {
        if (field.edit->text().isEmpty()) {
            ShowMessage(QString::fromLatin1(field.message));
            return false;
        }
    }
    return true;
}

// The returned sentences are made for the page and differ from the captions. The empty text at the
// end covers the case that no button is checked.
QString TForm8::paymentText() const
{
    if (RadioButton1->isChecked())
        return QStringLiteral("Cash enclosed in letter.");
    if (RadioButton2->isChecked())
        return QStringLiteral("Cash enclosed in recommended letter.");
    if (RadioButton3->isChecked())
        return QStringLiteral("Enclosed international check.");
    return QString();
}

// Everything is drawn between BeginDoc and EndDoc, from the top of the page to the bottom. Size
// and weight apply to the texts that follow them, so moving a call can change the look of other
// lines.
void TForm8::printOrderPage()
{
    const QString payment = paymentText();
    Printer &printer = Printer::instance();
    printer.BeginDoc(QString());

    // A single reading serves both texts; two readings around midnight could pair the old time
    // with the new date.
    const QDateTime now = Clock::now();
    printer.setFontSize(10);
    printer.TextOut(900, 75,
                    QStringLiteral("Time: ") + Regional::longTime(now) + blanks(2)
                            + QStringLiteral("Date: ") + Regional::shortDate(now));
    printer.setFontSize(20);
    printer.TextOut(200, 300, blanks(19) + QStringLiteral("Clairdeck 1.0  Registrationform"));
    printer.setFontSize(14);
    // Copies the quantity, price and currency word as they stand on the form, without working out
    // the total again.
    printer.TextOut(200, 700,
                    blanks(11) + QStringLiteral("Qty:   ") + Edit4->text() + blanks(54)
                            + QStringLiteral("Total:   ") + Edit5->text() + u' '
                            + Label9->caption());

    printer.setFontSize(12);
    printer.setFontBold(true);
    printer.TextOut(400, 1100, blanks(28) + QStringLiteral("Contact details:"));
    // Ends the bold type after the heading, so the contact details are printed in normal weight.
    printer.setFontBold(false);
    const struct
    {
        int y;
        const char *caption;
        QLineEdit *edit;
    } contact[] = {
        { 1300, "Name", Edit1 },       { 1400, "Street", Edit6 },    { 1500, nullptr, Edit7 },
        { 1600, "City/State", Edit8 }, { 1700, "Post code", Edit9 }, { 1800, "Country", Edit2 },
        { 1900, "Email", Edit3 },
    };
    // A row with a caption prints it at 800 and its value at 1050 after a colon and two spaces.
    // The second street line has a null caption, which must not be drawn, and starts with three
    // blanks instead.
    for (const auto &line : contact) {
        if (line.caption)
            printer.TextOut(800, line.y, QString::fromLatin1(line.caption));
        printer.TextOut(1050, line.y,
                        (line.caption ? QStringLiteral(":  ") : blanks(3)) + line.edit->text());
    }

    printer.TextOut(720, 2500, QStringLiteral("Payment :  ") + payment);
    printer.TextOut(700, 2700, QStringLiteral("Send payment together with this form to:"));
    // Five lines at 2800, 2875, 2950, 3025 and 3100; kSellerAddress needs an entry for each of
    // them.
    for (int i = 0; i < 5; ++i)
        printer.TextOut(930, 2800 + 75 * i, blanks(2) + Credits::kSellerAddress[size_t(i)]);

    printer.EndDoc();
}
