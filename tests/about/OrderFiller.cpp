// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderFiller.h"

#include "platform/runtime/Clock.h"
#include "support/ProgramWindows.h"

void fillSampleOrder()
{
    services().clock.freezeAt(sampleOrderTime());
    orderForm().nameEdit->setText(QStringLiteral("Jane Q. Player"));
    orderForm().streetEdit->setText(QStringLiteral("12 Elm Row"));
    orderForm().secondStreetEdit->setText(QStringLiteral("Flat 3"));
    orderForm().cityEdit->setText(QStringLiteral("Springfield"));
    orderForm().postCodeEdit->setText(QStringLiteral("4021"));
    orderForm().countryEdit->setText(QStringLiteral("Utopia"));
    orderForm().emailEdit->setText(QStringLiteral("jane@mail.example"));
    orderForm().currencyBox->setCurrentIndex(0);
    orderForm().quantityEdit->setText(QStringLiteral("12"));
    orderForm().recommendedLetterButton->setChecked(true);
}

QDateTime sampleOrderTime()
{
    return QDateTime(QDate(2026, 3, 5), QTime(14, 3, 27));
}
