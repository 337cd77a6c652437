// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Regional.h"

#include <QByteArray>
#include <QLocale>
#include <ctime>

#if defined(Q_OS_UNIX)
#  include <langinfo.h>
#endif

namespace {

// Turns a date-time into text in the system's regional style. On Unix the first request loads the
// locale's time and date patterns into one shared record, and strftime fills them in; a later
// locale change shows only after another reload(). On other systems QLocale does the formatting.
struct Formats
{
    QByteArray time;
    QByteArray date;
    bool loaded = false;
};

Formats &formats()
{
    static Formats current;
    return current;
}

const Formats &loadedFormats()
{
    if (!formats().loaded)
        Regional::reload();
    return formats();
}

#if defined(Q_OS_UNIX)
QString formatWith(const QByteArray &format, const QDateTime &localTime)
{
    std::tm parts{};
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    parts.tm_year = date.year() - 1900;
    parts.tm_mon = date.month() - 1;
    parts.tm_mday = date.day();
    // Qt numbers Monday 1 to Sunday 7, while tm wants Sunday as 0: 7 % 7 gives 0.
    parts.tm_wday = date.dayOfWeek() % 7;
    parts.tm_yday = date.dayOfYear() - 1;
    parts.tm_hour = time.hour();
    parts.tm_min = time.minute();
    parts.tm_sec = time.second();
    parts.tm_isdst = -1;
    char buffer[256];
    // A result that does not fit the buffer gives length 0, and so an empty string.
    const size_t length = std::strftime(buffer, sizeof buffer, format.constData(), &parts);
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length));
}
#endif

} // namespace

void Regional::reload()
{
    Formats &f = formats();
#if defined(Q_OS_UNIX)
    // The QByteArray keeps its own copy, since later nl_langinfo or setlocale calls may overwrite
    // the returned text.
    f.time = nl_langinfo(T_FMT);
    f.date = nl_langinfo(D_FMT);
#endif
    f.loaded = true;
}

QString Regional::longTime(const QDateTime &localTime)
{
#if defined(Q_OS_UNIX)
    return formatWith(loadedFormats().time, localTime);
#else
    return QLocale::system().toString(localTime.time(), QLocale::LongFormat);
#endif
}

QString Regional::shortDate(const QDateTime &localTime)
{
#if defined(Q_OS_UNIX)
    return formatWith(loadedFormats().date, localTime);
#else
    return QLocale::system().toString(localTime.date(), QLocale::ShortFormat);
#endif
}
