// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built with the program's resource file, this program reads its own version record the
// way Windows' file properties do, and finds the program icon.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Reads the running executable's own version resource and icon through the Win32 API and compares
// them with fixed expected values. One function fetches the whole version block as raw bytes, and
// the first test queries that buffer, directly for the fixed numbers and the translation, and
// through a helper for the named strings. The pointers VerQueryValueW hands back lie inside the
// buffer, so it must stay alive and unchanged while they are read. The icon test stands apart and
// works on the module's resources.
std::vector<char> ownVersionRecord()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> record(size);
    // Either failure ends in an empty vector, which the test rejects before it queries anything.
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, record.data()))
        record.clear();
    return record;
}

std::wstring stringValue(std::vector<char> &record, const std::wstring &name)
{
    void *value = nullptr;
    UINT length = 0;
    // The key is language and code page in hex: 0406 is 1030 and 04E4 is 1252, the same pair the
    // test expects under Translation. Strings stored under another pair come back as missing.
    const std::wstring query = L"\\StringFileInfo\\040604E4\\" + name;
    if (!VerQueryValueW(record.data(), query.c_str(), &value, &length) || length == 0)
        return L"(missing)";
    return std::wstring(static_cast<const wchar_t *>(value), length - 1);
}

std::string versionText(DWORD high, DWORD low)
{
    return std::to_string(HIWORD(high)) + '.' + std::to_string(LOWORD(high)) + '.'
            + std::to_string(HIWORD(low)) + '.' + std::to_string(LOWORD(low));
}

} // namespace

TEST_CASE("the version record is Danish, version 1.0.0.0, and names the program")
{
    std::vector<char> record = ownVersionRecord();
    REQUIRE_FALSE(record.empty());

    void *value = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(record.data(), L"\\", &value, &length));
    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
    CHECK(fixed->dwSignature == 0xFEEF04BDu);
    CHECK(versionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS) == "1.0.0.0");
    CHECK(versionText(fixed->dwProductVersionMS, fixed->dwProductVersionLS) == "1.0.0.0");

    REQUIRE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Two WORDs are read below, so four bytes must be there.
    REQUIRE(length >= 4);
    const auto *translation = static_cast<const WORD *>(value);
    CHECK(translation[0] == 1030); // Danish
    CHECK(translation[1] == 1252);

    CHECK(stringValue(record, L"ProductName") == L"Clairdeck");
    CHECK(stringValue(record, L"FileDescription") == L"Test & Train your psychic ability...");
    CHECK(stringValue(record, L"FileVersion") == L"1.0.0.0");
    CHECK(stringValue(record, L"ProductVersion") == L"1.0.0.0");
}

TEST_CASE("the program icon is there, 32 by 32")
{
    HRSRC group = FindResourceW(nullptr, L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    REQUIRE(group != nullptr);
    // Loaded without LR_SHARED, the icon belongs to this test, which destroys it at the end.
    const HICON icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, 32, 32, 0));
    REQUIRE(icon != nullptr);
    ICONINFO info{};
    // GetIconInfo creates new bitmaps for mask and colour; the caller has to delete both.
    REQUIRE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    CHECK(mask.bmWidth == 32);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyIcon(icon);
}
