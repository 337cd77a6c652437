// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The lines of the record of play `played.cdk`, written by the game and read back by the
// chance report (docs/file-formats.md). A line here is its UTF-8 bytes without the line end;
// the file ends every line with CR LF. Every line ends in a TAB and its hash, chained to the
// hash of the line before it.
namespace RecordFormat {

inline constexpr int version = 1;
inline constexpr qsizetype hashLength = 64;
inline constexpr QByteArrayView lineEnd = "\r\n";

// The record's name in the program's folder.
inline QString fileName()
{
    return QStringLiteral("played.cdk");
}

// The hash the first line chains to: 64 zeros.
QByteArray firstPreviousHash();
// SHA-256 in lowercase hexadecimal over `previousHash`, a TAB and `text`.
QByteArray chainHash(QByteArrayView previousHash, QByteArrayView text);
// `text`, a TAB and its hash chained to `previousHash`.
QByteArray chained(QByteArrayView previousHash, QByteArrayView text);
// SHA-256 in lowercase hexadecimal over `bytes`, as a saved line names a file.
QByteArray fileHash(QByteArrayView bytes);

// "2027-01-04T06:13:00.123Z", in UTC whatever the time's own zone.
QString timestamp(const QDateTime &time);
// Exactly that form, to a valid time in UTC.
std::optional<QDateTime> parseTimestamp(QStringView text);

// A text field: `\` as `\\`, TAB as `\t`, CR as `\r`, LF as `\n`.
QString escape(const QString &text);
// Undoes escape(); a `\` before anything else, or last, is not a field.
std::optional<QString> unescape(QStringView field);

// Symbol codes 0 to 4, one digit a card; a guess not made is not a spread, so it has none.
using Symbols = std::array<int, 5>;
QByteArray symbolDigits(const Symbols &symbols);

struct Spread
{
    QDateTime time;
    QDateTime session;
    qint64 spreadNumber = 0;
    QString player;
    Symbols cards{};
    Symbols guesses{};
    qint64 score = 0;
};

struct Saved
{
    QDateTime time;
    QDateTime session;
    QString player;
    QString sessionName;
    QByteArray fileHash; // lowercase hexadecimal
};

// A line's text before the TAB of its hash.
QByteArray headerText();
QByteArray spreadText(const Spread &spread);
QByteArray savedText(const Saved &saved);

enum class Kind { Header, Spread, Saved };

struct Line
{
    Kind kind = Kind::Header;
    qint64 version = 0; // of a header
    Spread spread; // of a spread line
    Saved saved; // of a saved line
    QByteArray hash; // the line's own last field
};

// The hash field ending `line`: its last 64 characters after a TAB, when they are lowercase
// hexadecimal; otherwise none.
std::optional<QByteArray> hashField(QByteArrayView line);
// Whether the line ends in the hash chained to `previousHash` over the rest of it.
bool holds(QByteArrayView line, QByteArrayView previousHash);
// The same with `hash` as the SHA-256 to use: one kept for many lines is not made anew for each.
bool holds(QByteArrayView line, QByteArrayView previousHash, QCryptographicHash &hash);
// The fields of one well-formed line (without its line end), whatever its hash holds against:
// the right number of fields for its kind, times in the timestamp form, numbers of up to ten
// digits (a spread number or score may be negative, as a 32-bit count wrapped), five symbol
// digits of 0 to 4, text fields escaped and UTF-8. Any other line is none.
std::optional<Line> parseLine(QByteArrayView line);

// A line's fields as parseLine() reads and checks them, left where they lie in the line's bytes
// (valid while they are): times in milliseconds since 1970 UTC, text fields still escaped (see
// unescaped()). For reading a long record without making a string or a time of every field.
struct SpreadFields
{
    qint64 time = 0;
    qint64 session = 0;
    qint64 spreadNumber = 0;
    QByteArrayView player;
    Symbols cards{};
    Symbols guesses{};
    qint64 score = 0;
};

struct SavedFields
{
    qint64 time = 0;
    qint64 session = 0;
    QByteArrayView player;
    QByteArrayView sessionName;
    QByteArrayView fileHash; // lowercase hexadecimal
};

struct LineFields
{
    Kind kind = Kind::Header;
    qint64 version = 0;
    SpreadFields spread;
    SavedFields saved;
    QByteArrayView hash;
};

std::optional<LineFields> readFields(QByteArrayView line);
// A text field of a line readFields() took.
QString unescaped(QByteArrayView field);
// A time of a line readFields() took.
QDateTime utcTime(qint64 msecsSinceEpoch);

} // namespace RecordFormat
