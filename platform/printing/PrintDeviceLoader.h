// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/printing/PrintDevice.h"

#include <QString>
#include <memory>

// The printer's device. On Linux it is loaded from the printing library: the file `module`, or,
// when that is empty, the one beside the running program (the build tree and the installation
// both put it there); never from the current folder or a path of the environment, which would
// let the folder a player starts in choose the code that runs. Null, with the reason in
// `error`, when it cannot be loaded. On Windows it is linked in and `module` is not used.
std::unique_ptr<PrintDevice> loadPrintDevice(const QString &module, QString &error);
