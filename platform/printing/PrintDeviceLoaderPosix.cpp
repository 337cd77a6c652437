// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing/PrintDeviceLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

std::unique_ptr<PrintDevice> loadPrintDevice(const QString &module, QString &error)
{
    // The program's file as the system knows it, never from its command line or the PATH
    // (where Qt would look when /proc is not there).
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (module.isEmpty() && program.isEmpty()) {
        error = QStringLiteral("the program's own folder is unknown (/proc/self/exe)");
        return nullptr;
    }
    const QString file = module.isEmpty()
            ? QFileInfo(program).dir().filePath(QStringLiteral(CLAIRDECK_PRINTING_MODULE_NAME))
            : module;
    // A name without a folder would be looked for in the library path.
    if (!QFileInfo(file).isAbsolute() || !QFileInfo(file).isFile()) {
        error = QStringLiteral("%1 is not there").arg(file);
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
