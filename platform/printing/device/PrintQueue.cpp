// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/device/PrintQueue.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace {

class PdfFileJob : public PrintQueue::Job
{
public:
    explicit PdfFileJob(QString fileName) : m_fileName(std::move(fileName)) { }

    bool finish(QPainter &painter, const QString &, std::string &) override
    {
        return painter.end() && PrintQueue::isCompletePdf(m_fileName);
    }

private:
    QString m_fileName;
};

} // namespace

std::unique_ptr<PrintQueue::Job> PrintQueue::toPdfFile(QPrinter &printer, const QString &fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    return std::make_unique<PdfFileJob>(fileName);
}

// The PDF writer reports no write error: a page cut short (a full temporary folder) would still
// end well and print blank. A whole file ends with the end-of-file marker.
bool PrintQueue::isCompletePdf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    constexpr qint64 kTail = 64;
    if (!file.seek(qMax<qint64>(0, file.size() - kTail)))
        return false;
    const QByteArray tail = file.read(kTail);
    return tail.size() == qMin(kTail, file.size()) && tail.trimmed().endsWith("%%EOF");
}
