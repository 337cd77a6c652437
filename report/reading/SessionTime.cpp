// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reading/SessionTime.h"

#include "platform/system/RegionalFormats.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <clocale>
#include <optional>

namespace report {
namespace {

enum class Field { Day, Month, Year };
using Order = std::array<Field, 3>;

// A numeric date form: the order of its fields and the mark between them.
struct DateForm
{
    Order order;
    QChar separator;
};

constexpr Order ymd{ Field::Year, Field::Month, Field::Day };
constexpr Order dmy{ Field::Day, Field::Month, Field::Year };
constexpr Order mdy{ Field::Month, Field::Day, Field::Year };

// Tried when this computer's own form does not fit: the forms of the common regional
// settings, the international one first and the American before the British.
const std::array<DateForm, 7> commonForms{ {
        { ymd, QLatin1Char('-') },
        { dmy, QLatin1Char('.') },
        { dmy, QLatin1Char('-') },
        { mdy, QLatin1Char('/') },
        { dmy, QLatin1Char('/') },
        { ymd, QLatin1Char('/') },
        { ymd, QLatin1Char('.') },
} };

QString nameOf(const DateForm &form)
{
    QStringList names;
    for (Field field : form.order)
        names << (field == Field::Day             ? QStringLiteral("day")
                          : field == Field::Month ? QStringLiteral("month")
                                                  : QStringLiteral("year"));
    return names.join(form.separator);
}

// The first mark other than a blank in the text between two fields.
QChar separatorIn(const QString &between)
{
    for (QChar c : between)
        if (!c.isSpace())
            return c;
    return QLatin1Char(' ');
}

// Form of a strftime date format; none when it holds month names or fewer than three numbers.
std::optional<DateForm> formOf(const QString &format)
{
    QList<Field> fields;
    QString between;
    QChar separator;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) != QLatin1Char('%') || i + 1 == format.size()) {
            if (fields.size() == 1)
                between += format.at(i);
            continue;
        }
        qsizetype c = i + 1;
        if ((format.at(c) == QLatin1Char('E') || format.at(c) == QLatin1Char('O')
             || format.at(c) == QLatin1Char('-'))
            && c + 1 < format.size())
            ++c;
        switch (format.at(c).toLatin1()) {
        case 'd':
        case 'e':
            fields << Field::Day;
            break;
        case 'm':
            fields << Field::Month;
            break;
        case 'y':
        case 'Y':
            fields << Field::Year;
            break;
        case 'D':
            fields << Field::Month << Field::Day << Field::Year;
            separator = QLatin1Char('/');
            break;
        case 'F':
            fields << Field::Year << Field::Month << Field::Day;
            separator = QLatin1Char('-');
            break;
        case 'b':
        case 'B':
        case 'h':
            return std::nullopt;
        default:
            break;
        }
        i = c;
    }
    if (fields.size() != 3)
        return std::nullopt;
    if (separator.isNull())
        separator = separatorIn(between);
    return DateForm{ { fields[0], fields[1], fields[2] }, separator };
}

// The three numbers of a written date, their widths and the mark between the first two.
struct WrittenDate
{
    QList<int> numbers;
    QList<qsizetype> widths;
    QChar separator;
};

std::optional<WrittenDate> writtenDate(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    WrittenDate written;
    qsizetype previousEnd = -1;
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedLength() > 4)
            return std::nullopt;
        if (previousEnd >= 0 && written.numbers.size() == 1)
            written.separator =
                    separatorIn(text.mid(previousEnd, match.capturedStart() - previousEnd));
        written.numbers << match.captured().toInt();
        written.widths << match.capturedLength();
        previousEnd = match.capturedEnd();
    }
    if (written.numbers.size() != 3)
        return std::nullopt;
    return written;
}

std::optional<QDate> dateIn(const WrittenDate &written, const DateForm &form)
{
    if (written.separator != form.separator)
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    qsizetype yearWidth = 0;
    for (int i = 0; i < 3; ++i) {
        switch (form.order[static_cast<size_t>(i)]) {
        case Field::Day:
            day = written.numbers[i];
            break;
        case Field::Month:
            month = written.numbers[i];
            break;
        case Field::Year:
            year = written.numbers[i];
            yearWidth = written.widths[i];
            break;
        }
    }
    if (form.order[0] == Field::Year && yearWidth != 4)
        return std::nullopt; // a leading two-digit number is too easily a day
    if (yearWidth <= 2)
        year += year < 69 ? 2000 : 1900; // the C library's pivot for %y
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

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

QTime timeIn(const QString &text, const StrftimeFormats &formats)
{
    const QList<int> numbers = numbersIn(text);
    if (numbers.size() < 2 || numbers.size() > 3)
        return {};
    int hour = numbers[0];
    const auto has = [&text](const QString &marker) {
        return !marker.isEmpty() && text.contains(marker, Qt::CaseInsensitive);
    };
    const bool pm = has(formats.pm) || has(QStringLiteral("pm")) || has(QStringLiteral("p.m."));
    const bool am =
            !pm && (has(formats.am) || has(QStringLiteral("am")) || has(QStringLiteral("a.m.")));
    if ((pm || am) && hour >= 1 && hour <= 12)
        hour = hour % 12 + (pm ? 12 : 0);
    return QTime(hour, numbers[1], numbers.size() == 3 ? numbers[2] : 0);
}

} // namespace

StrftimeFormats systemStrftimeFormats()
{
    // On POSIX the user's settings are the environment's, which the C library takes only when
    // asked (QCoreApplication asks too, but not every caller has one).
    std::setlocale(LC_TIME, "");
    const sys::RegionalFormats user = sys::RegionalFormats::ofUser();
    // The texts are in the locale's own character set (ISO-8859-1, EUC-JP, ...), which Qt
    // knows through ICU; without it only UTF-8 and Latin-1 can be read.
    QStringDecoder decoder(user.textEncoding().c_str());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    const auto text = [&decoder](const std::string &bytes) -> QString {
        decoder.resetState();
        return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    };
    return { text(user.strftimeDateFormat()), text(user.strftimeTimeFormat()),
             text(user.amMarker()), text(user.pmMarker()) };
}

SessionTime readSessionTime(const QString &date, const QString &time,
                            const StrftimeFormats &formats, const QDateTime &fileTime)
{
    if (const auto written = writtenDate(date)) {
        const QTime clock = timeIn(time, formats);
        const auto at = [&clock](const QDate &day) {
            return QDateTime(day, clock.isValid() ? clock : QTime(0, 0));
        };
        if (const auto regional = formOf(formats.date)) {
            if (const auto day = dateIn(*written, *regional))
                return { at(*day), DateSource::RegionalFormat, nameOf(*regional) };
        }
        for (const DateForm &form : commonForms) {
            if (const auto day = dateIn(*written, form))
                return { at(*day), DateSource::OtherFormat, nameOf(form) };
        }
    }
    return { fileTime.toLocalTime(), DateSource::FileTime, QStringLiteral("file time") };
}

} // namespace report
