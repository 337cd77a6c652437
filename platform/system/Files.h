// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/system/FileResult.h"

#include <cstdint>
#include <string>
#include <string_view>

// QFile reports Qt's own error, not the system's number, which picks the player's message.
// Files through the system's own calls. On Windows names and texts are UTF-8, and a text file
// holds them in the system's 8-bit code page (CP_ACP); on POSIX both are the bytes the system
// takes, passed through unchanged.
namespace sys {

// An 8-bit text file written line by line, each line ended with CR LF.
class TextFileHandle
{
public:
    explicit TextFileHandle(std::string fileName);
    ~TextFileHandle();
    TextFileHandle(const TextFileHandle &) = delete;
    TextFileHandle &operator=(const TextFileHandle &) = delete;

    FileResult rewrite()
    {
        return open(false);
    } // create anew and empty, replacing any earlier content
    FileResult append() { return open(true); } // open an existing file at its end; never creates it
    FileResult writeLine(std::string_view text);
    FileResult close();
    void closeQuietly();
    bool isOpen() const;

private:
    FileResult open(bool appending);

    std::string m_fileName;
    std::intptr_t m_handle;
};

// A file of bytes that is only ever appended to, and read from where it ends: created when
// missing. What append() wrote is on the disk once close() returns (fsync, FlushFileBuffers;
// the folder's entry too when the file was created) and kept (keepWrites). Other programs may
// read it meanwhile.
class AppendFileHandle
{
public:
    explicit AppendFileHandle(std::string fileName);
    ~AppendFileHandle();
    AppendFileHandle(const AppendFileHandle &) = delete;
    AppendFileHandle &operator=(const AppendFileHandle &) = delete;

    FileResult open();
    bool created() const { return m_created; } // by open()
    FileResult size(std::int64_t &size);
    // Up to `count` bytes from `offset`, fewer at the end of the file.
    FileResult readAt(std::int64_t offset, std::size_t count, std::string &bytes);
    FileResult append(std::string_view bytes);
    FileResult close();
    void closeQuietly();

private:
    std::string m_fileName;
    std::intptr_t m_handle;
    bool m_created = false;
};

// Reads the whole source into memory, then writes it to the destination, replacing a file
// of that name. The destination appears only complete: a copy that fails part-way leaves no
// file under the destination name (and an earlier one untouched) and no temporary file.
// `written`, when given, receives the bytes written.
FileResult copyFileThroughMemory(const std::string &source, const std::string &destination,
                                 std::string *written = nullptr);

// Whether a file of that name exists. "*" and "?" in the last part of the name are
// wildcards ("*" any run of characters, "?" exactly one UTF-16 unit, as Qt counts them); a
// folder never counts as a file.
// On Windows, names compare without regard to case, as the system does.
bool fileExists(const std::string &fileName);

FileResult fileSize(const std::string &fileName, std::int64_t &size);
FileResult truncateFile(const std::string &fileName, std::int64_t size);
// On Windows a file that a program holds open cannot be removed: that is not AccessDenied.
// A symbolic link is removed itself, never the file it points to.
FileResult removeFile(const std::string &fileName);

// What stands under a name, looked at without following a link.
struct Entry
{
    enum class Kind { Missing, File, Folder, Link, Other };
    Kind kind = Kind::Missing;
    // Of a file: which file it is (device and inode; on Windows volume and file index), its
    // size and when it was last written, in milliseconds since 1970 (UTC).
    std::uint64_t device = 0;
    std::uint64_t fileNumber = 0;
    std::int64_t size = 0;
    std::int64_t modifiedMs = 0;

    bool sameFileAs(const Entry &other) const
    {
        return kind == Kind::File && other.kind == Kind::File && device == other.device
                && fileNumber == other.fileNumber;
    }
};
Entry entryAt(const std::string &fileName);

// What became of a lock file that was to be removed.
enum class LockRemoval {
    Removed,
    Gone, // there was none (any more)
    Held, // a running program holds it: left alone
    Unreadable, // it may not be opened, so whether a program holds it cannot be seen: left alone
    Refused, // it may not be removed: nothing can be removed or made in its folder
    Failed, // left for another reason
};
// Removes a lock file unless a running program holds it. Whatever the file says, its holder
// shows: on POSIX a program holding a lock keeps an flock on the file, which is tried here on a
// descriptor of our own and kept while the file is removed; on Windows the holder keeps the file
// open, and so undeletable. Where the file system has no flock, the file's content alone judged.
LockRemoval removeUnheldLock(const std::string &fileName);

} // namespace sys
