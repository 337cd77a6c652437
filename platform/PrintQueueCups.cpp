// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PrintQueue.h"

#include <cups/cups.h>

PrintQueue::Submission PrintQueue::submitPdf(const std::string &queue, const std::string &pdfFile,
                                             const std::string &title, const Options &options)
{
    const std::string printer = queue.substr(0, queue.find('/'));
    int count = 0;
    cups_option_t *cupsOptions = nullptr;
    for (const auto &[name, value] : options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
    // Creates the job, sends the document and closes it, and cancels the job when any step
    // fails; a queue that refuses jobs answers the creation with job id 0.
    Submission submission;
    submission.jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.c_str(), pdfFile.c_str(),
                                      title.c_str(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (!submission.accepted()) {
        const char *reason = cupsLastErrorString();
        submission.reason = reason ? reason : "the printing service gave no reason";
    }
    return submission;
}
