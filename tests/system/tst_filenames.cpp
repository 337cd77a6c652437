// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File names as UTF-16 that open again whatever their bytes: the conversion of POSIX names,
// the program's arguments, what a name leads to, a folder's files by suffix, whole files.
#include "SystemTestSupport.h"
#include "report/system/FileNames.h"

#include <doctest.h>

#include <chrono>
#include <filesystem>

#if defined(_WIN32)
#  include "platform/system/WindowsText.h"
#  include <windows.h>
#else
#  include <cerrno>
#  include <cstring>
#  include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// Overload for names in UTF-16. The leading :: picks the helper that takes a path, because inside
// this namespace the plain name would find only this function.
std::string utf8Of(const std::u16string &name)
{
    return ::utf8Of(fs::path(name));
}

#if defined(_WIN32)
constexpr char16_t separator = u'\\';
#else
constexpr char16_t separator = u'/';
#endif

} // namespace

// Valid UTF-8 becomes ordinary UTF-16, and each byte that is not part of a valid sequence becomes
// the lone surrogate 0xDC00 plus the byte, so 0xE9 gives 0xDCE9. Because valid UTF-8 never decodes
// to a lone surrogate, the way back is unambiguous and gives the same bytes. A rejected sequence
// is escaped byte by byte, and decoding goes on after it, as the "-" behind the cut sequence
// shows.
TEST_CASE("a POSIX name's bytes and back")
{
    struct Case
    {
        const char *bytes;
        std::u16string name;
    };
    // clang-format off
    const Case cases[] = {
        { "plain.txt",                  u"plain.txt" },
        { "caf\xc3\xa9.txt",            u"caf\u00e9.txt" },
        { "caf\xe9.txt",                u"caf\xdce9.txt" },         // Latin-1
        { "\xf0\x9f\x83\x8f",           u"\U0001f0cf" },            // four bytes, two units
        { "\xc0\xaf",                   u"\xdcc0\xdcaf" },          // overlong "/"
        { "\xed\xa0\x80",               u"\xdced\xdca0\xdc80" },    // an encoded surrogate
        { "\xf4\x90\x80\x80",           u"\xdcf4\xdc90\xdc80\xdc80" }, // beyond U+10FFFF
        { "\xe4\xb8",                   u"\xdce4\xdcb8" },          // cut short
        { "\xe4\xb8-",                  u"\xdce4\xdcb8-" },
        { "\xff\xfe",                   u"\xdcff\xdcfe" },
    };
    // clang-format on
    for (const Case &c : cases) {
        CAPTURE(c.bytes);
        // Both directions are checked for each row, since a name must lead back to the very bytes
        // it came from.
        CHECK(sys::nameFromBytes(c.bytes) == c.name);
        CHECK(sys::bytesFromName(c.name) == c.bytes);
    }
    // Surrogates that no name read from the system holds.
    CHECK(sys::bytesFromName(u"a\xd800z") == "a?z");
    // 0xDC41 would stand for the byte 0x41, but ASCII bytes are never escaped, and 0xDFFF lies
    // above 0xDCFF, the unit for the last byte. Each such unit gives one "?".
    CHECK(sys::bytesFromName(u"\xdc41\xdfff") == "??");
}

TEST_CASE("a suffix in either case")
{
    CHECK(sys::endsWithCaseless(u"a.txt", u".txt"));
    CHECK(sys::endsWithCaseless(u"A.TXT", u".txt"));
    CHECK(sys::endsWithCaseless(u".tXt", u".TxT"));
    CHECK_FALSE(sys::endsWithCaseless(u"a.txt ", u".txt"));
    // The name is shorter than the suffix, so this covers the length test that has to come before
    // comparing from the end.
    CHECK_FALSE(sys::endsWithCaseless(u"txt", u".txt"));
    CHECK_FALSE(sys::endsWithCaseless(u"a.\u00d8", u".\u00f8")); // only A to Z
}

TEST_CASE("the program's arguments as the program was started with them")
{
    TemporaryFolder folder;
#if defined(_WIN32)
    // Beyond the ANSI code page (1252), which argv is limited to, and quoted on the command line.
    const std::wstring commandLine =
            L"--arguments args.txt \"\u4e2d \u03a9.txt\" \"say \\\"hi\\\"\" \"\"";
    const std::vector<std::u16string> expected = { u"--arguments", u"args.txt",
                                                   u"\u4e2d \u03a9.txt", u"say \"hi\"", u"" };
    // runTestProgram() returns after the child has ended, so the file is complete when it is read
    // below.
    REQUIRE(runTestProgram(commandLine) == 0);
#else
    const std::vector<std::u16string> expected = { u"--arguments", u"args.txt", u"caf\xdce9.txt",
                                                   u"a b", u"" };
    // The list goes to the child without a shell, so the blank in "a b" and the empty last
    // argument need no quoting.
    REQUIRE(runTestProgram({ "--arguments", "args.txt", "caf\xe9.txt", "a b", "" }) == 0);
#endif
    // Compared as hexadecimal units, because a lone surrogate such as 0xDCE9 has no valid UTF-8
    // form to print.
    CHECK(readBytes("args.txt") == unitsOf(expected));

#if !defined(_WIN32)
    // Arrays and not literals, as argv holds pointers to modifiable characters.
    char program[] = "report", latin1[] = "caf\xe9.txt";
    char *argv[] = { program, latin1, nullptr };
    // The program's own name is left out: two entries in argv give one name.
    CHECK(sys::argumentNames(2, argv) == std::vector<std::u16string>{ u"caf\xdce9.txt" });
#endif
}

TEST_CASE("what a name leads to")
{
    TemporaryFolder folder;
    writeBytes("session.txt", "1 Score: 40 %\r\n");
    // The folder has to exist for "sub/../session.txt" to resolve, because POSIX systems look up
    // each part of a path.
    fs::create_directory("sub");
    // 2001-03-12 14:03:27 UTC
    constexpr std::int64_t when = 984'405'807;
    // The file clock's epoch differs between standard libraries, so the time is converted from the
    // system clock. Whole seconds let the value be compared exactly below.
    fs::last_write_time("session.txt",
                        std::chrono::file_clock::from_sys(
                                std::chrono::sys_seconds(std::chrono::seconds(when))));

    const sys::PathInfo here = sys::pathInfo(u".");
    CHECK(here.exists);
    CHECK(here.isFolder);
    CHECK_FALSE(here.isRegularFile);
#if defined(_WIN32)
    // Stops the test before the index below could reach past a short or empty name.
    REQUIRE(here.canonical.size() > 3);
    CHECK(here.canonical[1] == u':'); // a drive, not "\\?\C:"
#else
    REQUIRE_FALSE(here.canonical.empty());
    CHECK(here.canonical[0] == u'/');
#endif

    // The detour through "sub" must vanish from the canonical name but make no difference to the
    // file found.
    const sys::PathInfo file = sys::pathInfo(u"sub/../session.txt");
    CHECK(file.exists);
    CHECK(file.isRegularFile);
    CHECK_FALSE(file.isFolder);
    CHECK(file.modified == when);
    CHECK(file.kind == sys::FileKind::RegularFile);
    // The identity has to be known before the comparisons of identities further down mean
    // anything.
    CHECK(file.id.known());
    CHECK(here.kind == sys::FileKind::Folder);
    // Built from the canonical name of the folder and not from the temporary path, which may
    // itself lead through a link.
    CHECK(utf8Of(file.canonical) == utf8Of(here.canonical + separator + u"session.txt"));

    const sys::PathInfo missing = sys::pathInfo(u"sub/missing.txt");
    CHECK_FALSE(missing.exists);
    // A name that leads nowhere has no canonical form, and the empty string says so.
    CHECK(missing.canonical.empty());

#if !defined(_WIN32)
    // A link counts as what it points at, and its canonical name is that of its target.
    fs::create_symlink("session.txt", "link.txt");
    // Kind, identity and canonical name come from the target. Only isLink tells that the name
    // itself is a link.
    const sys::PathInfo link = sys::pathInfo(u"link.txt");
    CHECK(link.isRegularFile);
    CHECK(link.isLink);
    CHECK_FALSE(file.isLink);
    CHECK(link.canonical == file.canonical);
    CHECK(link.id == file.id);
    // A hard link is a second name for the same file, so its identity is equal although neither
    // name is a link.
    fs::create_hard_link("session.txt", "hard.txt");
    CHECK(sys::pathInfo(u"hard.txt").id == file.id);
    CHECK_FALSE(sys::pathInfo(u"sub").id == file.id);
    REQUIRE(::mkfifo("pipe.txt", 0600) == 0);
    CHECK(sys::pathInfo(u"pipe.txt").kind == sys::FileKind::Fifo);
    fs::create_symlink("/dev/zero", "zero.txt");
    // The link is followed to a device, so it reports the device's kind and still says that it is
    // a link.
    const sys::PathInfo zero = sys::pathInfo(u"zero.txt");
    CHECK(zero.kind == sys::FileKind::CharacterDevice);
    CHECK(zero.isLink);
    CHECK_FALSE(zero.isRegularFile);
    fs::create_symlink("missing.txt", "dangling.txt");
    // The link itself is there, but existence is judged by its target.
    CHECK_FALSE(sys::pathInfo(u"dangling.txt").exists);
    // The byte 0xE9 alone is not valid UTF-8. The file must still be found through its escaped
    // name.
    writeBytes("caf\xe9.txt", "");
    CHECK(sys::pathInfo(u"caf\xdce9.txt").isRegularFile);
#endif
}

TEST_CASE("a folder's files by suffix")
{
    TemporaryFolder folder;
    // Three of these names must not be listed: "notes.md" has another suffix, "txt" lacks the dot,
    // and ".txt" is nothing but the suffix.
    for (const char *name : { "b.txt", "A.TXT", "c.Txt", ".txt", "notes.md", "txt",
                              "\xe4\xb8\xad.txt", "\xf0\x9f\x83\x8f.txt", "\xef\xbd\x9a.txt" })
        writeBytes(name, "x");
    // A folder is left out even though its name ends in the suffix.
    fs::create_directory("folder.txt");
#if !defined(_WIN32)
    writeBytes("caf\xe9.txt", "x");
    fs::create_symlink("b.txt", "link.txt");
    // A link to a folder is left out like the folder, while the link to a file and the pipe are
    // listed.
    fs::create_symlink("folder.txt", "folderlink.txt");
    REQUIRE(::mkfifo("pipe.txt", 0600) == 0);
#endif
    // By UTF-16 units, as Qt sorts: the four-byte character's surrogates before U+FF5A.
    const std::vector<std::u16string> expected = {
        u"A.TXT",
        u"b.txt",
        u"c.Txt",
#if !defined(_WIN32)
        u"caf\xdce9.txt",
        u"link.txt",
        u"pipe.txt",
#endif
        u"\u4e2d.txt",
        u"\U0001f0cf.txt",
        u"\uff5a.txt",
    };
    // A trailing separator on the folder's name must not change the result.
    for (const std::u16string &name : { std::u16string(u"."), std::u16string(u"./") }) {
        CAPTURE(utf8Of(name));
        // Starts filled to show that the call replaces the list and does not add to it.
        std::vector<std::u16string> files = { u"left over" };
        std::string why;
        CHECK(sys::filesEndingIn(name, u".txt", files, why));
        // The order matters too. "c.Txt" precedes "caf" because 002e is below 0061, and the
        // playing card starts with d83c, which is above 4e2d and below ff5a.
        CHECK(unitsOf(files) == unitsOf(expected));
        CHECK(why.empty());
    }

    std::vector<std::u16string> files;
    std::string why;
    CHECK_FALSE(sys::filesEndingIn(u"missing", u".txt", files, why));
    // After a failure the list is empty, and the reason is the system's own text for the error.
    CHECK(files.empty());
#if defined(_WIN32)
    CHECK(why == sys::errorText(ERROR_PATH_NOT_FOUND));
#else
    CHECK(why == std::strerror(ENOENT));
#endif
}

TEST_CASE("a whole regular file is read, or the system says why not")
{
    TemporaryFolder folder;
    const char line[] = "1 Score: 40 %\r\n\0\xe9\r\n";
    // Subtracting one drops the literal's terminator but keeps the zero byte inside, so a reader
    // that stops at a null would be noticed. The line is 19 bytes long.
    std::string bytes(line, sizeof line - 1);
    // Doubling 19 bytes until 200,000 is reached gives 311,296 bytes, still below the limit of
    // 1,048,576.
    while (bytes.size() < 200'000)
        bytes += bytes; // more than one read
    writeBytes("session.txt", bytes);
    constexpr std::uint64_t limit = 1 << 20;

    std::string content, why;
    CHECK(sys::readRegularFile(u"session.txt", limit, content, why) == sys::ReadOutcome::Read);
    CHECK(content == bytes);
    CHECK(why.empty());
    // The limit is inclusive: a file of exactly that size is read, and a limit one byte lower
    // refuses it.
    CHECK(sys::readRegularFile(u"session.txt", bytes.size(), content, why)
          == sys::ReadOutcome::Read);
    CHECK(sys::readRegularFile(u"session.txt", bytes.size() - 1, content, why)
          == sys::ReadOutcome::TooLarge);

    CHECK(sys::readRegularFile(u"missing.txt", limit, content, why) == sys::ReadOutcome::Failed);
    // A failed read must not leave content from the earlier successful ones.
    CHECK(content.empty());
#if defined(_WIN32)
    CHECK(why == sys::errorText(ERROR_FILE_NOT_FOUND));
    // Windows refuses to open a folder as a file, so this is a failure with a reason, whereas
    // POSIX reports a folder as not being a regular file.
    CHECK(sys::readRegularFile(u".", limit, content, why) == sys::ReadOutcome::Failed);
    CHECK(why == sys::errorText(ERROR_ACCESS_DENIED));
    // The system's words, without the line end FormatMessage gives them.
    CHECK_FALSE(why.empty());
    CHECK(why.back() != '\n');
    CHECK(sys::readRegularFile(u"NUL", limit, content, why) == sys::ReadOutcome::NotRegularFile);
#else
    CHECK(why == std::strerror(ENOENT));
    CHECK(sys::readRegularFile(u".", limit, content, why) == sys::ReadOutcome::NotRegularFile);
    // Neither waits for a writer nor reads without end.
    REQUIRE(::mkfifo("pipe.txt", 0600) == 0);
    CHECK(sys::readRegularFile(u"pipe.txt", limit, content, why)
          == sys::ReadOutcome::NotRegularFile);
    CHECK(sys::readRegularFile(u"/dev/zero", limit, content, why)
          == sys::ReadOutcome::NotRegularFile);
    // The escaped form of a Latin-1 name must open the file, not just describe it.
    writeBytes("caf\xe9.txt", "Latin-1 name");
    CHECK(sys::readRegularFile(u"caf\xdce9.txt", limit, content, why) == sys::ReadOutcome::Read);
    CHECK(content == "Latin-1 name");
#endif
}

// The same outcomes as for the string overload, but with the bytes held by a FileBytes object that
// is used again from call to call.
TEST_CASE("a whole regular file is mapped or read as it is read into a string")
{
    TemporaryFolder folder;
    std::string bytes = "spread\t1\r\n";
    // Ten bytes doubled until 300,000 is reached give 327,680.
    while (bytes.size() < 300'000)
        bytes += bytes;
    writeBytes("played.cdk", bytes);
    writeBytes("empty.cdk", "");
    constexpr std::uint64_t limit = 1 << 20;
    std::string why;
    {
        sys::FileBytes content;
        CHECK(sys::readRegularFile(u"played.cdk", limit, content, why) == sys::ReadOutcome::Read);
        // Pointer and size are used together, as nothing here promises a terminating null.
        CHECK(std::string(content.data(), content.size()) == bytes);
        // Read again into the same: the bytes of the second file only.
        CHECK(sys::readRegularFile(u"empty.cdk", limit, content, why) == sys::ReadOutcome::Read);
        CHECK(content.size() == 0);
        CHECK(sys::readRegularFile(u"played.cdk", bytes.size() - 1, content, why)
              == sys::ReadOutcome::TooLarge);
        CHECK(sys::readRegularFile(u"missing.cdk", limit, content, why)
              == sys::ReadOutcome::Failed);
        // Failure leaves the object empty, as it does the string.
        CHECK(content.size() == 0);
    }
#if !defined(_WIN32)
    sys::FileBytes content;
    CHECK(sys::readRegularFile(u".", limit, content, why) == sys::ReadOutcome::NotRegularFile);
    REQUIRE(::mkfifo("pipe.cdk", 0600) == 0);
    // No writer ever opens this pipe, so an ordinary blocking open for reading would hang the test
    // here.
    CHECK(sys::readRegularFile(u"pipe.cdk", limit, content, why)
          == sys::ReadOutcome::NotRegularFile);
#endif
}
