// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/NativePaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#  include <cerrno>
#  include <cstdlib>
#  include <cstring>
#  include <dirent.h>
#  include <fcntl.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace report {
namespace {

constexpr char16_t escapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at `at`, or 0.
qsizetype validSequence(const QByteArray &bytes, qsizetype at, char32_t &code)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    qsizetype length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString nameFromNative(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const qsizetype length = validSequence(bytes, at, code);
        if (length == 0) {
            name += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            name += QString::fromUcs4(&code, 1);
            at += length;
        }
    }
    return name;
}

QByteArray nameToNative(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += name.mid(i, 2).toUtf8();
            ++i;
        } else if (c.unicode() >= escapeBase + 0x80 && c.unicode() <= escapeBase + 0xFF) {
            bytes += static_cast<char>(c.unicode() - escapeBase);
        } else {
            bytes += QString(c).toUtf8(); // a stray surrogate becomes U+FFFD
        }
    }
    return bytes;
}

#ifdef Q_OS_UNIX

PathInfo pathInfo(const QString &path)
{
    PathInfo info;
    const QByteArray native = nameToNative(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return info;
    info.exists = true;
    info.isDir = S_ISDIR(st.st_mode);
    info.isRegularFile = S_ISREG(st.st_mode);
    info.modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    if (char *resolved = ::realpath(native.constData(), nullptr)) {
        info.canonical = nameFromNative(resolved);
        std::free(resolved);
    }
    return info;
}

QStringList filesEndingIn(const QString &folder, const QString &suffix)
{
    QStringList names;
    DIR *dir = ::opendir(nameToNative(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = nameFromNative(entry->d_name);
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
            names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    QStringList files;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString &name : std::as_const(names))
        if (pathInfo(prefix + name).isRegularFile)
            files << name;
    return files;
}

bool openForReading(QFile &file, const QString &path, QString *why)
{
    const int fd = ::open(nameToNative(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    *why = file.errorString();
    return false;
}

#else

PathInfo pathInfo(const QString &path)
{
    const QFileInfo qt(path);
    return PathInfo{ qt.exists(), qt.isDir(), qt.isFile(), qt.canonicalFilePath(),
                     qt.lastModified() };
}

QStringList filesEndingIn(const QString &folder, const QString &suffix)
{
    return QDir(folder).entryList({ QLatin1Char('*') + suffix }, QDir::Files, QDir::Name);
}

bool openForReading(QFile &file, const QString &path, QString *why)
{
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    *why = file.errorString();
    return false;
}

#endif

} // namespace report
