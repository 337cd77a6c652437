// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The order form: contact details, currency, quantity and payment; prints the order page.
class TForm8 : public TForm
{
    Q_OBJECT

public:
    TForm8();

    TPanel *Panel1;
    TLabel *Label1; // "Name:"
    QLineEdit *Edit1; // name
    TLabel *Label2; // "Street:"
    QLineEdit *Edit6; // street
    QLineEdit *Edit7; // second street line, optional
    TLabel *Label5; // "City/State:"
    QLineEdit *Edit8; // city or state
    TLabel *Label10; // "Post code:"
    QLineEdit *Edit9; // post code
    TLabel *Label3; // "Country:"
    QLineEdit *Edit2; // country
    TLabel *Label4; // "Your Email:"
    QLineEdit *Edit3; // e-mail address
    TLabel *Label7; // "Currency"
    QComboBox *ComboBox1;
    TLabel *Label6; // "Qty:"
    QLineEdit *Edit4; // quantity
    TLabel *Label8; // "Price:"
    QLineEdit *Edit5; // total price
    TLabel *Label9; // currency word
    QGroupBox *RadioGroup1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QPushButton *Button1; // Print order
    QPushButton *Button2; // Close
    QPushButton *Button3; // Creditcards

private slots:
    void Edit4Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    bool contactDetailsComplete();
    QString paymentText() const;
    void printOrderPage();
};

extern TForm8 *Form8;
