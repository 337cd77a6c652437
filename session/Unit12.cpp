#include "session/Unit12.h"

#include "platform/FileOps.h"

TForm12 *Form12 = nullptr;

TForm12::TForm12()
    : TForm(QStringLiteral("Save session..."), BorderStyle::Dialog, QSize(230, 109))
{
}

void CopyLogFile(const QString &source, const QString &destination)
{
    CopyFileThroughMemory(source, destination);
}
