// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs a test case in a fresh temporary current folder, removed again afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// Paths from and to the program's UTF-8 names.
std::filesystem::path pathOf(const std::string &utf8Name);
std::string utf8Of(const std::filesystem::path &path);

void writeBytes(const std::string &fileName, const std::string &bytes);
// The whole content of a file; "(missing)" when it cannot be read.
std::string readBytes(const std::string &fileName);
// The names in the current folder, files and folders, sorted and joined by blanks.
std::string folderEntries();

// The test program itself, for tests that start a program.
std::string testProgramPath();
// Runs the test program with these arguments and waits for it; its exit status, -1 when it
// could not be started. On Windows the arguments are the rest of its command line, quoted as
// the C runtime reads it back.
#if defined(_WIN32)
int runTestProgram(const std::wstring &arguments);
#else
int runTestProgram(const std::vector<std::string> &arguments);
#endif

// Names as the program holds them (UTF-16), written as hexadecimal units ("0063 dce9"), one
// name a line: comparable as text, lone surrogates included.
std::string unitsOf(const std::vector<std::u16string> &names);
