/*
 * Turns the date and time texts of a saved session into one date and time, and records how the
 * date was understood. The numbers in the date are matched to day, month and year first in the
 * order of the system's date format, then in three common orders; if none gives a real date, the
 * file's own time is used. The regional formats are fetched once by the caller and passed in, with
 * the date format in strftime letters whichever way it was obtained. The time text can only refine
 * a date that was read, never reject it.
 */
#include "sessiontime.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <clocale>
#include <optional>

#if __has_include(<langinfo.h>)
#include <langinfo.h>
#define CLAIRDECK_HAVE_LANGINFO 1
#endif

namespace report {
namespace {

enum class Field { Day, Month, Year };
using Order = std::array<Field, 3>;

struct NamedOrder {
    Order order;
    const char *name;
};

// Tried from top to bottom when the regional order fails, so the sequence settles ambiguous dates:
// 05/04/2026 becomes 5 April. 05/13/2026 has no month 13 and goes on to month/day/year.
constexpr std::array<NamedOrder, 3> commonOrders{{
    {{Field::Year, Field::Month, Field::Day}, "year-month-day"},
    {{Field::Day, Field::Month, Field::Year}, "day.month.year"},
    {{Field::Month, Field::Day, Field::Year}, "month/day/year"},
}};

// Field order of a strftime date format; none when it holds names or fewer than three numbers.
std::optional<Order> orderOf(const QString &format)
{
    QList<Field> fields;
    for (qsizetype i = 0; i + 1 < format.size(); ++i) {
        if (format.at(i) != QLatin1Char('%'))
            continue;
        qsizetype c = i + 1;
        // Steps over one modifier, so "%-d" and "%Ey" count like "%d" and "%y".
        if (format.at(c) == QLatin1Char('E') || format.at(c) == QLatin1Char('O') || format.at(c) == QLatin1Char('-'))
            if (c + 1 < format.size())
                ++c;
        switch (format.at(c).toLatin1()) {
        case 'd': case 'e': fields << Field::Day; break;
        case 'm': fields << Field::Month; break;
        case 'y': case 'Y': case 'C': fields << Field::Year; break;
        case 'D': fields << Field::Month << Field::Day << Field::Year; break;
        case 'F': fields << Field::Year << Field::Month << Field::Day; break;
        // A month written as a name leaves no number to match, so such a format gives no order.
        case 'b': case 'B': case 'h': return std::nullopt;
        default: break;
        }
        // Continues after the conversion letter; in "%%d" the second percent sign therefore does
        // not start a day field.
        i = c;
    }
    if (fields.size() != 3)
        return std::nullopt;
    return Order{fields[0], fields[1], fields[2]};
}

// Regional orders outside the table, such as year-day-month, still work and just get the general
// name.
QString nameOf(const Order &order)
{
    for (const auto &named : commonOrders)
        if (named.order == order)
            return QString::fromLatin1(named.name);
    return QStringLiteral("another order");
}

// A run of more than four digits empties the whole list, which makes timeIn give up on the time.
QList<int> numbersIn(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<int> numbers;
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const QString run = it.next().captured();
        if (run.size() > 4)
            return {};
        numbers << run.toInt();
    }
    return numbers;
}

// `numbers` and `widths` run in parallel and must hold at least three entries.
std::optional<QDate> dateIn(const QList<int> &numbers, const QList<int> &widths, const Order &order)
{
    int day = 0, month = 0, year = 0, yearWidth = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order[static_cast<size_t>(i)]) {
        case Field::Day: day = numbers[i]; break;
        case Field::Month: month = numbers[i]; break;
        case Field::Year: year = numbers[i]; yearWidth = widths[i]; break;
        }
    }
    // The digits as written decide, not the value: "68" becomes 2068 and "69" becomes 1969, but
    // "0068" stays the year 68.
    if (yearWidth <= 2)
        year += year < 69 ? 2000 : 1900; // the C library's pivot for %y
    // Rejects days such as 31 February, which lets the caller try the next order.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// Gives an invalid time unless there are two or three numbers in clock range; the caller then
// takes midnight.
QTime timeIn(const QString &text, const RegionalFormats &formats)
{
    const QList<int> numbers = numbersIn(text);
    if (numbers.size() < 2 || numbers.size() > 3)
        return {};
    int hour = numbers[0];
    const auto has = [&text](const QString &marker) {
        // Every text contains the empty string, so a locale without markers would otherwise match
        // each time.
        return !marker.isEmpty() && text.contains(marker, Qt::CaseInsensitive);
    };
    const bool pm = has(formats.pm) || has(QStringLiteral("pm")) || has(QStringLiteral("p.m."));
    const bool am = !pm && (has(formats.am) || has(QStringLiteral("am")) || has(QStringLiteral("a.m.")));
    // 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15. An hour such as 15 is already on the
    // 24-hour clock and is left alone.
    if ((pm || am) && hour >= 1 && hour <= 12)
        hour = hour % 12 + (pm ? 12 : 0);
    return QTime(hour, numbers[1], numbers.size() == 3 ? numbers[2] : 0);
}

} // namespace

RegionalFormats systemRegionalFormats()
{
#ifdef CLAIRDECK_HAVE_LANGINFO
    // nl_langinfo describes the current locale, so the user's settings are loaded first. This
    // changes LC_TIME for the whole process.
    std::setlocale(LC_TIME, "");
    return {QString::fromLocal8Bit(nl_langinfo(D_FMT)), QString::fromLocal8Bit(nl_langinfo(T_FMT)),
            QString::fromLocal8Bit(nl_langinfo(AM_STR)), QString::fromLocal8Bit(nl_langinfo(PM_STR))};
#else
    // Without the C library's locale data, Qt's view of the same regional settings.
    const QLocale locale = QLocale::system();
    QString date = locale.dateFormat(QLocale::ShortFormat);
    // Rewrites Qt's pattern for orderOf: "dd.MM.yyyy" becomes "%d.%m.%Y". Long runs go first, or
    // "yyyy" would turn into two short years.
    date.replace(QRegularExpression(QStringLiteral("y{3,}")), QStringLiteral("%Y"))
        .replace(QRegularExpression(QStringLiteral("y{1,2}")), QStringLiteral("%y"))
        .replace(QRegularExpression(QStringLiteral("M{3,}")), QStringLiteral("%b"))
        .replace(QRegularExpression(QStringLiteral("M{1,2}")), QStringLiteral("%m"))
        .replace(QRegularExpression(QStringLiteral("d{3,}")), QStringLiteral("%a"))
        .replace(QRegularExpression(QStringLiteral("d{1,2}")), QStringLiteral("%d"));
    return {date, locale.timeFormat(QLocale::LongFormat), locale.amText(), locale.pmText()};
#endif
}

SessionTime readSessionTime(const QString &date, const QString &time, const RegionalFormats &formats,
                            const QDateTime &fileTime)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<int> numbers;
    QList<int> widths;
    for (auto it = digits.globalMatch(date); it.hasNext();) {
        const QString run = it.next().captured();
        // A number too long for a date field is marked -1, which sends the session to the file's
        // time.
        numbers << (run.size() <= 4 ? run.toInt() : -1);
        widths << static_cast<int>(run.size());
    }
    if (numbers.size() == 3 && !numbers.contains(-1)) {
        const QTime clock = timeIn(time, formats);
        const auto at = [&clock](const QDate &day) { return QDateTime(day, clock.isValid() ? clock : QTime(0, 0)); };
        if (const auto regional = orderOf(formats.date)) {
            if (const auto day = dateIn(numbers, widths, *regional))
                return {at(*day), DateSource::RegionalFormat, nameOf(*regional)};
        }
        for (const auto &named : commonOrders) {
            if (named.order[0] == Field::Year && widths[0] != 4)
                continue; // a leading two-digit year is too easily a day
            if (const auto day = dateIn(numbers, widths, named.order))
                return {at(*day), DateSource::OtherFormat, QString::fromLatin1(named.name)};
        }
    }
    return {fileTime, DateSource::FileTime, QStringLiteral("file time")};
}

} // namespace report
