// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/Files.h"
#include "platform/system/Wildcard.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

#include <utility>

namespace sys {

namespace {

// Does the same file work through Win32: UTF-8 names are widened for the W functions, and
// fileResultFor sorts the number from GetLastError into a FileResult. The two handle classes keep
// a HANDLE as an integer, with INVALID_HANDLE_VALUE for closed; open sets it, reading and writing
// need it set, and closing swaps it out first. The remaining functions work by name and close
// whatever they open before returning. Copying fills a temporary file and moves it over the
// destination.
const std::intptr_t closed = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Must follow the failed call directly, as later system calls may replace the thread's error
// number.
int lastError()
{
    return static_cast<int>(GetLastError());
}

DWORD attributesOf(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str());
}

bool isFile(const std::wstring &path)
{
    const DWORD attributes = attributesOf(path);
    // Unreadable attributes count as no file, whatever the cause. A link is judged by its own
    // attributes, not by those of its target.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// WriteFile counts in 32 bits, so large data goes out in pieces of at most 1 GiB: 3 GiB and 5
// bytes take four calls. Returns 0 or the error number, after which a first part may already be
// written.
int writeAll(HANDLE file, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD n = 0;
        const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 30));
        if (!WriteFile(file, bytes.data() + written, chunk, &n, nullptr))
            return lastError();
        written += n;
    }
    return 0;
}

// Adds to content without clearing it. The end of the file shows as a successful read of zero
// bytes; a failed read gives false and may leave a part in content.
bool readAll(const std::wstring &fileName, std::string &content)
{
    // Sharing for writing lets the source be read while another program has it open to write,
    // provided that program shares reading.
    const HANDLE file =
            CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        content.append(buffer, n);
    }
    CloseHandle(file);
    return ok;
}

// Converts in place, unit for unit, so the length stays the same and "?" still lines up.
// fileExists applies it to both pattern and names, which makes the match ignore case.
std::wstring upperCase(std::wstring text)
{
    if (!text.empty())
        CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

} // namespace

// The name is not needed here: the system itself tells a missing file from a missing folder on the
// way to it. Codes without a case, such as a sharing violation, become Other and keep their
// number.
FileResult fileResultFor(int systemErrorNumber, const std::string &)
{
    switch (systemErrorNumber) {
    case ERROR_FILE_NOT_FOUND:
        return { FileFault::NotFound, systemErrorNumber };
    case ERROR_PATH_NOT_FOUND:
        return { FileFault::InvalidName, systemErrorNumber };
    case ERROR_TOO_MANY_OPEN_FILES:
        return { FileFault::TooManyOpenFiles, systemErrorNumber };
    case ERROR_ACCESS_DENIED:
        return { FileFault::AccessDenied, systemErrorNumber };
    default:
        return { FileFault::Other, systemErrorNumber };
    }
}

TextFileHandle::TextFileHandle(std::string fileName)
    : m_fileName(std::move(fileName)), m_handle(closed)
{
}

// A failure to close goes unreported here; call close to learn of it.
TextFileHandle::~TextFileHandle()
{
    closeQuietly();
}

bool TextFileHandle::isOpen() const
{
    return m_handle != closed;
}

// Appending needs an existing file, otherwise the file is created or emptied. Others may read it
// meanwhile but not open it for writing. That would shut out this object's own second open too,
// hence the closeQuietly first.
FileResult TextFileHandle::open(bool appending)
{
    closeQuietly();
    // Appending with FILE_APPEND_DATA alone puts every write at the end of the file.
    const HANDLE file =
            CreateFileW(wideFromUtf8(m_fileName).c_str(),
                        appending ? FILE_APPEND_DATA : GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                        appending ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fileResultFor(lastError(), m_fileName);
    m_handle = reinterpret_cast<std::intptr_t>(file);
    return {};
}

FileResult TextFileHandle::writeLine(std::string_view text)
{
    // The text is converted first, so the bytes on disk can differ from the UTF-8 passed in.
    const std::string bytes = ansiFromUtf8(text) + "\r\n";
    if (const int error = writeAll(handleOf(m_handle), bytes))
        return fileResultFor(error, m_fileName);
    return {};
}

FileResult TextFileHandle::close()
{
    if (m_handle == closed)
        return {};
    // The handle is marked closed before the call, so the destructor does not repeat a failed
    // close. Unlike AppendFileHandle::close, nothing is flushed here.
    if (!CloseHandle(handleOf(std::exchange(m_handle, closed))))
        return fileResultFor(lastError(), m_fileName);
    return {};
}

void TextFileHandle::closeQuietly()
{
    if (m_handle != closed)
        CloseHandle(handleOf(std::exchange(m_handle, closed)));
}

AppendFileHandle::AppendFileHandle(std::string fileName)
    : m_fileName(std::move(fileName)), m_handle(closed)
{
}

AppendFileHandle::~AppendFileHandle()
{
    closeQuietly();
}

// Creates the file if it is missing. Read access is asked for as well, because readAt works on the
// same handle.
FileResult AppendFileHandle::open()
{
    closeQuietly();
    // FILE_APPEND_DATA without FILE_WRITE_DATA puts every write at the end of the file.
    const HANDLE file =
            CreateFileW(wideFromUtf8(m_fileName).c_str(), GENERIC_READ | FILE_APPEND_DATA,
                        FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fileResultFor(lastError(), m_fileName);
    // OPEN_ALWAYS succeeds either way and tells an existing file only through this error number,
    // so it is checked before another system call can change it.
    m_created = GetLastError() != ERROR_ALREADY_EXISTS;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    return {};
}

// On failure size is left as it was.
FileResult AppendFileHandle::size(std::int64_t &size)
{
    LARGE_INTEGER bytes;
    if (!GetFileSizeEx(handleOf(m_handle), &bytes))
        return fileResultFor(lastError(), m_fileName);
    size = bytes.QuadPart;
    return {};
}

// Reads up to count bytes from offset, piece by piece, and treats the end of the file as success
// with fewer bytes.
FileResult AppendFileHandle::readAt(std::int64_t offset, std::size_t count, std::string &bytes)
{
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        // The handle was not opened for overlapped work, so ReadFile still waits; the structure
        // only carries the offset.
        OVERLAPPED at{};
        const auto from = static_cast<std::uint64_t>(offset) + got;
        // The 64-bit position is split in two: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
        at.Offset = static_cast<DWORD>(from);
        at.OffsetHigh = static_cast<DWORD>(from >> 32);
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 1 << 30));
        if (!ReadFile(handleOf(m_handle), bytes.data() + got, chunk, &n, &at)) {
            // With an OVERLAPPED, a read starting at the end fails with this code instead of
            // returning zero bytes.
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            return fileResultFor(lastError(), m_fileName);
        }
        if (n == 0)
            break;
        got += n;
    }
    // Cut to what arrived: 20 bytes asked at offset 90 of a 100-byte file leave 10. The error
    // return above skips this, so bytes is not usable then.
    bytes.resize(got);
    return {};
}

// Earlier calls to readAt do not matter, since the access right from open sends the bytes to the
// end. A failure can leave part of them written.
FileResult AppendFileHandle::append(std::string_view bytes)
{
    if (const int error = writeAll(handleOf(m_handle), bytes))
        return fileResultFor(error, m_fileName);
    return {};
}

// A new file's entry in its folder is kept by the file system's journal.
FileResult AppendFileHandle::close()
{
    if (m_handle == closed)
        return {};
    const HANDLE file = handleOf(std::exchange(m_handle, closed));
    // Without the flush, a success would only mean that the system's cache had the bytes. The
    // error number is taken before CloseHandle can replace it.
    if (!FlushFileBuffers(file)) {
        const int error = lastError();
        CloseHandle(file);
        return fileResultFor(error, m_fileName);
    }
    if (!CloseHandle(file))
        return fileResultFor(lastError(), m_fileName);
    return {};
}

// No flush and no report; used by the destructor and before reopening.
void AppendFileHandle::closeQuietly()
{
    if (m_handle != closed)
        CloseHandle(handleOf(std::exchange(m_handle, closed)));
}

// The source is read completely before the destination is touched, so both may name the same file.
// Until the move the destination keeps its old content, and a failure after the temporary file is
// made deletes that file again. written is filled only on success.
FileResult copyFileThroughMemory(const std::string &source, const std::string &destination,
                                 std::string *written)
{
    std::string content;
    if (!readAll(wideFromUtf8(source), content))
        return { FileFault::CannotOpenSource, lastError() };

    const std::wstring target = wideFromUtf8(destination);
    // A fresh temporary name beside the destination, so that the final move stays on one
    // volume and replaces the destination in one step.
    std::wstring tempName;
    HANDLE file = INVALID_HANDLE_VALUE;
    // Only a name already taken leads to another try, up to attempt 100; other errors, such as a
    // missing folder, end the copy at once.
    for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        wchar_t suffix[16];
        // The mask keeps 24 bits, which are six hex digits, so "a.txt" becomes something like
        // "a.txt.01ab2f". Adding attempt moves on to another name even if the tick count has not
        // changed.
        swprintf(suffix, 16, L".%06x", (GetTickCount() * 2654435761u + attempt) & 0xffffff);
        tempName = target + suffix;
        // CREATE_NEW refuses a name in use, so no existing file is overwritten, and the share mode
        // 0 keeps others out until the handle is closed.
        file = CreateFileW(tempName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 100))
            return { FileFault::CannotCreateDestination, lastError() };
    }

    // Closing comes before deleting: the file was opened without sharing, so DeleteFileW would be
    // refused while the handle is open.
    auto fail = [&](int error) {
        CloseHandle(file);
        DeleteFileW(tempName.c_str());
        return fileResultFor(error, destination);
    };
    if (const int error = writeAll(file, content))
        return fail(error);
    // The content is flushed before it takes over the destination's name.
    if (!FlushFileBuffers(file))
        return fail(lastError());
    // fail would close the handle again, so from here on the cleanup is written out.
    if (!CloseHandle(file)) {
        const int error = lastError();
        DeleteFileW(tempName.c_str());
        return fileResultFor(error, destination);
    }
    // The first flag lets the move take the place of an existing destination; the second makes the
    // call wait until the move has been carried out on disk.
    if (!MoveFileExW(tempName.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const int error = lastError();
        DeleteFileW(tempName.c_str());
        return { FileFault::CannotCreateDestination, error };
    }
    if (written)
        *written = std::move(content);
    return {};
}

// Looks for a file under the literal name first, then matches wildcards in the last part only.
// Folders do not count.
bool fileExists(const std::string &fileName)
{
    const std::wstring name = wideFromUtf8(fileName);
    // A colon ends the folder part too: "C:a*.txt" splits into "C:" and "a*.txt", which searches
    // the current folder of that drive.
    const std::size_t cut = name.find_last_of(L"/\\:");
    const std::wstring folder =
            cut == std::wstring::npos ? std::wstring() : name.substr(0, cut + 1);
    const std::wstring pattern = cut == std::wstring::npos ? name : name.substr(cut + 1);
    if (!pattern.empty() && isFile(name))
        return true;
    if (pattern.find_first_of(L"*?") == std::wstring::npos)
        return false;

    // The system's own wildcard search has quirks of its own (short names, "?" at the end
    // matching nothing), so every entry of the folder is matched by the program's rules.
    WIN32_FIND_DATAW entry;
    // An empty folder part leaves just "*", which lists the current folder.
    const HANDLE search = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    const std::wstring wanted = upperCase(pattern);
    bool found = false;
    do {
        // continue in a do loop goes to the condition, so the search still moves on. This also
        // passes over "." and "..".
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        found = wildcardMatch<wchar_t>(wanted, upperCase(entry.cFileName));
    } while (!found && FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

// Reads the size by name without opening the file for its data, and leaves size alone on failure.
FileResult fileSize(const std::string &fileName, std::int64_t &size)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wideFromUtf8(fileName).c_str(), GetFileExInfoStandard, &data))
        return fileResultFor(lastError(), fileName);
    // Widened before the shift, because a 32-bit value cannot be shifted by 32. High 1 and low 5
    // give 4294967301.
    size = static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32)
                                     | data.nFileSizeLow);
    return {};
}

// A size beyond the present end lengthens the file. The open fails while another program has the
// file open for writing.
FileResult truncateFile(const std::string &fileName, std::int64_t size)
{
    const HANDLE file = CreateFileW(wideFromUtf8(fileName).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fileResultFor(lastError(), fileName);
    LARGE_INTEGER end;
    end.QuadPart = size;
    // SetEndOfFile cuts at the current position, so it runs only if the pointer was moved. The
    // error is read next, before CloseHandle.
    const bool ok = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    const int error = ok ? 0 : lastError();
    CloseHandle(file);
    if (!ok)
        return fileResultFor(error, fileName);
    return {};
}

// A file held open without delete sharing is not removed; that sharing violation is reported as
// Other.
FileResult removeFile(const std::string &fileName)
{
    if (!DeleteFileW(wideFromUtf8(fileName).c_str()))
        return fileResultFor(lastError(), fileName);
    return {};
}

// Takes no lock itself: the system refuses to delete a file that someone holds open without
// sharing deletion, and that refusal is the test. The open before it tells a file that cannot be
// read from one that cannot be removed.
LockRemoval removeUnheldLock(const std::string &fileName)
{
    const std::wstring path = wideFromUtf8(fileName);
    // Shared every way, so that only a file that may not be read at all fails here.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const int error = lastError();
        return error == ERROR_FILE_NOT_FOUND       ? LockRemoval::Gone
                : error == ERROR_SHARING_VIOLATION ? LockRemoval::Held
                : error == ERROR_ACCESS_DENIED     ? LockRemoval::Unreadable
                                                   : LockRemoval::Failed;
    }
    // Our own handle has to go first, as the name can outlast the deletion while a handle is open.
    CloseHandle(file);
    if (DeleteFileW(path.c_str()))
        return LockRemoval::Removed;
    // Access denied means Refused here, not Unreadable, because the file could be opened above. A
    // holder that shares reading but not deletion shows up only at this point.
    switch (lastError()) {
    case ERROR_FILE_NOT_FOUND:
        return LockRemoval::Gone;
    case ERROR_SHARING_VIOLATION:
        return LockRemoval::Held;
    case ERROR_ACCESS_DENIED:
        return LockRemoval::Refused;
    default:
        return LockRemoval::Failed;
    }
}

// Fills in as much as can be learned: links and folders get only their kind, and a name whose
// attributes cannot be read returns the entry as constructed.
Entry entryAt(const std::string &fileName)
{
    Entry entry;
    const std::wstring path = wideFromUtf8(fileName);
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return entry;
    // Tested before the folder bit, because a junction or a link to a folder carries both.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        entry.kind = Entry::Kind::Link; // a symbolic link or a junction
        return entry;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        entry.kind = Entry::Kind::Folder;
        return entry;
    }
    // No access asked: a program that holds the file open without sharing it does not stop
    // its attributes from being read.
    const HANDLE file =
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // The attributes were readable, so the entry is still called a file, just without identity,
    // size or time.
    if (file == INVALID_HANDLE_VALUE) {
        entry.kind = Entry::Kind::File;
        return entry;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info);
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    // A name can also open a device, which is not of the disk type and becomes Other.
    entry.kind = type == FILE_TYPE_DISK ? Entry::Kind::File : Entry::Kind::Other;
    if (!known)
        return entry;
    // Volume and index together identify the file, so two hard links to it give the same pair.
    entry.device = info.dwVolumeSerialNumber;
    entry.fileNumber = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    entry.size = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32)
                                           | info.nFileSizeLow);
    // FILETIME counts 100 ns steps since 1601.
    const std::uint64_t written =
            (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32)
            | info.ftLastWriteTime.dwLowDateTime;
    // 10000 steps make a millisecond, and the constant is the time from 1601 to 1970:
    // 116444736000010000 steps give 1. The subtraction is signed, so earlier dates come out
    // negative.
    entry.modifiedMs = static_cast<std::int64_t>(written / 10000) - 11644473600000LL;
    return entry;
}

} // namespace sys
