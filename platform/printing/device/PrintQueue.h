// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;

// Where a printed page goes once it is drawn: a PDF file, or a queue of the system's printing
// service (on Linux the page is drawn into a PDF file that goes to CUPS; on Windows it is
// drawn through Qt's Windows print engine into the spooler).
namespace PrintQueue {

using Options = std::vector<std::pair<std::string, std::string>>;

class Job
{
public:
    virtual ~Job() = default;
    // Ends the page's painter and hands the page on. False, with the reason when there is
    // one, when the page was not produced whole or the queue did not take it: then nothing
    // was printed.
    virtual bool finish(QPainter &painter, const QString &title, std::string &reason) = 0;
};

// Sets `printer` up to draw the page into `fileName`.
std::unique_ptr<Job> toPdfFile(QPrinter &printer, const QString &fileName);

// Sets `printer` up to draw a page for the printer named `queue` (an instance,
// "name/instance", prints on its printer); null when no page can be started for it.
std::unique_ptr<Job> toQueue(QPrinter &printer, const QString &queue, const Options &options);

// Whether a PDF file was written to its end.
bool isCompletePdf(const QString &fileName);

} // namespace PrintQueue
