// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderFiller.h"

#include "platform/runtime/Clock.h"
#include "support/ProgramWindows.h"

// Fills the order form with fixed values and freezes the clock, so that a printout has the same
// content on each run. The currency is set before the quantity because the price follows only a
// change of quantity.
void fillSampleOrder()
{
    services().clock.freezeAt(sampleOrderTime());
    edit(orderForm(), "nameEdit")->setText(QStringLiteral("Jane Q. Player"));
    edit(orderForm(), "streetEdit")->setText(QStringLiteral("12 Elm Row"));
    edit(orderForm(), "secondStreetEdit")->setText(QStringLiteral("Flat 3"));
    edit(orderForm(), "cityEdit")->setText(QStringLiteral("Springfield"));
    edit(orderForm(), "postCodeEdit")->setText(QStringLiteral("4021"));
    edit(orderForm(), "countryEdit")->setText(QStringLiteral("Utopia"));
    edit(orderForm(), "emailEdit")->setText(QStringLiteral("jane@mail.example"));
    control<QComboBox>(orderForm(), "currencyBox")->setCurrentIndex(0);
    edit(orderForm(), "quantityEdit")->setText(QStringLiteral("12"));
    control<QRadioButton>(orderForm(), "recommendedLetterButton")->setChecked(true);
}

// Without a time zone argument QDateTime takes this as local time, so the clock reads the same
// wherever the tests run.
QDateTime sampleOrderTime()
{
    return QDateTime(QDate(2026, 3, 5), QTime(14, 3, 27));
}
