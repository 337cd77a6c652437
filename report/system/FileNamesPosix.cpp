// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

// Looks up, lists and reads files through POSIX calls. Names become bytes through bytesFromName
// just before a call, and what the system returns goes through nameFromBytes, so a name found here
// can be opened again. Reading runs in two steps: openRegularFile checks the open descriptor and
// hands it on, and readOpenFile reads and closes it. filesEndingIn uses pathInfo only for entries
// whose type the listing leaves open.
std::vector<std::u16string> argumentNames(int argc, char *argv[])
{
    std::vector<std::u16string> names;
    for (int i = 1; i < argc; ++i)
        names.push_back(nameFromBytes(argv[i]));
    return names;
}

namespace {

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::RegularFile;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode))
        return FileKind::CharacterDevice;
    if (S_ISBLK(mode))
        return FileKind::BlockDevice;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

} // namespace

PathInfo pathInfo(std::u16string_view path, bool withCanonical)
{
    PathInfo info;
    const std::string native = bytesFromName(path);
    struct stat st;
    // stat follows links, so a link that leads nowhere counts as not existing and returns here
    // with isLink still false.
    if (::stat(native.c_str(), &st) != 0)
        return info;
    info.exists = true;
    info.kind = kindOf(st.st_mode);
    info.isFolder = info.kind == FileKind::Folder;
    info.isRegularFile = info.kind == FileKind::RegularFile;
    info.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    info.size = static_cast<std::uint64_t>(st.st_size);
    info.id =
            FileId{ static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino) };
    struct stat own;
    // A second look, at the name itself: stat has already followed the link and cannot tell that
    // there was one.
    info.isLink = ::lstat(native.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    if (!withCanonical)
        return info;
    // Given no buffer, realpath allocates the result, which is freed here. When it fails,
    // `canonical` stays empty although `exists` is true.
    if (char *resolved = ::realpath(native.c_str(), nullptr)) {
        info.canonical = nameFromBytes(resolved);
        std::free(resolved);
    }
    return info;
}

bool filesEndingIn(std::u16string_view folder, std::u16string_view suffix,
                   std::vector<std::u16string> &files, std::string &why)
{
    files.clear();
    DIR *dir = ::opendir(bytesFromName(folder).c_str());
    if (!dir) {
        why = std::strerror(errno);
        return false;
    }
    std::vector<std::u16string> names;
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end:
        // only a value cleared beforehand tells the two apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        std::u16string name = nameFromBytes(entry->d_name);
        // `<=` also drops a name that is nothing but the suffix.
        if (entry->d_type == DT_DIR || name.size() <= suffix.size()
            || !endsWithCaseless(name, suffix))
            continue;
        // What a link leads to, or an entry of a file system that does not say, is looked up.
        const bool lookUp = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        names.push_back(lookUp ? u'/' + std::move(name) : std::move(name));
    }
    // Kept before closedir, which may change errno. After an error the names gathered so far are
    // dropped and `files` stays empty.
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        why = std::strerror(error);
        return false;
    }
    std::u16string prefix(folder);
    if (prefix.empty() || prefix.back() != u'/')
        prefix += u'/';
    for (std::u16string &name : names) {
        // No name holds "/": it marks the ones to look up.
        if (name.front() == u'/') {
            name.erase(0, 1);
            // Skips the costly canonical name. A link to a folder is left out here, while one that
            // leads nowhere is not a folder and stays listed.
            if (pathInfo(prefix + name, false).isFolder)
                continue;
        }
        files.push_back(std::move(name));
    }
    std::sort(files.begin(), files.end());
    return true;
}

namespace {

// Opens `path` for reading when it is a regular file of at most `limit` bytes (Read, with `fd`
// and its `size`); otherwise closes what it opened.
ReadOutcome openRegularFile(std::u16string_view path, std::uint64_t limit, int &fd,
                            std::uint64_t &size, std::string &why)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    fd = ::open(bytesFromName(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return ReadOutcome::Failed;
    }
    // Callers pass errno as an argument, so it is read before close can change it. Without an
    // error number `why` is left as it was, as for NotRegularFile and TooLarge.
    const auto fail = [&](ReadOutcome outcome, int error = 0) {
        ::close(fd);
        fd = -1;
        if (error != 0)
            why = std::strerror(error);
        return outcome;
    };
    struct stat st;
    // Asks about the open descriptor, not the name again, so the file checked is the one read even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        return fail(ReadOutcome::Failed, errno);
    if (!S_ISREG(st.st_mode))
        return fail(ReadOutcome::NotRegularFile);
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return fail(ReadOutcome::TooLarge);
    // O_NONBLOCK was needed only for the opening. F_SETFL sets the flags as a whole, so the
    // present ones are fetched and only this one is taken out.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        return fail(ReadOutcome::Failed, errno);
    size = static_cast<std::uint64_t>(st.st_size);
    return ReadOutcome::Read;
}

// Reads the open file to its end, and closes it.
ReadOutcome readOpenFile(int fd, std::uint64_t size, std::uint64_t limit, std::string &content,
                         std::string &why)
{
    const auto finish = [&](ReadOutcome outcome, int error = 0) {
        ::close(fd);
        if (error != 0)
            why = std::strerror(error);
        return outcome;
    };
    // The size only spares reallocations; the loop goes on until read returns 0, whatever the
    // length was at opening.
    content.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return finish(ReadOutcome::Failed, errno);
        if (n == 0)
            return finish(ReadOutcome::Read);
        content.append(buffer, static_cast<std::size_t>(n));
        // A file of exactly `limit` bytes passes. On TooLarge `content` keeps what was read, at
        // most one buffer beyond the limit.
        if (content.size() > limit) // it grew while it was read
            return finish(ReadOutcome::TooLarge);
    }
}

} // namespace

ReadOutcome readRegularFile(std::u16string_view path, std::uint64_t limit, std::string &content,
                            std::string &why)
{
    content.clear();
    int fd = -1;
    std::uint64_t size = 0;
    if (const ReadOutcome opened = openRegularFile(path, limit, fd, size, why);
        opened != ReadOutcome::Read)
        return opened;
    // The descriptor now belongs to readOpenFile, which closes it whichever outcome it returns.
    return readOpenFile(fd, size, limit, content, why);
}

} // namespace sys
