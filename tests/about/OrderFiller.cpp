// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderFiller.h"

#include "about/Unit8.h"
#include "platform/Clock.h"

void fillSampleOrder()
{
    Clock::freezeAt(sampleOrderTime());
    Form8->Edit1->setText(QStringLiteral("Jane Q. Player"));
    Form8->Edit6->setText(QStringLiteral("12 Elm Row"));
    Form8->Edit7->setText(QStringLiteral("Flat 3"));
    Form8->Edit8->setText(QStringLiteral("Springfield"));
    Form8->Edit9->setText(QStringLiteral("4021"));
    Form8->Edit2->setText(QStringLiteral("Utopia"));
    Form8->Edit3->setText(QStringLiteral("jane@mail.example"));
    Form8->ComboBox1->setCurrentIndex(0);
    Form8->Edit4->setText(QStringLiteral("12"));
    Form8->RadioButton2->setChecked(true);
}

QDateTime sampleOrderTime()
{
    return QDateTime(QDate(2026, 3, 5), QTime(14, 3, 27));
}
