// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomTexts.h"

#include "SoakRandom.h"

#include <QStringList>

namespace {

// Produces random but reproducible input for edit boxes, drawing every choice from the SoakRandom
// passed in. randomText strings together parts from onePart, which picks from the fixed lists or
// builds characters with word and textOfLength. confinedSessionName then adapts such a text for
// use as a session name.
const QStringList kSpecial = {
    QStringLiteral("*"),    QStringLiteral("?"),       QStringLiteral("/"),    QStringLiteral(".."),
    QStringLiteral("."),    QStringLiteral("*.*"),     QStringLiteral("a?"),   QStringLiteral("?*"),
    QStringLiteral("../x"), QStringLiteral("/x"),      QStringLiteral("a/b"),  QStringLiteral("x/"),
    QStringLiteral("\\"),   QStringLiteral("%s%d"),    QStringLiteral("'"),    QStringLiteral("\""),
    QStringLiteral("mid"),  QStringLiteral("mid.cdk"), QStringLiteral("[ab]"), QStringLiteral("~"),
    QStringLiteral("a b"),
};

const QStringList kNumbers = {
    QStringLiteral("0"),  QStringLiteral("12"), QStringLiteral("-5"), QStringLiteral("$1F"),
    QStringLiteral(" 7"), QStringLiteral("+3"), QStringLiteral("-"),  QStringLiteral("$"),
    QStringLiteral("99"), QStringLiteral("x1"), QStringLiteral("1 "), QStringLiteral("$zz"),
};

// Latin with accents, Greek, Cyrillic, Hebrew, Arabic, CJK, a combining accent, and two
// characters outside the basic plane.
const QString kForeign = QStringLiteral(
        "\u00c6\u00d8\u00c5\u00e6\u00f8\u00e5\u00e9\u00fc\u00df\u00f1\u00e7\u0416\u0436\u03bb"
        "\u03a9\u05e2\u05d1\u0627\u0644\u4e2d\u6587\u65e5\u672c\u0301\u00a0\u20ac");
const char32_t kAstral[] = { U'\U0001F600', U'\U0001F0CF' };

const QString kAscii =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-_*?/");

// Two of the four draws go to ASCII. kForeign holds only characters of one UTF-16 unit, so
// indexing it cannot split one; the astral ones need fromUcs4, which gives two units.
QString oneCharacter(SoakRandom &random)
{
    switch (random.below(4)) {
    case 0:
        return QString(kForeign[random.below(kForeign.size())]);
    case 1: {
        const char32_t character = kAstral[random.below(2)];
        return QString::fromUcs4(&character, 1);
    }
    default:
        return QString(kAscii[random.below(kAscii.size())]);
    }
}

QString word(SoakRandom &random, const QString &alphabet)
{
    QString text;
    const int length = random.between(1, 12);
    for (int i = 0; i < length; ++i)
        text += alphabet[random.below(alphabet.size())];
    return text;
}

QString onePart(SoakRandom &random)
{
    switch (random.below(8)) {
    case 0:
        return QString();
    case 1:
        return QString(random.between(1, 6), u' ');
    case 2:
    case 3:
        return random.pick(kSpecial);
    case 4:
        return random.pick(kNumbers);
    case 5:
        // The first 62 characters are the letters and digits, so this word has no blank,
        // punctuation or wildcard.
        return word(random, kAscii.left(62));
    default:
        return textOfLength(random, random.between(1, 10));
    }
}

} // namespace

// The result can hold up to twice `length` UTF-16 units, because an astral character counts as two
// in QString::size().
QString textOfLength(SoakRandom &random, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += oneCharacter(random);
    return text;
}

QString randomText(SoakRandom &random)
{
    if (random.percent(4))
        return textOfLength(random, random.between(200, 4000));
    // At least one part is taken, but it may be empty; each further part needs another 30 percent
    // draw.
    QString text = onePart(random);
    while (random.percent(30))
        text += onePart(random);
    return text;
}

QString confinedSessionName(const QString &text, int maxLength)
{
    QString name = text.left(maxLength);
    const QString firstFolder = name.section(QLatin1Char('/'), 0, 0);
    // "/x" becomes "q//x" and "../x" becomes "q/../x", while "a/b" already starts with a folder
    // and stays. The second cut keeps the added prefix within maxLength.
    if (name.contains(QLatin1Char('/'))
        && (firstFolder.isEmpty() || firstFolder == QLatin1String(".")
            || firstFolder == QLatin1String("..")))
        name = (QStringLiteral("q/") + name).left(maxLength);
    return name;
}
