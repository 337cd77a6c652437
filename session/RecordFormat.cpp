// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/RecordFormat.h"

#include <QStringDecoder>

namespace RecordFormat {
namespace {

// Writes and reads the lines of a record in which each line ends with a hash over the previous
// line's hash and its own text, so that a changed line no longer fits the chain. To write,
// headerText, spreadText or savedText makes the TAB-separated text and chained adds the hash. To
// read, readFields checks the form and gives views into the line, and parseLine turns these into
// values that own their data. Neither compares the hash with the text: that is the work of holds,
// which needs the previous line's hash.
constexpr QByteArrayView headerWord = "clairdeck-record";
constexpr QByteArrayView spreadWord = "spread";
constexpr QByteArrayView savedWord = "saved";

// An empty text passes, so callers check the length themselves.
bool isLowerHex(QByteArrayView text)
{
    // Every character looked at, without a branch on each: digits and letters come in no order
    // a processor could foresee, and a record has a hash on every line.
    bool all = true;
    // The cast to unsigned turns characters below the range into large numbers, so one comparison
    // checks both ends: '/' - '0' is -1, which becomes 255 and fails, while 'f' - 'a' is 5 and
    // passes.
    for (const char c : text)
        all &= (uchar(c - '0') <= 9) | (uchar(c - 'a') <= 5);
    return all;
}

// A TAB is written only once there is text before it, so the first field must not be empty; later
// empty fields keep their place, as in "saved", "", "x", which has two TABs in a row.
QByteArray joined(std::initializer_list<QByteArray> fields)
{
    QByteArray text;
    for (const QByteArray &field : fields) {
        if (!text.isEmpty())
            text += '\t';
        text += field;
    }
    return text;
}

QByteArray timeField(const QDateTime &time)
{
    return timestamp(time).toUtf8();
}

// Escaping leaves no bare TAB or line end in a name, which would otherwise start a new field or
// line.
QByteArray textField(const QString &text)
{
    return escape(text).toUtf8();
}

// Up to ten ASCII digits, after a '-' when `signedNumber`.
std::optional<qint64> number(QByteArrayView field, bool signedNumber)
{
    // Where no sign is allowed, a '-' stays among the digits and is refused by the loop below.
    const bool negative = signedNumber && field.startsWith('-');
    const QByteArrayView digits = field.sliced(negative ? 1 : 0);
    // A '-' alone has no digits and is none. Ten digits reach 9999999999, too much for 32 bits but
    // far from the limit of qint64, so the sum below cannot overflow.
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// One digit from 0 to 4 for each place, and exactly as many as Symbols holds; a shorter or longer
// field is none.
std::optional<Symbols> symbols(QByteArrayView field)
{
    Symbols codes{};
    if (field.size() != qsizetype(codes.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char c = field[qsizetype(i)];
        if (c < '0' || c > '4')
            return std::nullopt;
        codes[i] = c - '0';
    }
    return codes;
}

// Days from 1970-01-01 to a date of the Gregorian calendar, in years from 1 on.
qint64 daysSinceEpoch(int year, int month, int day)
{
    // Counted in years that begin in March, so that a leap day is the last of its year.
    const int y = month <= 2 ? year - 1 : year;
    // The calendar repeats after 400 years. January of year 1 counts to year 0 here, so nothing
    // negative is divided.
    const int era = y / 400;
    const int yearOfEra = y - 400 * era;
    // March is month 0 and the first of March day 0; January and February are months 10 and 11 of
    // the year before. 1 January gives (153 * 10 + 2) / 5 = 306.
    const int dayOfYear = (153 * (month <= 2 ? month + 9 : month - 3) + 2) / 5 + day - 1;
    const int dayOfEra = 365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days. For 1970-01-01 the year is 1969, era 4 and year 369 of it:
    // 584388 + 135080 - 719468 = 0.
    return qint64(era) * 146097 + dayOfEra - 719468;
}

// 2000 has a 29 February, 1900 has not. The month must be from 1 to 12, as any other number would
// be given 31 days.
int daysInMonth(int year, int month)
{
    if (month == 2)
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The timestamp form, read from its digits, to milliseconds since 1970 UTC; a date or time that
// does not exist (a 30 February, hour 24, year 0) is none.
std::optional<qint64> time(QByteArrayView field)
{
    // A 'd' stands for any digit, and each other character for itself. The length is compared
    // without the array's closing zero.
    static constexpr char pattern[] = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (field.size() != qsizetype(sizeof pattern - 1))
        return std::nullopt;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (pattern[i] == 'd' ? (c < '0' || c > '9') : c != pattern[i])
            return std::nullopt;
    }
    // Needs no check of its own, since the loop above has found a digit at each place it is used
    // for.
    const auto at = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i)
            value = 10 * value + (field[i] - '0');
        return value;
    };
    const int year = at(0, 4), month = at(5, 2), day = at(8, 2);
    const int hour = at(11, 2), minute = at(14, 2), second = at(17, 2), msec = at(20, 3);
    // The month is checked before the day, so daysInMonth gets only real months. A leap second,
    // written as 60, is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)
        || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // 1970-01-02T00:00:01.500Z gives 86401 seconds here and 86401500 milliseconds below. The days
    // are already qint64, so the whole sum is worked out in 64 bits.
    const qint64 seconds =
            ((daysSinceEpoch(year, month, day) * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * 1000 + msec;
}

// Whether unescape() takes the field once decoded, looked at in its bytes: the characters it
// refuses are ASCII, and no byte of a multi-byte UTF-8 character is.
bool isTextField(QByteArrayView field)
{
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\t' || c == '\r' || c == '\n')
            return false;
        if (c == '\\') {
            // Steps on to the escaped character, so the second of two backslashes does not begin
            // an escape of its own; a backslash at the end has nothing to escape and is refused.
            if (++i == field.size())
                return false;
            const char escaped = field[i];
            if (escaped != '\\' && escaped != 't' && escaped != 'r' && escaped != 'n')
                return false;
        }
    }
    // Qt's check refuses what its decoder refuses: overlong forms, surrogates, past U+10FFFF.
    return field.isValidUtf8();
}

// The TAB-separated fields of a line's text, empty ones kept (a player's name may be empty); no
// line has more than `most`, so a text with more has none.
constexpr qsizetype most = 8;
// The fields are views into the line, so they hold only as long as its bytes do.
struct Fields
{
    std::array<QByteArrayView, most> at;
    qsizetype count = 0;
};

std::optional<Fields> split(QByteArrayView text)
{
    Fields fields;
    qsizetype from = 0;
    for (;;) {
        // Checked before a field is stored: seven TABs make eight fields and fit, an eighth TAB
        // would need a ninth place.
        if (fields.count == most)
            return std::nullopt;
        const qsizetype tab = text.indexOf('\t', from);
        if (tab < 0) {
            fields.at[std::size_t(fields.count++)] = text.sliced(from);
            return fields;
        }
        fields.at[std::size_t(fields.count++)] = text.sliced(from, tab - from);
        from = tab + 1;
    }
}

// Looks only at the form, a TAB and then lowercase hexadecimal digits at the end; whether the hash
// is right is left to holds.
std::optional<QByteArrayView> hashView(QByteArrayView line)
{
    if (line.size() < hashLength + 1 || line[line.size() - hashLength - 1] != '\t')
        return std::nullopt;
    const QByteArrayView hash = line.last(hashLength);
    if (!isLowerHex(hash))
        return std::nullopt;
    return hash;
}

} // namespace

// Stands in for the previous hash where a chain begins, in the same length as a real one.
QByteArray firstPreviousHash()
{
    return QByteArray(hashLength, '0');
}

// The same bytes in the same order as in holds: previous hash, TAB, text. A change to one of them
// alone would make each new line fail.
QByteArray chainHash(QByteArrayView previousHash, QByteArrayView text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(previousHash);
    hash.addData("\t");
    hash.addData(text);
    return hash.result().toHex();
}

// The text comes without a hash or line end, and the line end is left to the caller, as it is not
// part of what is hashed.
QByteArray chained(QByteArrayView previousHash, QByteArrayView text)
{
    return text.toByteArray() + '\t' + chainHash(previousHash, text);
}

QByteArray fileHash(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Turned to UTC first, so the same moment is written alike in every time zone: 14:30 at two hours
// ahead of UTC becomes 12:30. The form has to match the pattern in time().
QString timestamp(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    const QTime clock = utc.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year(), date.month(),
                             date.day(), clock.hour(), clock.minute(), clock.second(),
                             clock.msec());
}

std::optional<QDateTime> parseTimestamp(QStringView text)
{
    QByteArray latin1(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Refused before it is narrowed to a byte; otherwise U+0130 would lose its upper half and
        // pass as the digit 0 (0x30).
        if (text[i].unicode() >= 0x80)
            return std::nullopt;
        latin1[i] = char(text[i].unicode());
    }
    const auto msecs = time(latin1);
    if (!msecs)
        return std::nullopt;
    return utcTime(*msecs);
}

// The backslash is doubled as well, so that a name with a typed backslash and t comes back as
// those two characters and not as a TAB.
QString escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The reverse of escape. What escape cannot have written is refused rather than guessed at: a bare
// TAB or line end, an unknown escape, a lone backslash at the end.
std::optional<QString> unescape(QStringView field)
{
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u'\t' || c == u'\r' || c == u'\n')
            return std::nullopt;
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field[i].unicode()) {
        case u'\\':
            text += u'\\';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'n':
            text += u'\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

// Each code has to be a single digit, since symbols() reads them by position.
QByteArray symbolDigits(const Symbols &symbols)
{
    QByteArray digits;
    for (const int code : symbols)
        digits += QByteArray::number(code);
    return digits;
}

QByteArray headerText()
{
    return joined({ headerWord.toByteArray(), QByteArray::number(version) });
}

// Eight fields, the most a line may have. Their order is the one readFields takes them by number.
QByteArray spreadText(const Spread &spread)
{
    return joined({ spreadWord.toByteArray(), timeField(spread.time), timeField(spread.session),
                    QByteArray::number(spread.spreadNumber), textField(spread.player),
                    symbolDigits(spread.cards), symbolDigits(spread.guesses),
                    QByteArray::number(spread.score) });
}

// Six fields, again in the order of readFields; the file's hash goes in as it is, because it needs
// no escaping.
QByteArray savedText(const Saved &saved)
{
    return joined({ savedWord.toByteArray(), timeField(saved.time), timeField(saved.session),
                    textField(saved.player), textField(saved.sessionName), saved.fileHash });
}

// Gives a copy, which may outlive the line; hashView gives only a view.
std::optional<QByteArray> hashField(QByteArrayView line)
{
    const auto hash = hashView(line);
    if (!hash)
        return std::nullopt;
    return hash->toByteArray();
}

// For a single line. A loop over many lines can pass one hash object of its own to the form below.
bool holds(QByteArrayView line, QByteArrayView previousHash)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return holds(line, previousHash, hash);
}

bool holds(QByteArrayView line, QByteArrayView previousHash, QCryptographicHash &hash)
{
    // A stored hash that is not lowercase hexadecimal cannot equal the digest written so.
    if (line.size() < hashLength + 1 || line[line.size() - hashLength - 1] != '\t')
        return false;
    // The object may still hold the line before; without this its bytes would count in the new
    // digest.
    hash.reset();
    hash.addData(previousHash);
    hash.addData("\t");
    hash.addData(line.chopped(hashLength + 1));
    // A view into the hash object, valid until that is reset or given more data.
    const QByteArrayView digest = hash.resultView();
    const QByteArrayView stored = line.last(hashLength);
    static constexpr char hex[] = "0123456789abcdef";
    // Each byte is compared with its two digits, high half first, so 0xA3 is looked for as 'a' and
    // '3'. That spares making a hexadecimal text for every line.
    for (qsizetype i = 0; i < digest.size(); ++i) {
        const auto byte = uchar(digest[i]);
        if (stored[2 * i] != hex[byte >> 4] || stored[2 * i + 1] != hex[byte & 0xF])
            return false;
    }
    return true;
}

std::optional<LineFields> readFields(QByteArrayView line)
{
    const auto hash = hashView(line);
    if (!hash)
        return std::nullopt;
    // The TAB before the hash goes as well, or the text would seem to have an empty field at its
    // end.
    const auto split = RecordFormat::split(line.chopped(hashLength + 1));
    if (!split)
        return std::nullopt;
    const auto &fields = split->at;
    const qsizetype count = split->count;
    LineFields read;
    read.hash = *hash;
    // There is always a first field, since split gives one even for an empty text.
    const QByteArrayView word = fields[0];
    if (word == headerWord && count == 2) {
        const auto readVersion = number(fields[1], false);
        if (!readVersion)
            return std::nullopt;
        read.kind = Kind::Header;
        read.version = *readVersion;
        return read;
    }
    if (word == spreadWord && count == 8) {
        const auto spreadTime = time(fields[1]);
        const auto session = time(fields[2]);
        // The spread number and the score may have a minus sign, the version of a header may not.
        const auto spreadNumber = number(fields[3], true);
        const auto cards = symbols(fields[5]);
        const auto guesses = symbols(fields[6]);
        const auto score = number(fields[7], true);
        // One field that cannot be read makes the whole line none, so no line comes back half
        // filled.
        if (!spreadTime || !session || !spreadNumber || !isTextField(fields[4]) || !cards
            || !guesses || !score)
            return std::nullopt;
        read.kind = Kind::Spread;
        read.spread = SpreadFields{ *spreadTime, *session, *spreadNumber, fields[4],
                                    *cards,      *guesses, *score };
        return read;
    }
    if (word == savedWord && count == 6) {
        const auto savedTime = time(fields[1]);
        const auto session = time(fields[2]);
        const QByteArrayView savedHash = fields[5];
        if (!savedTime || !session || !isTextField(fields[3]) || !isTextField(fields[4])
            || savedHash.size() != hashLength || !isLowerHex(savedHash))
            return std::nullopt;
        read.kind = Kind::Saved;
        read.saved = SavedFields{ *savedTime, *session, fields[3], fields[4], savedHash };
        return read;
    }
    // An unknown first word ends here, and so does a known one with the wrong number of fields.
    return std::nullopt;
}

// For fields that isTextField has accepted. One that cannot be unescaped comes back empty, not to
// be told apart from an empty name.
QString unescaped(QByteArrayView field)
{
    // Decoded as it was checked; a byte order mark at its start is not part of the name.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(field);
    return unescape(decoded).value_or(QString());
}

QDateTime utcTime(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

// The line comes without its line end, since the hash is looked for at its very end. Kinds other
// than spread and saved fill in only kind, version and hash.
std::optional<Line> parseLine(QByteArrayView line)
{
    const auto fields = readFields(line);
    if (!fields)
        return std::nullopt;
    Line read;
    read.kind = fields->kind;
    read.version = fields->version;
    // Copied, because the view ends with the caller's line while the result may be kept.
    read.hash = fields->hash.toByteArray();
    if (fields->kind == Kind::Spread) {
        const SpreadFields &s = fields->spread;
        read.spread =
                Spread{ utcTime(s.time), utcTime(s.session), s.spreadNumber, unescaped(s.player),
                        s.cards,         s.guesses,          s.score };
    } else if (fields->kind == Kind::Saved) {
        const SavedFields &s = fields->saved;
        read.saved = Saved{ utcTime(s.time), utcTime(s.session), unescaped(s.player),
                            unescaped(s.sessionName), s.fileHash.toByteArray() };
    }
    return read;
}

} // namespace RecordFormat
