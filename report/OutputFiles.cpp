// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/OutputFiles.h"

#include "report/reading/NativePaths.h"
#include "report/reading/SessionParser.h"
#include "report/writing/TextHygiene.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace report {
namespace {

// The file an output names, for telling two names of one file apart before it exists.
QString absoluteName(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool holdsSavedSession(const QString &path)
{
    QByteArray bytes;
    QString why;
    if (readRegularFile(path, largestSessionFile, bytes, &why) != sys::ReadOutcome::Read)
        return false;
    const ParsedFile parsed = parseSessionFile(bytes, path);
    return !parsed.rejected || !parsed.notASession;
}

// The program's record of play, of any size: it holds every spread ever revealed.
bool holdsRecordOfPlay(const QString &path)
{
    static const QByteArray start = "clairdeck-record\t";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(start.size()) == start;
}

// A disk that fills up takes part of a write without an error; only the write after it says
// why it stopped.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

QString outputOverInput(const QList<NamedOutput> &outputs, const Collected &input)
{
    QHash<QString, QString> written;
    for (const NamedOutput &output : outputs) {
        if (output.file.isEmpty() || output.file == QLatin1String("-"))
            continue;
        const PathInfo target = pathInfo(output.file);
        const QString name = target.exists ? target.canonical : absoluteName(output.file);
        if (const auto other = written.constFind(name); other != written.constEnd())
            return QStringLiteral("%1 and %2 name the same file, %3")
                    .arg(*other, output.option, printable(output.file));
        written.insert(name, output.option);
        if (!target.exists)
            continue;
        for (const InputFile &file : input.inputFiles) {
            if (target.id.known() && file.id == target.id)
                return QStringLiteral("%1 %2 would write over %3, which this report reads; "
                                      "name another file")
                        .arg(output.option, printable(output.file), printable(file.path));
        }
        if (target.isRegularFile && holdsSavedSession(output.file))
            return QStringLiteral("%1 %2 would write over a saved session; name "
                                  "another file")
                    .arg(output.option, printable(output.file));
        if (target.isRegularFile && holdsRecordOfPlay(output.file))
            return QStringLiteral("%1 %2 would write over a record of play; name "
                                  "another file")
                    .arg(output.option, printable(output.file));
    }
    return {};
}

bool writeOutput(const QString &path, const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    if (path == QLatin1String("-")) {
        // Checked with the rest of standard output. In pieces that end at a line end, so that
        // the CSV of a lab's record is not held a second time, twice as wide.
        constexpr qsizetype piece = 1 << 20;
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = bytes.size();
            if (end - start > piece) {
                const qsizetype lineEnd = bytes.indexOf('\n', start + piece);
                end = lineEnd < 0 ? bytes.size() : lineEnd + 1;
            }
            out << QString::fromUtf8(bytes.constData() + start, end - start);
            start = end;
        }
        return true;
    }
    const PathInfo target = pathInfo(path);
    QString why;
    if (!target.exists || target.isRegularFile) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (writeAll(file, bytes) && file.flush() && file.error() == QFileDevice::NoError
                && file.commit())
                return true;
            why = file.errorString();
            file.cancelWriting();
        } else if (QFile existing(path); target.exists && !existing.open(QIODevice::Append)) {
            why = existing.errorString(); // what stops that very file, which stays as it is
        } else {
            why = target.exists ? QStringLiteral("no new copy can be made in its folder (%1)")
                                          .arg(file.errorString())
                                : file.errorString();
        }
    } else {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes)) {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return true;
        }
        why = file.errorString();
    }
    err << "clairdeck-report: " << printable(path) << ": cannot be written: " << why << '\n';
    return false;
}

bool standardOutputWritten(QTextStream &out, QTextStream &err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    const QString why = out.device() ? out.device()->errorString() : QString();
    err << "clairdeck-report: standard output: cannot be written"
        << (why.isEmpty() ? QString() : QStringLiteral(": ") + why) << '\n';
    return false;
}

} // namespace report
