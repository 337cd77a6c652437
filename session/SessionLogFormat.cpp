// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SessionLogFormat.h"

#include <QRegularExpression>

namespace SessionLogFormat {
namespace {

// Writes the text lines of the session log and reads them back. timeMark and dateMark serve both
// summaryLine and parseSummaryLine, while the text of scoreMark and scoredMark is spelled out
// again in the parsers, so a change to either has to be made in both places. A line of another
// form gives nullopt, not an error.
const QString scoreMark = QStringLiteral(" Score: ");
const QString scoredMark = QStringLiteral(" has scored ");
const QString timeMark = QStringLiteral(" overall. Time: ");
const QString dateMark = QStringLiteral(". Date ");

} // namespace

QString spreadLine(std::int32_t spreadNumber, std::int32_t spreadPercent)
{
    return QString::number(spreadNumber) + scoreMark + QString::number(spreadPercent)
            + QStringLiteral(" %");
}

// Joined, not QString::arg(): a name or a regional format may hold "%1".
QString summaryLine(const QString &player, std::int32_t overallPercent, const QString &time,
                    const QString &date)
{
    return player + scoredMark + QString::number(overallPercent) + QStringLiteral(" %") + timeMark
            + time + dateMark + date + QLatin1Char('.');
}

QString closingLine()
{
    return QStringLiteral("Printet by Clairdeck 1.0.");
}

std::optional<SpreadLine> parseSpreadLine(const QString &line)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,10}) Score: (-?\\d{1,10}) %$"));
    const auto match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return SpreadLine{ match.captured(1).toLongLong(), match.captured(2).toLongLong() };
}

namespace {

// Up to ten ASCII digits at `at`, moving past them.
std::optional<qint64> digitsAt(QByteArrayView line, qsizetype &at)
{
    qint64 value = 0;
    const qsizetype start = at;
    while (at < line.size() && at - start < 10 && line[at] >= '0' && line[at] <= '9')
        value = value * 10 + (line[at++] - '0');
    // No digit at all, or an eleventh one, refuses the run. Ten digits reach 9999999999, which
    // needs the 64-bit type.
    if (at == start || (at < line.size() && line[at] >= '0' && line[at] <= '9'))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<SpreadLine> parseSpreadLine(QByteArrayView line)
{
    qsizetype at = 0;
    const auto number = digitsAt(line, at);
    if (!number || !line.sliced(at).startsWith(" Score: "))
        return std::nullopt;
    // The eight bytes of " Score: ". In "3 Score: 40 %" the number ends at 1, this moves to 9, the
    // percent ends at 11, and " %" must be all that is left.
    at += 8;
    const bool negative = at < line.size() && line[at] == '-';
    at += negative ? 1 : 0;
    const auto percent = digitsAt(line, at);
    if (!percent || line.sliced(at) != QByteArrayView(" %"))
        return std::nullopt;
    return SpreadLine{ *number, negative ? -*percent : *percent };
}

std::optional<SummaryLine> parseSummaryLine(const QString &line)
{
    static const QRegularExpression head(QStringLiteral("^(.*) has scored (\\d{1,3}) %$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    if (!line.endsWith(QLatin1Char('.')))
        return std::nullopt;
    // Just the final full stop goes; a date that itself ends in one keeps it.
    const QString body = line.chopped(1);
    const qsizetype datePos = body.lastIndexOf(dateMark);
    if (datePos < 0)
        return std::nullopt;
    // Searching back from the date mark leaves an earlier time mark inside the player's name.
    const qsizetype timePos = body.lastIndexOf(timeMark, datePos);
    if (timePos < 0)
        return std::nullopt;
    // The first group is greedy: "A has scored 5 has scored 40 %" gives the player "A has scored
    // 5" and 40.
    const auto match = head.match(body.left(timePos));
    if (!match.hasMatch())
        return std::nullopt;
    return SummaryLine{ match.captured(1), match.captured(2).toLongLong(),
                        body.mid(timePos + timeMark.size(), datePos - timePos - timeMark.size()),
                        body.mid(datePos + dateMark.size()) };
}

} // namespace SessionLogFormat
