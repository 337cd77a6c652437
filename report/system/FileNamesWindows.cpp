// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/system/FileNames.h"
#include "platform/system/WindowsText.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>

namespace sys {
namespace {

// UTF-16 either way: wchar_t is 16 bits on Windows.
std::wstring wide(std::u16string_view name)
{
    // Copied unit by unit with no conversion, so even a lone surrogate passes unchanged.
    return std::wstring(name.begin(), name.end());
}

std::u16string utf16(std::wstring_view name)
{
    return std::u16string(name.begin(), name.end());
}

// A FILETIME counts ticks of 100 nanoseconds since 1601-01-01 UTC. For example, 116444736015000000
// ticks divide to 11644473601 whole seconds, the half second being dropped, and less the
// 11644473600 seconds between the two epochs that leaves 1.
std::int64_t unixSeconds(const FILETIME &time)
{
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    const std::int64_t ticks = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    constexpr std::int64_t from1601To1970 = 11'644'473'600;
    return ticks / ticksPerSecond - from1601To1970;
}

// GetFinalPathNameByHandleW names the file in the long form "\\?\C:\..." or "\\?\UNC\...".
std::wstring withoutLongPrefix(std::wstring path)
{
    // The UNC form must be tested first, because it also begins with the shorter prefix. From
    // "\\?\UNC\server\share" the part from index 7 is "\server\share", and the added backslash
    // makes it "\\server\share"; "\\?\C:\a.txt" simply loses its first 4 characters.
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\" + path.substr(7);
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}

// Asks the handle, so links are already resolved in the answer. An empty result means failure,
// which pathInfo() makes good with fullPath().
std::wstring finalPath(HANDLE file)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
                GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
        if (length == 0)
            return {};
        // A length that fits leaves out the terminating null, while one that does not fit includes
        // it. A path of 300 units first returns 301, the buffer grows to 301, and the second call
        // returns 300, which is below the size and ends the loop.
        if (length < path.size()) {
            path.resize(length);
            return withoutLongPrefix(std::move(path));
        }
        path.resize(length);
    }
}

// Makes the name absolute from its text and the current folder, without opening the file, so links
// stay unresolved.
std::wstring fullPath(const std::wstring &path)
{
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // The first call counted the terminating null and this one does not, so a good length is below
    // `size`. If the current folder changed to a longer one in between, the name no longer fits
    // and the result is empty.
    full.resize(length < size ? length : 0);
    return full;
}

} // namespace

std::vector<std::u16string> argumentNames(int argc, char *argv[])
{
    std::vector<std::u16string> names;
    int count = 0;
    if (wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            names.push_back(utf16(arguments[i]));
        // One call releases the array and its strings together, so the names have to be copied out
        // before it.
        LocalFree(arguments);
        return names;
    }
    for (int i = 1; i < argc; ++i) {
        // With -1 as input length the count includes the terminating null: "abc" gives 4, and the
        // resize below cuts that to 3. A failed conversion gives 0; the buffer then has one unit,
        // nothing is written to it, and the argument becomes empty while keeping its place in the
        // list.
        const int length = MultiByteToWideChar(CP_ACP, 0, argv[i], -1, nullptr, 0);
        std::wstring argument(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
        MultiByteToWideChar(CP_ACP, 0, argv[i], -1, argument.data(), length);
        argument.resize(argument.size() - 1);
        names.push_back(utf16(argument));
    }
    return names;
}

namespace {

// A disk file gets here only when its information could not be read, and then counts as Other.
FileKind kindOfType(DWORD type)
{
    switch (type) {
    case FILE_TYPE_CHAR:
        return FileKind::CharacterDevice;
    case FILE_TYPE_PIPE:
        return FileKind::Fifo;
    default:
        return FileKind::Other;
    }
}

// Looks at the name itself without following it, which the handle in pathInfo() cannot do. A
// junction counts as well as a symbolic link.
bool isReparsePoint(const std::wstring &name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // The failure value has all its bits set and would pass the flag test, so it is ruled out
    // first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

PathInfo pathInfo(std::u16string_view path, bool withCanonical)
{
    PathInfo info;
    const std::wstring name = wide(path);
    // Opened for its attributes only, which follows links; a folder needs backup semantics.
    const HANDLE file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION data;
        const DWORD type = GetFileType(file);
        // A device name such as NUL can be opened too. It then exists with a kind from its handle
        // type, but is neither folder nor regular file.
        if (type == FILE_TYPE_DISK && GetFileInformationByHandle(file, &data)) {
            info.isFolder = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
            info.isRegularFile = !info.isFolder;
            info.kind = info.isFolder ? FileKind::Folder : FileKind::RegularFile;
            info.modified = unixSeconds(data.ftLastWriteTime);
            info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
            if (withCanonical)
                info.canonical = utf16(finalPath(file));
            info.id = FileId{ data.dwVolumeSerialNumber,
                              (static_cast<std::uint64_t>(data.nFileIndexHigh) << 32)
                                      | data.nFileIndexLow };
        } else {
            info.kind = kindOfType(type);
        }
        CloseHandle(file);
        info.exists = true;
        info.isLink = isReparsePoint(name);
        if (withCanonical && info.canonical.empty())
            info.canonical = utf16(fullPath(name));
        return info;
    }
    // A file held open without sharing still has attributes.
    WIN32_FILE_ATTRIBUTE_DATA data;
    // There is no handle on this way, so `id` stays unknown and the canonical name comes from
    // fullPath().
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
        return info;
    info.exists = true;
    info.isFolder = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    info.isRegularFile = !info.isFolder;
    info.kind = info.isFolder ? FileKind::Folder : FileKind::RegularFile;
    info.isLink = data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    info.modified = unixSeconds(data.ftLastWriteTime);
    info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (withCanonical)
        info.canonical = utf16(fullPath(name));
    return info;
}

bool filesEndingIn(std::u16string_view folder, std::u16string_view suffix,
                   std::vector<std::u16string> &files, std::string &why)
{
    files.clear();
    std::wstring prefix = wide(folder);
    if (prefix.empty() || (prefix.back() != L'/' && prefix.back() != L'\\'))
        prefix += L'/';
    WIN32_FIND_DATAW entry;
    // The pattern takes in every entry; the suffix is left to endsWithCaseless(), so that the rule
    // is the same as on POSIX.
    const HANDLE search = FindFirstFileExW((prefix + L'*').c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return true; // an empty root folder has not even "." and ".."
        why = errorText(error);
        return false;
    }
    std::vector<std::u16string> names;
    do {
        std::u16string name = utf16(entry.cFileName);
        if (name.size() > suffix.size() && endsWithCaseless(name, suffix))
            names.push_back(std::move(name));
    } while (FindNextFileW(search, &entry));
    // FindNextFileW() returns false at the end and on an error alike. The code is fetched before
    // FindClose() can replace it.
    const DWORD error = GetLastError();
    FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
        why = errorText(error);
        return false;
    }
    std::sort(names.begin(), names.end());
    // pathInfo() follows links, so a link to a folder is left out too. It opens each name, hence
    // only names with the right suffix get this far, and filtering after the sort keeps the order.
    for (std::u16string &name : names)
        if (!pathInfo(utf16(prefix) + name, false).isFolder)
            files.push_back(std::move(name));
    return true;
}

ReadOutcome readRegularFile(std::u16string_view path, std::uint64_t limit, std::string &content,
                            std::string &why)
{
    content.clear();
    const HANDLE file =
            CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = errorText(GetLastError());
        return ReadOutcome::Failed;
    }
    // GetLastError() is evaluated as the argument, before CloseHandle() can replace the code.
    // Without an error, `why` keeps what it held.
    const auto finish = [&](ReadOutcome outcome, DWORD error = 0) {
        CloseHandle(file);
        if (error != 0)
            why = errorText(error);
        return outcome;
    };
    BY_HANDLE_FILE_INFORMATION data;
    // Settled before the first read, because reading from a pipe or a console could wait without
    // end.
    if (GetFileType(file) != FILE_TYPE_DISK)
        return finish(ReadOutcome::NotRegularFile);
    if (!GetFileInformationByHandle(file, &data))
        return finish(ReadOutcome::Failed, GetLastError());
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return finish(ReadOutcome::NotRegularFile);
    const std::uint64_t size =
            (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (size > limit)
        return finish(ReadOutcome::TooLarge);
    content.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        // At the end of a disk file the call succeeds with zero bytes, so false is a real failure.
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr))
            return finish(ReadOutcome::Failed, GetLastError());
        if (n == 0)
            return finish(ReadOutcome::Read);
        content.append(buffer, n);
        // Writers are allowed in while the file is open, so the size checked above does not bind
        // the loop. What was read stays in `content`.
        if (content.size() > limit) // it grew while it was read
            return finish(ReadOutcome::TooLarge);
    }
}

} // namespace sys
