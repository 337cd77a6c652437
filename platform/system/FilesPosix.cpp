// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Files.h"
#include "platform/system/PosixRead.h"
#include "platform/system/Storage.h"
#include "platform/system/Wildcard.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sys {

namespace {

// Opens, reads, appends to, copies, measures and removes files through POSIX calls, reporting most
// failures as a FileResult built from errno. The two handle classes keep a descriptor in an
// integer where -1 means closed; open sets it, the read and write calls need it set, and close
// empties it before giving the descriptor back. Bytes go out through writeAll, whose error number
// fileResultFor sorts with the help of the file name. Closing, copying, truncating and removing
// end with keepWrites, so a failure there counts as a failure of the operation.
constexpr std::intptr_t closed = -1;

bool isFolder(const std::string &path)
{
    struct stat info
    {
    };
    // stat follows symbolic links, so a link to a folder counts as one. Any failure of stat
    // answers false.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string &path)
{
    struct stat info
    {
    };
    // Whatever exists and is not a folder counts, devices and pipes included; a link whose target
    // is gone does not.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// The folder part of a name, "." when it has none.
std::string folderOf(const std::string &fileName)
{
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // The root must keep its slash: "/a.txt" gives "/", while "/tmp/a.txt" gives "/tmp".
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// Returns 0 or the errno of the failed write. write may take fewer bytes than offered, so the loop
// goes on from where it stopped; after an error the first part may already be in the file.
int writeAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal came before a byte was taken, so the same range is offered again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// mkstemp makes the file private; a saved session gets the usual permissions instead.
mode_t currentUmask()
{
    // umask can only be read by setting it, and it belongs to the whole process, so the old value
    // is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// UTF-16 units, as Qt lists a folder: "?" stands for one unit, and invalid bytes for U+FFFD.
std::u16string utf16Of(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The leading one bits of the first byte tell the length: 0xe2 starts three bytes. A stray
        // continuation byte such as 0x80 gets 0 and is rejected below.
        const std::size_t length = lead < 0x80 ? 1
                : (lead & 0xe0) == 0xc0        ? 2
                : (lead & 0xf0) == 0xe0        ? 3
                : (lead & 0xf8) == 0xf0        ? 4
                                               : 0;
        // The shift leaves the payload bits of the lead byte: mask 0x1f for two bytes, 0x0f for
        // three, 0x07 for four.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        // A sequence cut short by the end of the text is ruled out here, before the loop reads its
        // further bytes.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Continuation bytes look like 10xxxxxx and add six bits each: C3 A9 gives 3 << 6 |
            // 0x29, which is U+00E9.
            valid = (next & 0xc0) == 0x80;
            point = (point << 6) | (next & 0x3f);
        }
        // Only one byte is skipped, so decoding resumes at the next one: E2 41 becomes U+FFFD and
        // "A".
        if (!valid) {
            out += u'\xfffd';
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            out += static_cast<char16_t>(0xd800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xdc00 + ((point - 0x10000) & 0x3ff));
        } else {
            out += static_cast<char16_t>(point);
        }
        i += length;
    }
    return out;
}

} // namespace

// The number is passed by value, so the stat made for ENOENT cannot change what is reported, even
// though it may set errno.
FileResult fileResultFor(int systemErrorNumber, const std::string &fileName)
{
    switch (systemErrorNumber) {
    case ENOENT:
        // A missing file in an existing folder is "not found"; a missing folder on the way
        // to it makes the whole name invalid.
        return { isFolder(folderOf(fileName)) ? FileFault::NotFound : FileFault::InvalidName,
                 systemErrorNumber };
    case ENOTDIR:
    case ENAMETOOLONG:
        return { FileFault::InvalidName, systemErrorNumber };
    case EMFILE:
    case ENFILE:
        return { FileFault::TooManyOpenFiles, systemErrorNumber };
    // EISDIR comes from opening a folder for writing, and is reported like a refusal.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return { FileFault::AccessDenied, systemErrorNumber };
    default:
        return { FileFault::Other, systemErrorNumber };
    }
}

TextFileHandle::TextFileHandle(std::string fileName)
    : m_fileName(std::move(fileName)), m_handle(closed)
{
}

// A failure to close is lost here; a caller that must know whether the lines were kept calls close
// itself.
TextFileHandle::~TextFileHandle()
{
    closeQuietly();
}

bool TextFileHandle::isOpen() const
{
    return m_handle != closed;
}

// Appending needs an existing file, as O_CREAT is absent there; otherwise the file is created or
// emptied. A descriptor still open is closed first, and after a failure the handle stays closed.
FileResult TextFileHandle::open(bool appending)
{
    closeQuietly();
    const int flags = appending ? O_WRONLY | O_APPEND : O_WRONLY | O_CREAT | O_TRUNC;
    const int fd = ::open(m_fileName.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return fileResultFor(errno, m_fileName);
    m_handle = fd;
    return {};
}

FileResult TextFileHandle::writeLine(std::string_view text)
{
    // Text and line ending are joined so that they are offered to write together. The bytes are
    // written as given, with CRLF on this platform too.
    std::string bytes(text);
    bytes += "\r\n";
    if (const int error = writeAll(static_cast<int>(m_handle), bytes))
        return fileResultFor(error, m_fileName);
    return {};
}

FileResult TextFileHandle::close()
{
    if (m_handle == closed)
        return {};
    // The handle is emptied before the close, so the destructor cannot close the same number again
    // after it has been given to another file.
    const int fd = static_cast<int>(std::exchange(m_handle, closed));
    if (::close(fd) != 0 && errno != EINTR)
        return fileResultFor(errno, m_fileName);
    return keepWrites(m_fileName);
}

void TextFileHandle::closeQuietly()
{
    if (m_handle != closed)
        ::close(static_cast<int>(std::exchange(m_handle, closed)));
}

AppendFileHandle::AppendFileHandle(std::string fileName)
    : m_fileName(std::move(fileName)), m_handle(closed)
{
}

AppendFileHandle::~AppendFileHandle()
{
    closeQuietly();
}

FileResult AppendFileHandle::open()
{
    closeQuietly();
    // Reset for a reopened object, since close uses this flag to decide whether to sync the
    // folder.
    m_created = false;
    // Opened first without creating, so that a new file is known and its folder synced too.
    for (;;) {
        int fd = ::open(m_fileName.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL makes this fail if another program created the file since the first open; the
            // loop then opens that one, and m_created stays false. With the folder missing, this
            // open fails with ENOENT too and the loop ends.
            fd = ::open(m_fileName.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST)
                continue;
            m_created = fd >= 0;
        }
        if (fd < 0)
            return fileResultFor(errno, m_fileName);
        m_handle = fd;
        return {};
    }
}

// Asks the descriptor rather than the name, so a file renamed meanwhile is still measured. On
// failure size is left alone.
FileResult AppendFileHandle::size(std::int64_t &size)
{
    struct stat info
    {
    };
    if (::fstat(static_cast<int>(m_handle), &info) != 0)
        return fileResultFor(errno, m_fileName);
    size = static_cast<std::int64_t>(info.st_size);
    return {};
}

// pread takes its own offset and leaves the file position alone. Reaching the end is a success
// with fewer bytes: 20 asked at offset 90 of a 100-byte file yield 10. After an error the contents
// of bytes are not usable.
FileResult AppendFileHandle::readAt(std::int64_t offset, std::size_t count, std::string &bytes)
{
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(static_cast<int>(m_handle), bytes.data() + got, count - got,
                                  static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fileResultFor(errno, m_fileName);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return {};
}

// O_APPEND from open puts the bytes at the end of the file. A failure can leave part of them
// written.
FileResult AppendFileHandle::append(std::string_view bytes)
{
    if (const int error = writeAll(static_cast<int>(m_handle), bytes))
        return fileResultFor(error, m_fileName);
    return {};
}

// Syncs the content, closes the file, then syncs the folder if open created the file. A second
// call finds the handle closed and succeeds.
FileResult AppendFileHandle::close()
{
    if (m_handle == closed)
        return {};
    const int fd = static_cast<int>(std::exchange(m_handle, closed));
    // EINVAL: a file system that cannot sync (the browser's memory) holds what it was given.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        // Saved because the close that follows may overwrite errno.
        const int error = errno;
        ::close(fd);
        return fileResultFor(error, m_fileName);
    }
    if (::close(fd) != 0 && errno != EINTR)
        return fileResultFor(errno, m_fileName);
    // A new name is stored in its folder, which needs a sync of its own; without it a power cut
    // could lose the name of a file whose content was synced.
    if (m_created) {
        const int folder = ::open(folderOf(m_fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return fileResultFor(errno, m_fileName);
        const int error = ::fsync(folder) != 0 && errno != EINVAL ? errno : 0;
        ::close(folder);
        if (error)
            return fileResultFor(error, m_fileName);
    }
    return keepWrites(m_fileName);
}

// Drops the descriptor without a sync or a report, for the destructor and for reopening.
void AppendFileHandle::closeQuietly()
{
    if (m_handle != closed)
        ::close(static_cast<int>(std::exchange(m_handle, closed)));
}

// Reads the whole source before touching the destination, so both may be the same file. The
// destination keeps its old content until the rename, and failures before that remove the
// temporary file. written is filled once the rename has succeeded, even if keepWrites then fails.
FileResult copyFileThroughMemory(const std::string &source, const std::string &destination,
                                 std::string *written)
{
    std::string content;
    if (!posix::readAll(source, content))
        return { FileFault::CannotOpenSource, errno };

    // mkstemp replaces the X's in place, so tempName ends up holding the real name. Standing
    // beside the destination keeps the rename within one folder.
    std::string tempName = destination + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        return { FileFault::CannotCreateDestination, errno };
    ::fchmod(fd, 0666 & ~currentUmask());

    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tempName.c_str());
        return fileResultFor(error, destination);
    };
    if (const int error = writeAll(fd, content))
        return fail(error);
    // Synced before the rename, or a crash could leave the destination's name on content that had
    // not reached the disk.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return fail(errno);
    // fail is not used from here on, because it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempName.c_str());
        return fileResultFor(error, destination);
    }
    if (::rename(tempName.c_str(), destination.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempName.c_str());
        return { FileFault::CannotCreateDestination, error };
    }
    if (written)
        *written = std::move(content);
    return keepWrites(destination);
}

// Accepts wildcards in the last part of the name only, and folders do not count as files.
bool fileExists(const std::string &fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    // The slash stays with the folder: "logs/a*.txt" splits into "logs/" and "a*.txt". A name
    // ending in a slash has an empty pattern and is not found.
    const std::string pattern = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // A file whose name holds the wildcard characters themselves exists too.
    if (!pattern.empty() && isFile(fileName))
        return true;
    if (pattern.find_first_of("*?") == std::string::npos)
        return false;

    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    const std::u16string wanted = utf16Of(pattern);
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // readdir gives bare names, so the folder is put back in front for stat, which runs only
        // for names that match.
        if (wildcardMatch<char16_t>(wanted, utf16Of(name))
            && isFile((slash == std::string::npos ? std::string() : folder) + name)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

FileResult fileSize(const std::string &fileName, std::int64_t &size)
{
    struct stat info
    {
    };
    if (::stat(fileName.c_str(), &info) != 0)
        return fileResultFor(errno, fileName);
    size = static_cast<std::int64_t>(info.st_size);
    return {};
}

// A size beyond the present end lengthens the file with zero bytes.
FileResult truncateFile(const std::string &fileName, std::int64_t size)
{
    if (::truncate(fileName.c_str(), static_cast<off_t>(size)) != 0)
        return fileResultFor(errno, fileName);
    return keepWrites(fileName);
}

// unlink removes a link itself, not its target.
FileResult removeFile(const std::string &fileName)
{
    if (::unlink(fileName.c_str()) != 0)
        return fileResultFor(errno, fileName);
    return keepWrites(fileName);
}

// lstat does not follow links, so a link is reported with its own numbers. If it fails, for
// whatever reason, the entry comes back as constructed.
Entry entryAt(const std::string &fileName)
{
    struct stat st
    {
    };
    Entry entry;
    if (::lstat(fileName.c_str(), &st) != 0)
        return entry;
    if (S_ISLNK(st.st_mode))
        entry.kind = Entry::Kind::Link;
    else if (S_ISDIR(st.st_mode))
        entry.kind = Entry::Kind::Folder;
    else if (!S_ISREG(st.st_mode))
        entry.kind = Entry::Kind::Other;
    else
        entry.kind = Entry::Kind::File;
    entry.device = static_cast<std::uint64_t>(st.st_dev);
    entry.fileNumber = static_cast<std::uint64_t>(st.st_ino);
    entry.size = static_cast<std::int64_t>(st.st_size);
    // Whole milliseconds: 5 s and 250000000 ns give 5250.
    entry.modifiedMs =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return entry;
}

// Takes the lock without waiting and unlinks while still holding it, so that another program using
// flock cannot acquire it between the check and the removal.
LockRemoval removeUnheldLock(const std::string &fileName)
{
    // O_NOFOLLOW refuses a link instead of locking its target, and O_NONBLOCK keeps the open from
    // waiting on a pipe without a writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT                      ? LockRemoval::Gone
                : errno == EACCES || errno == EPERM ? LockRemoval::Unreadable
                                                    : LockRemoval::Failed;
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) { }
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return LockRemoval::Held;
    }
    const int removed = ::unlink(fileName.c_str());
    const int error = errno;
    ::close(fd);
    if (removed == 0)
        return keepWrites(fileName).ok() ? LockRemoval::Removed : LockRemoval::Failed;
    // Gone means the folder is still there; if it vanished as well, the fault is InvalidName and
    // the answer Failed.
    switch (fileResultFor(error, fileName).fault) {
    case FileFault::NotFound:
        return LockRemoval::Gone;
    case FileFault::AccessDenied:
        return LockRemoval::Refused;
    default:
        return LockRemoval::Failed;
    }
}

} // namespace sys

namespace sys::posix {

// Adds to content without clearing it, and may have added a part before failing. On false, errno
// tells the cause, which copyFileThroughMemory passes on.
bool readAll(const std::string &fileName, std::string &content)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // End of file and errors share this exit; errno is carried past the close for the
            // caller.
            const int error = errno;
            ::close(fd);
            errno = error;
            return n == 0;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace sys::posix
