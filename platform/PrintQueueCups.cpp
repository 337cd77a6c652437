// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PrintQueue.h"

#include <cups/cups.h>
#include <dlfcn.h>

namespace {

// libcups and the libraries it pulls in (TLS, Kerberos, Avahi) are loaded on the first
// printout, not at start-up: most runs never print.
struct CupsLibrary
{
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    std::string loadError;

    CupsLibrary()
    {
        void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char *error = dlerror();
            loadError = error ? error : "libcups.so.2 could not be loaded";
            return;
        }
        addOption = symbol<decltype(addOption)>(library, "cupsAddOption");
        printFile = symbol<decltype(printFile)>(library, "cupsPrintFile2");
        freeOptions = symbol<decltype(freeOptions)>(library, "cupsFreeOptions");
        lastErrorString = symbol<decltype(lastErrorString)>(library, "cupsLastErrorString");
        if (!addOption || !printFile || !freeOptions || !lastErrorString)
            loadError = "libcups.so.2 lacks a function the program prints with";
    }

    template<typename Function>
    static Function symbol(void *library, const char *name)
    {
        return reinterpret_cast<Function>(dlsym(library, name));
    }
};

const CupsLibrary &cupsLibrary()
{
    static const CupsLibrary library;
    return library;
}

} // namespace

PrintQueue::Submission PrintQueue::submitPdf(const std::string &queue, const std::string &pdfFile,
                                             const std::string &title, const Options &options)
{
    Submission submission;
    const CupsLibrary &cups = cupsLibrary();
    if (!cups.loadError.empty()) {
        submission.reason = cups.loadError;
        return submission;
    }
    const std::string printer = queue.substr(0, queue.find('/'));
    int count = 0;
    cups_option_t *cupsOptions = nullptr;
    for (const auto &[name, value] : options)
        count = cups.addOption(name.c_str(), value.c_str(), count, &cupsOptions);
    // Creates the job, sends the document and closes it, and cancels the job when any step
    // fails; a queue that refuses jobs answers the creation with job id 0.
    submission.jobId = cups.printFile(CUPS_HTTP_DEFAULT, printer.c_str(), pdfFile.c_str(),
                                      title.c_str(), count, cupsOptions);
    cups.freeOptions(count, cupsOptions);
    if (!submission.accepted()) {
        const char *reason = cups.lastErrorString();
        submission.reason = reason ? reason : "the printing service gave no reason";
    }
    return submission;
}
