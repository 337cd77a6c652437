// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/PrintQueue.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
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

struct Submission
{
    int jobId = 0; // 0 when the queue did not take the job
    std::string reason; // why not, in the printing service's words
};

Submission submitPdf(const std::string &queue, const std::string &pdfFile, const std::string &title,
                     const PrintQueue::Options &options)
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
    if (submission.jobId <= 0) {
        const char *reason = cups.lastErrorString();
        submission.reason = reason ? reason : "the printing service gave no reason";
    }
    return submission;
}

// The page is drawn into a spool file in the temporary folder, which goes to the queue whole.
class CupsJob : public PrintQueue::Job
{
public:
    CupsJob(std::unique_ptr<QTemporaryFile> spool, QString queue, PrintQueue::Options options)
        : m_spool(std::move(spool)), m_queue(std::move(queue)), m_options(std::move(options))
    {
    }

    bool finish(QPainter &painter, const QString &title, std::string &reason) override
    {
        // The spool file is removed when the job goes, whether the queue took it or not.
        if (!painter.end() || !PrintQueue::isCompletePdf(m_spool->fileName()))
            return false;
        const Submission job = submitPdf(m_queue.toStdString(),
                                         QFile::encodeName(m_spool->fileName()).toStdString(),
                                         title.toStdString(), m_options);
        reason = job.reason;
        return job.jobId > 0;
    }

private:
    std::unique_ptr<QTemporaryFile> m_spool;
    QString m_queue;
    PrintQueue::Options m_options;
};

} // namespace

std::unique_ptr<PrintQueue::Job> PrintQueue::toQueue(QPrinter &printer, const QString &queue,
                                                     const Options &options)
{
    // The temporary folder, never the current one (a missing folder gives an empty path).
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        return nullptr;
    auto spool = std::make_unique<QTemporaryFile>(
            QDir(folder).filePath(QStringLiteral("clairdeck-print-XXXXXX.pdf")));
    if (!spool->open())
        return nullptr;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(spool->fileName());
    return std::make_unique<CupsJob>(std::move(spool), queue, options);
}
