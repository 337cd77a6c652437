// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/TextHygiene.h"

namespace report {

namespace {

// The invisible marks that reorder the text around them: a right-to-left override in a file
// name would turn the report's own words round.
bool isDirectionControl(QChar c)
{
    // The Arabic letter mark, the left-to-right and right-to-left marks, the embeddings and
    // overrides with their terminator, and the isolates with theirs.
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

// Shows text without letting it act: line breaks, tabs and other control characters become the
// replacement character, while bytes and direction marks turn into readable escapes.
QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Valid pairs must be taken first: their second half can lie in 0xDC80–0xDCFF and would
        // otherwise be shown as a byte.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // A byte of a file name that is not UTF-8 (see NativePaths.h).
            shown += QStringLiteral("\\x%1").arg(c.unicode() - 0xDC00, 2, 16, QLatin1Char('0'));
        } else if (isDirectionControl(c)) {
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else if (c.category() == QChar::Other_Control || c.isSurrogate()
                   || c.unicode() >= 0xFFFE) {
            shown += QChar::ReplacementCharacter;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString displayName(const QString &player)
{
    return player.isEmpty() ? QStringLiteral("(no name)") : printable(player);
}

// Replaces each closing isolate that has no opening one before it, since it would end an isolate
// placed around the text. Openers left unclosed stay as they are, and the length doesn't change.
QString balancedIsolates(const QString &text)
{
    QString balanced = text;
    int open = 0;
    for (QChar &c : balanced) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
            ++open;
        else if (c.unicode() == 0x2069 && open > 0)
            --open;
        else if (c.unicode() == 0x2069)
            c = QChar::ReplacementCharacter;
    }
    return balanced;
}

QString isolated(const QString &text)
{
    // Wraps the text in a first-strong isolate and its closing mark, for output without elements
    // such as bdi.
    return QChar(0x2068) + balancedIsolates(text) + QChar(0x2069);
}

QString shownSource(const SavedSession &session)
{
    // Without a valid recorded time the session is shown by its file name alone.
    if (!session.recorded.isValid())
        return printable(session.file);
    if (session.savedAs.isEmpty())
        return printable(session.file) + QStringLiteral(" (not saved)");
    QStringList files;
    for (const QString &name : session.savedAs)
        files << name + QStringLiteral(".txt");
    // A name listed twice appears once.
    files.removeDuplicates();
    // Cleaned after joining, so that the saved names are covered as well as the file name.
    return printable(session.file + QStringLiteral(" (saved as ") + files.join(QStringLiteral(", "))
                     + QLatin1Char(')'));
}

} // namespace report
