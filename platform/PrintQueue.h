// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

// Hands a finished PDF document to a queue of the system's printing service and says whether
// the queue took it.
namespace PrintQueue {

struct Submission
{
    int jobId = 0; // 0 when the queue did not take the job
    std::string reason; // why not, in the printing service's words
    bool accepted() const { return jobId > 0; }
};

using Options = std::vector<std::pair<std::string, std::string>>;

// `queue` is the printer's name; an instance ("name/instance") prints on its printer.
Submission submitPdf(const std::string &queue, const std::string &pdfFile, const std::string &title,
                     const Options &options);

} // namespace PrintQueue
