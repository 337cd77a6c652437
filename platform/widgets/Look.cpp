// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/Look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// Gives the whole application one look and hands out matching fonts and hints. installProgramLook
// lays a thin proxy over Qt's Fusion style, then takes the palette from that style and the default
// font from programFont. The delay before a hint appears is a style setting and so applies
// application-wide, while setHint stores the display time on each control it is given.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintDelayMs;
        // Message boxes show a plain "OK", without a symbol on the button.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void installProgramLook()
{
    // The fonts a build brings along (the web program's, see CMakeLists.txt); the desktops
    // have theirs installed.
    const QDir bundled(QStringLiteral(":/fonts"));
    for (const QString &name : bundled.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(bundled.filePath(name)) < 0)
            qWarning("The font %s could not be loaded", qPrintable(name));
    }
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               { QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               { QStringLiteral("Liberation Serif") });
    QFont::insertSubstitutions(QStringLiteral("Garamond"),
                               { QStringLiteral("EB Garamond 12"), QStringLiteral("EB Garamond"),
                                 QStringLiteral("Liberation Serif") });
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    // The window default: "MS Sans Serif" 8 point, 11 pixels at 96 dots per inch.
    QApplication::setFont(programFont(QStringLiteral("MS Sans Serif"), 11));
}

QFont programFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void setHint(QWidget *control, const QString &hint)
{
    control->setToolTip(hint);
    control->setToolTipDuration(kHintDurationMs);
}
