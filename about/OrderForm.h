// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/widgets/ProgramWindow.h"
#include "platform/runtime/Services.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

class BevelPanel;
class FittedLabel;
class PrintingNotice;

// The order form: contact details, currency, quantity and payment; prints the order page.
class OrderForm : public ProgramWindow
{
    Q_OBJECT

public:
    // The page goes to `services.printer`, dated by its clock and regional formats; the
    // credit cards' text opens through its launcher. `printingNotice` gives the notice that
    // stands on the screen while the page prints.
    OrderForm(const Services &services, std::function<PrintingNotice &()> printingNotice);

private slots:
    void onQuantityChanged();
    void onPrintClicked();
    void onCloseClicked();
    void onCreditCardsClicked();

private:
    BevelPanel *background;
    FittedLabel *nameLabel;
    QLineEdit *nameEdit;
    FittedLabel *streetLabel;
    QLineEdit *streetEdit;
    QLineEdit *secondStreetEdit; // optional
    FittedLabel *cityLabel;
    QLineEdit *cityEdit;
    FittedLabel *postCodeLabel;
    QLineEdit *postCodeEdit;
    FittedLabel *countryLabel;
    QLineEdit *countryEdit;
    FittedLabel *emailLabel;
    QLineEdit *emailEdit;
    FittedLabel *currencyLabel;
    QComboBox *currencyBox;
    FittedLabel *quantityLabel;
    QLineEdit *quantityEdit;
    FittedLabel *priceLabel;
    QLineEdit *priceEdit; // read-only
    FittedLabel *currencyWordLabel;
    QGroupBox *paymentGroup;
    QRadioButton *cashInLetterButton;
    QRadioButton *recommendedLetterButton;
    QRadioButton *internationalCheckButton;
    QPushButton *printButton;
    QPushButton *closeButton;
    QPushButton *creditCardsButton;

    bool contactDetailsComplete();
    QString paymentText() const;
    void printOrderPage();

    Services m_services;
    std::function<PrintingNotice &()> m_printingNotice;
};
