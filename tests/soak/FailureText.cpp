// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FailureText.h"

// Turns compared values and conditions into the message texts of the soak's checks. same and holds
// each judge one fact, and firstFailure joins their results into larger checks that yield a single
// text again, so checks can be nested.
QString shown(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes) {
        if (c == '\r')
            text += QStringLiteral("\\r");
        else if (c == '\n')
            text += QStringLiteral("\\n");
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            text += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16,
                                                QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

QString boxesShown(const QList<SeenBox> &boxes)
{
    QStringList texts;
    for (const SeenBox &box : boxes)
        texts << (box.icon == QMessageBox::Critical ? QStringLiteral("error '")
                                                    : QStringLiteral("'"))
                        + box.text.left(200) + u'\'';
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
}

QString same(const QString &what, const QString &actual, const QString &expected)
{
    if (actual == expected)
        return QString();
    // The comparison above uses the full texts while only 200 characters are shown, so two long
    // texts that differ further on look alike here.
    return QStringLiteral("%1 is '%2', expected '%3'")
            .arg(what, actual.left(200), expected.left(200));
}

QString holds(bool condition, const QString &what)
{
    return condition ? QString() : what;
}

// The whole list is evaluated before the call, so a later check cannot rely on an earlier one
// having held.
QString firstFailure(std::initializer_list<QString> checks)
{
    for (const QString &failure : checks)
        if (!failure.isEmpty())
            return failure;
    return QString();
}
