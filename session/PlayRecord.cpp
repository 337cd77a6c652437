// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/PlayRecord.h"

#include "platform/runtime/PlatformError.h"
#include "platform/runtime/SystemText.h"
#include "platform/system/Files.h"
#include "session/RecordFormat.h"

#include <QList>

#include <optional>
#include <utility>

namespace {

// Enough for a few hundred lines; a longer stretch is read only when no line in it holds.
constexpr std::int64_t firstTail = 64 * 1024;

// Where the record's lines stand at its end.
struct TailState
{
    // The hash the next line chains to; none when no line in the bytes read holds.
    std::optional<QByteArray> chainEnd;
    // What ends a torn last line: "" when the record ends with its line end.
    QByteArray lineEndNeeded;
};

// The lines of `tail`, the last `tail.size()` bytes of the record (all of it when
// `wholeFile`). A line holds when its hash chains to the line before it, or, after a torn
// line, to the last line that held. A cut first line is left out; a whole file's first line
// chains to the zeros.
TailState readTail(QByteArrayView tail, bool wholeFile)
{
    TailState state;
    if (tail.endsWith('\r'))
        state.lineEndNeeded = "\n";
    else if (!tail.isEmpty() && !tail.endsWith('\n'))
        state.lineEndNeeded = RecordFormat::lineEnd.toByteArray();

    QList<QByteArrayView> lines;
    qsizetype from = 0;
    for (qsizetype end; (end = tail.indexOf('\n', from)) >= 0; from = end + 1)
        lines.append(tail.sliced(from, end - from));
    if (from < tail.size())
        lines.append(tail.sliced(from));
    if (!wholeFile && !lines.isEmpty())
        lines.removeFirst();

    std::optional<QByteArray> previous;
    if (wholeFile) {
        previous = RecordFormat::firstPreviousHash();
    } else if (!lines.isEmpty()) {
        previous = RecordFormat::hashField(lines.front().chopped(lines.front().endsWith('\r')));
        lines.removeFirst();
    }
    for (QByteArrayView &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // The last line that holds ends the chain, so a last line holding against the one before
    // it settles the question: the usual case, one hash instead of one for every line read.
    if (!lines.isEmpty()) {
        const std::optional<QByteArray> beforeLast =
                lines.size() > 1 ? RecordFormat::hashField(lines.at(lines.size() - 2)) : previous;
        if (beforeLast && RecordFormat::holds(lines.last(), *beforeLast)) {
            state.chainEnd = RecordFormat::hashField(lines.last());
            return state;
        }
    }
    for (const QByteArrayView line : std::as_const(lines)) {
        if ((previous && RecordFormat::holds(line, *previous))
            || (state.chainEnd && RecordFormat::holds(line, *state.chainEnd)))
            state.chainEnd = RecordFormat::hashField(line);
        previous = RecordFormat::hashField(line);
    }
    return state;
}

} // namespace

PlayRecord::PlayRecord(QString path, QString name)
    : m_path(std::move(path)), m_name(std::move(name))
{
}

void PlayRecord::append(const QByteArray &text)
{
    sys::AppendFileHandle file(toSystemText(m_path));
    checkFileResult(file.open(), m_name);
    const auto check = [&](const sys::FileResult &result) {
        if (!result.ok()) {
            file.closeQuietly();
            raiseFileError(result, m_name);
        }
    };
    std::int64_t size = 0;
    check(file.size(size));

    TailState state;
    for (std::int64_t length = std::min(size, firstTail); size > 0;
         length = std::min(size, 2 * length)) {
        std::string bytes;
        check(file.readAt(size - length, static_cast<std::size_t>(length), bytes));
        state = readTail(QByteArrayView(bytes.data(), qsizetype(bytes.size())), length == size);
        if (state.chainEnd || length == size)
            break;
    }

    QByteArray lines = state.lineEndNeeded;
    // A record in which no line holds (new, or only a torn header) begins again here.
    if (!state.chainEnd) {
        state.chainEnd = RecordFormat::firstPreviousHash();
        const QByteArray header = RecordFormat::headerText();
        lines += RecordFormat::chained(*state.chainEnd, header);
        lines += RecordFormat::lineEnd;
        state.chainEnd = RecordFormat::chainHash(*state.chainEnd, header);
    }
    lines += RecordFormat::chained(*state.chainEnd, text);
    lines += RecordFormat::lineEnd;
    check(file.append(std::string_view(lines.constData(), std::size_t(lines.size()))));
    checkFileResult(file.close(), m_name);
}
