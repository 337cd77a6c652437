// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDeviceLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

// Beside the program in the build tree; in the installation, the library folder relative to
// the program's, so that an installation unpacked under another prefix still finds it.
QStringList installedModules()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return { programFolder.filePath(QStringLiteral(CLAIRDECK_PRINTING_MODULE_NAME)),
             programFolder.filePath(QStringLiteral(CLAIRDECK_PRINTING_MODULE_FROM_PROGRAM)) };
}

} // namespace

std::unique_ptr<PrintDevice> loadPrintDevice(const QString &module, QString &error)
{
    const QStringList candidates = module.isEmpty() ? installedModules() : QStringList{ module };
    QString file;
    for (const QString &candidate : candidates) {
        // A name without a folder would be looked for in the library path.
        if (QFileInfo(candidate).isAbsolute() && QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    }
    if (file.isEmpty()) {
        error = QStringLiteral("the printing library is not there: %1")
                        .arg(candidates.join(QStringLiteral(", ")));
        return nullptr;
    }
    QLibrary library(file);
    if (!library.load()) {
        error = library.errorString();
        return nullptr;
    }
    const auto factory =
            reinterpret_cast<PrintDeviceFactory>(library.resolve(kPrintDeviceFactoryName));
    if (!factory) {
        error = library.errorString();
        return nullptr;
    }
    // The library stays loaded for the rest of the run: QLibrary unloads only when told to.
    std::unique_ptr<PrintDevice> device(factory());
    if (!device)
        error = QStringLiteral("%1 made no print device").arg(file);
    return device;
}
