// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text files, the copy through memory and the existence test against real faults of the
// file system, sorted into the kinds the program reports.
#include "SystemTestSupport.h"
#include "platform/system/Files.h"

#include <doctest.h>

#include <cstdlib>
#include <filesystem>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <cerrno>
#  include <fcntl.h>
#  include <sys/file.h>
#  include <sys/resource.h>
#  include <unistd.h>
#endif

using sys::FileFault;
using sys::FileResult;

namespace {

// The handle is a temporary that is destroyed when the function returns, so no file stays open
// between the rows of a table. Unlike append, rewrite creates a file that is missing.
FileResult rewriteOf(const std::string &name)
{
    return sys::TextFileHandle(name).rewrite();
}

FileResult appendOf(const std::string &name)
{
    return sys::TextFileHandle(name).append();
}

// Turns a result into text such as "Other 32", so a failing check shows both the kind and the
// system's number.
std::string describe(const FileResult &result)
{
    // Indexed by the numeric value of the fault, so the names must stay in the order of the
    // enumeration. A kind added there needs its name here at the same place.
    static const char *const kinds[] = {
        "None",         "NotFound", "InvalidName",      "TooManyOpenFiles",
        "AccessDenied", "Other",    "CannotOpenSource", "CannotCreateDestination"
    };
    return std::string(kinds[static_cast<int>(result.fault)]) + " " + std::to_string(result.number);
}

// A name the system refuses to create: characters Windows reserves, or a name longer than
// a POSIX file system takes.
#if defined(_WIN32)
const std::string refusedName = "a<b>.txt";
// Windows has an error number of its own for such names, and the program reports it as Other,
// unlike the POSIX case.
const FileResult refusedFault{ FileFault::Other, ERROR_INVALID_NAME };
#else
// 304 bytes, above the 255 that common POSIX file systems allow for one name.
const std::string refusedName = std::string(300, 'n') + ".txt";
const FileResult refusedFault{ FileFault::InvalidName, ENAMETOOLONG };
#endif

} // namespace

// One handle is taken through rewrite, close, append and close, which shows that it can be opened
// again and that appending keeps the earlier lines.
TEST_CASE("a text file holds 8-bit lines ended by CR LF")
{
    TemporaryFolder folder;
    sys::TextFileHandle log("mid.cdk");
    REQUIRE(log.rewrite().ok());
    REQUIRE(log.writeLine("1 Score: 40 %").ok());
    REQUIRE(log.close().ok());
    REQUIRE(log.append().ok());
    // An empty line still writes its CR LF, which gives the two line ends in a row below.
    REQUIRE(log.writeLine("").ok());
    REQUIRE(log.writeLine("\xc3\x85se has scored 20 % \xe2\x82\xac \xe4\xb8\xad").ok());
    REQUIRE(log.close().ok());
#if defined(_WIN32)
    // The ANSI code page of a Western European system: "Å" and "€" are one byte each, and
    // "中", which it lacks, becomes its default character.
    REQUIRE(GetACP() == 1252);
    // "Å" becomes 0xC5 and "€" 0x80, so the two take one byte each where UTF-8 needs two and
    // three.
    CHECK(readBytes("mid.cdk") == "1 Score: 40 %\r\n\r\n\xc5se has scored 20 % \x80 ?\r\n");
#else
    // On POSIX the UTF-8 bytes go into the file unchanged, but the line end is CR LF here too.
    CHECK(readBytes("mid.cdk")
          == "1 Score: 40 %\r\n\r\n\xc3\x85se has scored 20 % \xe2\x82\xac \xe4\xb8\xad\r\n");
#endif
    // Opening for rewriting empties the file even if nothing is written afterwards.
    REQUIRE(log.rewrite().ok());
    REQUIRE(log.close().ok());
    CHECK(readBytes("mid.cdk").empty());
}

TEST_CASE("file faults are sorted into the kinds the program reports")
{
    TemporaryFolder folder;
    std::filesystem::create_directory("folder.cdk");
#if defined(_WIN32)
    const int missing = ERROR_FILE_NOT_FOUND, missingFolder = ERROR_PATH_NOT_FOUND;
    const int folderAsFile = ERROR_ACCESS_DENIED;
#else
    // POSIX gives ENOENT both for a missing file and for a missing folder, so the number alone
    // cannot tell NotFound from InvalidName. The rows below expect both kinds with the same
    // number.
    const int missing = ENOENT, missingFolder = ENOENT, folderAsFile = EISDIR;
#endif
    // The results are produced while the table is being filled, so every operation has run before
    // the first check.
    struct Case
    {
        const char *what;
        FileResult result;
        FileResult expected;
    };
    // clang-format off
    const Case cases[] = {
        { "append to a missing file",   appendOf("gone.cdk"),         { FileFault::NotFound, missing } },
        { "create in a missing folder", rewriteOf("nowhere/mid.cdk"), { FileFault::InvalidName, missingFolder } },
        { "append in a missing folder", appendOf("nowhere/mid.cdk"),  { FileFault::InvalidName, missingFolder } },
        { "create over a folder",       rewriteOf("folder.cdk"),      { FileFault::AccessDenied, folderAsFile } },
        { "a name the system refuses",  rewriteOf(refusedName),       refusedFault },
    };
    // clang-format on
    for (const Case &c : cases) {
        CAPTURE(c.what);
        CHECK(describe(c.result) == describe(c.expected));
    }
    // None of the refused operations may leave a file behind.
    CHECK(folderEntries() == "folder.cdk");
}

TEST_CASE("removing a file")
{
    TemporaryFolder folder;
    writeBytes(".clairdeck.lock", "4242\n");
    CHECK(sys::removeFile(".clairdeck.lock").ok());
    CHECK(folderEntries().empty());
#if defined(_WIN32)
    // Removing a file that is already gone is reported as NotFound, not passed over as a success.
    CHECK(describe(sys::removeFile(".clairdeck.lock"))
          == describe({ FileFault::NotFound, ERROR_FILE_NOT_FOUND }));
    // A program holding the file open keeps it; that is not a folder without write access.
    writeBytes(".clairdeck.lock", "4242\n");
    // The handle shares reading but not deletion, so Windows refuses to delete the file with a
    // sharing violation.
    const HANDLE held = CreateFileW(L".clairdeck.lock", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(held != INVALID_HANDLE_VALUE);
    // The result is kept and the handle closed before the check, so that the temporary folder can
    // be removed afterwards.
    const FileResult whileHeld = sys::removeFile(".clairdeck.lock");
    CloseHandle(held);
    CHECK(describe(whileHeld) == describe({ FileFault::Other, ERROR_SHARING_VIOLATION }));
#else
    CHECK(describe(sys::removeFile(".clairdeck.lock"))
          == describe({ FileFault::NotFound, ENOENT }));
#endif
}

TEST_CASE("removing a lock: never while a running program holds it")
{
    TemporaryFolder folder;
    writeBytes(".clairdeck.lock", "4242\n");
    // Held as Qt holds its lock while the program runs: open, and on POSIX with an flock.
#if defined(_WIN32)
    const HANDLE held =
            CreateFileW(L".clairdeck.lock", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(held != INVALID_HANDLE_VALUE);
    const sys::LockRemoval whileHeld = sys::removeUnheldLock(".clairdeck.lock");
    CloseHandle(held);
#else
    const int held = ::open(".clairdeck.lock", O_RDWR);
    REQUIRE(held >= 0);
    // An flock belongs to the open file description, not to the process. When removeUnheldLock()
    // opens the file again, it therefore meets this lock just as it would meet one from another
    // program.
    REQUIRE(::flock(held, LOCK_EX | LOCK_NB) == 0);
    // Closing the descriptor after this call releases the lock, so the second attempt below finds
    // the file unheld.
    const sys::LockRemoval whileHeld = sys::removeUnheldLock(".clairdeck.lock");
    ::close(held);
#endif
    CHECK(whileHeld == sys::LockRemoval::Held);
    // The refusal must leave the file in place.
    CHECK(folderEntries() == ".clairdeck.lock");
    // The content is still "4242", so what decides is whether the file is held, not what is
    // written in it.
    CHECK(sys::removeUnheldLock(".clairdeck.lock") == sys::LockRemoval::Removed);
    CHECK(folderEntries().empty());
    // A missing lock has its own outcome, so a caller can tell it from one that was just removed.
    CHECK(sys::removeUnheldLock(".clairdeck.lock") == sys::LockRemoval::Gone);
#if !defined(_WIN32)
    std::filesystem::create_directory("locked");
    writeBytes("locked/.clairdeck.lock", "4242\n");
    // Setting the immutable flag needs privileges and a file system that supports it. Where either
    // is lacking the command fails, and the case is skipped with a message.
    if (std::system("chattr +i locked 2>/dev/null") == 0) {
        const sys::LockRemoval refused = sys::removeUnheldLock("locked/.clairdeck.lock");
        // The flag has to be cleared before the test ends, or the temporary folder could not be
        // removed.
        CHECK(std::system("chattr -i locked") == 0);
        // Refused means that the system did not allow the removal, as opposed to Held, where a
        // program has the lock.
        CHECK(refused == sys::LockRemoval::Refused);
    } else {
        MESSAGE("chattr +i is not permitted here: the folder without write access is skipped");
    }
#endif
}

TEST_CASE("a full disk is an I/O error with the system's number")
{
#if defined(_WIN32)
    // Wine shows the Linux root as drive Z:, and its full device refuses every write.
    const std::string full = "Z:\\dev\\full";
    const int diskFull = ERROR_DISK_FULL;
#else
    const std::string full = "/dev/full";
    const int diskFull = ENOSPC;
#endif
    sys::TextFileHandle file(full);
    // The device opens normally and fails only on writing, so a failure here means that there is
    // no such device.
    if (!file.append().ok()) {
        MESSAGE("no " << full << " here (Windows without Wine): skipped");
        return;
    }
    // The error has to come from writeLine() itself. If the line stayed in a buffer, the fault
    // would show up only on closing.
    CHECK(describe(file.writeLine("1 Score: 0 %")) == describe({ FileFault::Other, diskFull }));
}

#if defined(_WIN32)
TEST_CASE("Windows error numbers give the program's kinds")
{
    // The numbers are mapped directly, without provoking each fault. Two of them are hard to cause
    // on demand: too many open files and, for a folder, denied access.
    CHECK(sys::fileResultFor(ERROR_FILE_NOT_FOUND, "x").fault == FileFault::NotFound);
    CHECK(sys::fileResultFor(ERROR_PATH_NOT_FOUND, "x").fault == FileFault::InvalidName);
    CHECK(sys::fileResultFor(ERROR_TOO_MANY_OPEN_FILES, "x").fault == FileFault::TooManyOpenFiles);
    CHECK(sys::fileResultFor(ERROR_ACCESS_DENIED, "x").fault == FileFault::AccessDenied);
    // 32 is the value of ERROR_SHARING_VIOLATION, which has no kind of its own and keeps its
    // number under Other.
    CHECK(describe(sys::fileResultFor(ERROR_SHARING_VIOLATION, "x")) == "Other 32");
}
#else
TEST_CASE("no write access and too many open files")
{
    TemporaryFolder folder;
    std::filesystem::create_directory("locked");
    writeBytes("locked/.clairdeck.lock", "4242\n");
    // Root writes anywhere despite permissions; an immutable folder stops even root.
    if (std::system("chattr +i locked 2>/dev/null") == 0) {
        // All three operations run while the folder is immutable. Their results are checked after
        // the flag is cleared, so a failed check cannot leave the folder locked.
        const FileResult denied = rewriteOf("locked/mid.cdk");
        // /dev/null is a source that can be read and is empty, so the only fault left is that of
        // the destination.
        const FileResult copy = sys::copyFileThroughMemory("/dev/null", "locked/s.txt");
        const FileResult removed = sys::removeFile("locked/.clairdeck.lock");
        CHECK(std::system("chattr -i locked") == 0);
        // An immutable folder gives EPERM, where missing permission bits would give EACCES. The
        // kind must be AccessDenied for it as well.
        CHECK(describe(denied) == describe({ FileFault::AccessDenied, EPERM }));
        CHECK(describe(removed) == describe({ FileFault::AccessDenied, EPERM }));
        CHECK(copy.fault == FileFault::CannotCreateDestination);
    } else {
        MESSAGE("chattr +i is not permitted here: no-write-access case skipped");
    }

    rlimit saved{};
    REQUIRE(getrlimit(RLIMIT_NOFILE, &saved) == 0);
    rlimit tight = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
    // again without privileges.
    tight.rlim_cur = 64;
    REQUIRE(setrlimit(RLIMIT_NOFILE, &tight) == 0);
    std::vector<int> held;
    // Duplicates standard input until the system refuses, which uses up every descriptor below the
    // limit however many were open before.
    for (int fd; (fd = ::dup(0)) >= 0;)
        held.push_back(fd);
    const FileResult result = rewriteOf("mid.cdk");
    // The descriptors are given back and the limit restored before the check, because reporting a
    // failure may itself need to open a file.
    for (const int fd : held)
        ::close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
    CHECK(result.fault == FileFault::TooManyOpenFiles);
}
#endif

TEST_CASE("the copy replaces the destination, or leaves nothing behind")
{
    TemporaryFolder folder;
    const std::string log = "1 Score: 40 %\r\n\r\nAnna has scored 40 % overall.\r\n";
    writeBytes("mid.cdk", log);
    // Longer than the log, so a copy that wrote over the old content without cutting it would
    // leave a tail behind.
    writeBytes("old.txt", "something much longer than the log ...................");
    REQUIRE(sys::copyFileThroughMemory("mid.cdk", "old.txt").ok());
    CHECK(readBytes("old.txt") == log);

    std::filesystem::create_directory("folder.txt");
    CHECK(sys::copyFileThroughMemory("gone.cdk", "a.txt").fault == FileFault::CannotOpenSource);
    // On POSIX a folder can be opened for reading, and the fault appears only when it is read. It
    // must still count as a source that cannot be opened.
    CHECK(sys::copyFileThroughMemory("folder.txt", "a.txt").fault == FileFault::CannotOpenSource);
    CHECK(sys::copyFileThroughMemory("mid.cdk", "nowhere/a.txt").fault
          == FileFault::CannotCreateDestination);
    // Fails only when the written copy would replace the folder: its temporary file goes.
    CHECK(sys::copyFileThroughMemory("mid.cdk", "folder.txt").fault
          == FileFault::CannotCreateDestination);
    // The kind is left open, because what matters here is that the copy fails and leaves nothing
    // behind.
    CHECK(sys::copyFileThroughMemory("mid.cdk", refusedName).fault != FileFault::None);
    // Nothing but what was there: no half-written or temporary files.
    CHECK(folderEntries() == "folder.txt mid.cdk old.txt");
    // The failed copies must not have touched the destination that was replaced earlier.
    CHECK(readBytes("old.txt") == log);
}

TEST_CASE("the copy hands back the bytes it wrote")
{
    TemporaryFolder folder;
    writeBytes("mid.cdk", "1 Score: 40 %\r\n");
    // Starts filled to show that the copy replaces the string and does not append to it.
    std::string written = "left from before";
    REQUIRE(sys::copyFileThroughMemory("mid.cdk", "s.txt", &written).ok());
    CHECK(written == "1 Score: 40 %\r\n");
}

TEST_CASE("a file appended to and read from its end")
{
    TemporaryFolder folder;
    // Starts at -1, so the check for 0 proves that the size was really stored.
    std::int64_t size = -1;
    std::string bytes;
    {
        sys::AppendFileHandle file("played.cdk");
        REQUIRE(file.open().ok());
        // The file did not exist, so opening created it. The second handle below finds it and must
        // say the opposite.
        CHECK(file.created());
        REQUIRE(file.size(size).ok());
        CHECK(size == 0);
        REQUIRE(file.append("header\r\n").ok());
        REQUIRE(file.close().ok());
    }
    sys::AppendFileHandle file("played.cdk");
    REQUIRE(file.open().ok());
    CHECK(!file.created());
    // Another program may read it while it is open.
    CHECK(readBytes("played.cdk") == "header\r\n");
    REQUIRE(file.append("line \xc3\xa9\r\n").ok());
    REQUIRE(file.size(size).ok());
    // 8 bytes of "header" with its line end and 9 of the new line, where "é" takes two bytes.
    CHECK(size == 17);
    // Asking for more than there is gives what remains: from offset 6 of 17 that is 11 bytes.
    REQUIRE(file.readAt(6, 100, bytes).ok());
    CHECK(bytes == "\r\nline \xc3\xa9\r\n");
    REQUIRE(file.readAt(0, 3, bytes).ok());
    CHECK(bytes == "hea");
    // Reading at the very end succeeds with no bytes, and the result of the previous read is
    // cleared.
    REQUIRE(file.readAt(17, 10, bytes).ok());
    CHECK(bytes.empty());
    REQUIRE(file.close().ok());
    CHECK(readBytes("played.cdk") == "header\r\nline \xc3\xa9\r\n");
    // Closing a handle that is already closed counts as a success.
    CHECK(file.close().ok());

    std::filesystem::create_directory("folder.cdk");
    CHECK(sys::AppendFileHandle("folder.cdk").open().fault == FileFault::AccessDenied);
    CHECK(sys::AppendFileHandle("nowhere/played.cdk").open().fault == FileFault::InvalidName);
    // The refused opens must not have created anything.
    CHECK(folderEntries() == "folder.cdk played.cdk");
}

TEST_CASE("a file's size, and cutting it back")
{
    TemporaryFolder folder;
    writeBytes("mid.cdk", "1 Score: 0 %\r\n");
    std::int64_t size = 0;
    REQUIRE(sys::fileSize("mid.cdk", size).ok());
    // 12 characters and the CR LF.
    CHECK(size == 14);
    {
        sys::TextFileHandle file("mid.cdk");
        REQUIRE(file.append().ok());
        REQUIRE(file.writeLine("closing").ok());
        REQUIRE(file.close().ok());
    }
    // The closing line added 9 bytes, so this cuts the file from 23 back to the 14 measured
    // before.
    REQUIRE(sys::truncateFile("mid.cdk", size).ok());
    CHECK(readBytes("mid.cdk") == "1 Score: 0 %\r\n");
    CHECK(sys::fileSize("gone.cdk", size).fault == FileFault::NotFound);
    // Cutting a missing file must fail and not create an empty one.
    CHECK(sys::truncateFile("gone.cdk", 0).fault == FileFault::NotFound);
}

TEST_CASE("the existence test and its wildcards")
{
    TemporaryFolder folder;
    writeBytes("anna.txt", "x");
    // Only files count, so this folder is not found by its plain name nor by "fold*".
    std::filesystem::create_directory("folder.txt");
    std::filesystem::create_directory("sub");
    writeBytes("sub/carl.txt", "x");
    writeBytes("\xc3\xa5se.txt", "x");
    writeBytes("\xf0\x9f\x83\x8f.cdk", "x"); // a playing card, two UTF-16 units
    struct Case
    {
        const char *name;
        bool exists;
    };
    // clang-format off
    const Case cases[] = {
        { "anna.txt",      true },
        { "bert.txt",      false },
        { "folder.txt",    false },
        { "an*.txt",       true },
        { "ann?.txt",      true },
        { "*",             true },
        { "fold*",         false },
        { "x*.txt",        false },
        { "anna?.txt",     false },
        { "sub/carl.txt",  true },
        { "sub/c*",        true },
        { "nowhere/*.txt", false },
        { "",              false },
        { "[a]*",          false },
        { "?se.txt",       true },  // "?" is one character, "å" two bytes in UTF-8
        { "*.t?t",         true },
        { "?.cdk",         false },
        { "??.cdk",        true },
#if defined(_WIN32)
        { "sub\\c*",       true },
        { "ANNA.TXT",      true },  // Windows names compare without regard to case
        { "A*.TXT",        true },
#else
        { "ANNA.TXT",      false },
        { "A*.TXT",        false },
#endif
    };
    // clang-format on
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(sys::fileExists(c.name) == c.exists);
    }
}

#if !defined(_WIN32)
// POSIX allows "*" and "?" in file names, while Windows reserves them, so such files can be made
// only here.
TEST_CASE("names holding the wildcard characters themselves")
{
    TemporaryFolder folder;
    writeBytes("*x.dat", "x");
    writeBytes("a*?.dat", "x");
    CHECK(sys::fileExists("*.dat"));
    // Read as a pattern, this also matches the file of that very name: "*" can stand for its "*"
    // and "?" for its "?".
    CHECK(sys::fileExists("a*?.dat"));
    // Neither file starts with "b", so the wildcards that follow cannot help.
    CHECK_FALSE(sys::fileExists("b*?.dat"));
}
#endif
