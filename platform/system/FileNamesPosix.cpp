// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/FileNames.h"
#include "platform/system/PosixRead.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

// Turns the system's byte names into UTF-16 names and back, so that callers handle arguments,
// paths and folder listings in one form. A listing is gathered by name first and then checked
// entry by entry through the same path lookup that callers use. Where a reason is asked for, it is
// the system's own text for errno.
std::vector<std::u16string> argumentNames(int argc, char *argv[])
{
    std::vector<std::u16string> names;
    for (int i = 1; i < argc; ++i)
        names.push_back(nameFromBytes(argv[i]));
    return names;
}

PathInfo pathInfo(std::u16string_view path)
{
    PathInfo info;
    const std::string native = bytesFromName(path);
    struct stat st;
    // stat() follows links, so a link is described by its target, and a dangling one counts as
    // missing.
    if (::stat(native.c_str(), &st) != 0)
        return info;
    info.exists = true;
    info.isFolder = S_ISDIR(st.st_mode);
    info.isRegularFile = S_ISREG(st.st_mode);
    info.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    // realpath() allocates the result, which has to be freed here; if it fails, the canonical name
    // stays empty although the path exists.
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
        // readdir() returns null both at the end and on an error; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        std::u16string name = nameFromBytes(entry->d_name);
        // The name must be longer than the suffix: with ".txt", a file called just ".txt" is left
        // out.
        if (name.size() > suffix.size() && endsWithCaseless(name, suffix))
            names.push_back(std::move(name));
    }
    // Kept now, because closedir() may change errno.
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        why = std::strerror(error);
        return false;
    }
    // Sorted by UTF-16 units, so "B.txt" comes before "a.txt".
    std::sort(names.begin(), names.end());
    std::u16string prefix(folder);
    if (prefix.empty() || prefix.back() != u'/')
        prefix += u'/';
    for (std::u16string &name : names)
        if (pathInfo(prefix + name).isRegularFile)
            files.push_back(std::move(name));
    return true;
}

bool readWholeFile(std::u16string_view path, std::string &content, std::string &why)
{
    // The bytes are added after whatever content already holds, and errno still tells the cause on
    // failure.
    if (posix::readAll(bytesFromName(path), content))
        return true;
    why = std::strerror(errno);
    return false;
}

} // namespace sys
