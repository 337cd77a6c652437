// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemTestSupport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <sys/wait.h>
#  include <unistd.h>
#endif

namespace fs = std::filesystem;

// The folder in use is remembered in the initializer list, before the body changes it. After
// construction every relative name in the process resolves inside the new folder, which is why the
// tests declare this object before they write anything.
TemporaryFolder::TemporaryFolder() : m_previous(fs::current_path())
{
    // The counter separates two folders made within the same clock tick, which the stamp alone
    // would not.
    static std::atomic<unsigned> counter{ 0 };
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_path = fs::temp_directory_path()
            / ("clairdeck-system-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(m_path);
    fs::current_path(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // The overloads taking an error code keep the destructor from throwing, so a folder that
    // cannot be removed does not end the test program.
    std::error_code ignored;
    // The process must leave the folder first, because Windows refuses to remove a current folder.
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}

fs::path pathOf(const std::string &utf8Name)
{
    // A char8_t string is taken as UTF-8 on every system, where a plain narrow string would be
    // read in the ANSI code page on Windows.
    return fs::path(std::u8string(utf8Name.begin(), utf8Name.end()));
}

std::string utf8Of(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void writeBytes(const std::string &fileName, const std::string &bytes)
{
    // Binary mode keeps Windows from turning LF into CR LF. The unnamed stream is destroyed at the
    // end of the statement, so the file is closed before the caller looks at it.
    std::ofstream(pathOf(fileName), std::ios::binary) << bytes;
}

std::string readBytes(const std::string &fileName)
{
    std::ifstream in(pathOf(fileName), std::ios::binary);
    if (!in)
        return "(missing)";
    std::string bytes;
    char buffer[4096];
    // The last block is usually short, which sets the fail state, so gcount() decides whether
    // bytes still arrived. A file of 5000 bytes gives 4096, then 904 from a failed read, then 0,
    // which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string folderEntries()
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator("."))
        names.push_back(utf8Of(entry.path().filename()));
    // Directory iteration has no fixed order, so comparable text needs the sort.
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string &name : names)
        listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

std::string unitsOf(const std::vector<std::u16string> &names)
{
    std::string text;
    for (const std::u16string &name : names) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            // Room for a blank, four digits and the terminating null.
            char unit[8];
            std::snprintf(unit, sizeof unit, i == 0 ? "%04x" : " %04x", unsigned(name[i]));
            text += unit;
        }
        text += '\n';
    }
    return text;
}

#if defined(_WIN32)
int runTestProgram(const std::wstring &arguments)
{
    // CreateProcessW may write into the command line, so it gets a modifiable string and not a
    // literal.
    std::wstring commandLine = L"\"" + pathOf(testProgramPath()).wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &child))
        return -1;
    CloseHandle(child.hThread);
    DWORD status = 0;
    const bool ended = WaitForSingleObject(child.hProcess, INFINITE) == WAIT_OBJECT_0
            && GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    return ended ? static_cast<int>(status) : -1;
}
#else
int runTestProgram(const std::vector<std::string> &arguments)
{
    const std::string program = testProgramPath();
    std::vector<char *> argv{ const_cast<char *>(program.c_str()) };
    // The pointers refer to the caller's strings, which stay alive until the child has replaced
    // its image.
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // execv() returns only on failure. _exit() then ends the child without running the exit
    // handlers and stream flushes inherited from the parent.
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A child ended by a signal has no exit status and counts as -1.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif
