// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// File names as UTF-16, the form of Qt's strings, for a program that must open again every
// name it was given or found. On Windows that is the system's own form. On POSIX a name is
// bytes that need not be valid UTF-8 (a file copied from an old Latin-1 disk): a byte that is
// not part of valid UTF-8 travels as the lone surrogate U+DC80..U+DCFF, so that such a name can
// be opened again and shown.
namespace sys {

// A POSIX name's bytes as a name, and back. Pure conversions, the same on every system. A lone
// surrogate outside U+DC80..U+DCFF, which no name read from the system holds, becomes "?".
std::u16string nameFromBytes(std::string_view bytes);
std::string bytesFromName(std::u16string_view name);

// Whether `name` ends in `suffix`, letters A to Z of either case alike.
bool endsWithCaseless(std::u16string_view name, std::u16string_view suffix);

// The program's arguments after its own name. On Windows they are taken from the wide command
// line: argv holds them in the ANSI code page, which may lack their characters.
std::vector<std::u16string> argumentNames(int argc, char *argv[]);

// What a name leads to, for a program that reads only regular files.
enum class FileKind {
    None,
    RegularFile,
    Folder,
    Fifo,
    CharacterDevice,
    BlockDevice,
    Socket,
    Other
};

// A file itself, the same whatever name, link or hard link leads to it; zero when unknown.
struct FileId
{
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool known() const { return volume != 0 || index != 0; }
    friend bool operator==(const FileId &, const FileId &) = default;
};

struct PathInfo
{
    bool exists = false;
    bool isFolder = false;
    bool isRegularFile = false;
    FileKind kind = FileKind::None;
    bool isLink = false; // the name is a symbolic link; the rest is about what it leads to
    std::u16string canonical; // absolute, links resolved; empty when it does not exist
    std::int64_t modified = 0; // seconds since 1970-01-01 00:00 UTC
    std::uint64_t size = 0; // of a regular file
    FileId id;
};
// What the name leads to; a link counts as what it points at. Without `withCanonical` the
// canonical name, which costs a look at every folder on the way, is left empty.
PathInfo pathInfo(std::u16string_view path, bool withCanonical = true);

// The names of the entries in `folder` that are not folders and end in `suffix` (letters A to
// Z of either case alike) with more before it, sorted by UTF-16 units: regular files and
// whatever else lies there under such a name (a named pipe, a link to a device), for the
// caller to tell apart. When the folder cannot be listed, `why` says why in the system's words.
bool filesEndingIn(std::u16string_view folder, std::u16string_view suffix,
                   std::vector<std::u16string> &files, std::string &why);

enum class ReadOutcome { Read, NotRegularFile, TooLarge, Failed };

// Reads a whole regular file of at most `limit` bytes. Anything else (a named pipe, a device, a
// folder) is not opened for reading in a way that could wait for a writer or read for ever.
// On failure `why` says why, in the system's words.
ReadOutcome readRegularFile(std::u16string_view path, std::uint64_t limit, std::string &content,
                            std::string &why);

// A whole file's bytes, read once into memory of their own and handed on without a copy: a
// record of play may hold millions of spreads. Not mapped: a mapped file cut short meanwhile (a
// network share, a USB stick pulled, another program) would stop the report with SIGBUS rather
// than an error.
class FileBytes
{
public:
    FileBytes() = default;
    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;
    const char *data() const { return m_read.data(); }
    std::size_t size() const { return m_read.size(); }

private:
    friend ReadOutcome readRegularFile(std::u16string_view path, std::uint64_t limit,
                                       FileBytes &bytes, std::string &why);
    std::string m_read;
};

// As the reading above, into `bytes`.
ReadOutcome readRegularFile(std::u16string_view path, std::uint64_t limit, FileBytes &bytes,
                            std::string &why);

} // namespace sys
