// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/runtime/Launcher.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/Services.h"
#include "support/TestClock.h"

// Records what would have been started, so that a test can check the command line; no
// program opens on the desktop.
class RecordingLauncher final : public Launcher
{
public:
    Launch lastLaunch() const { return m_lastLaunch; }

protected:
    void start(const Launch &launch) override { m_lastLaunch = launch; }

private:
    Launch m_lastLaunch;
};

// The services a test hands to the program. The printer is the real one: tests send its
// pages to a PDF file, or to the private printing service some of them start. The suites do
// not lie beside the program, so they name the build's printing library.
struct TestServices
{
    TestClock clock;
    RegionalSettings regional;
    RecordingLauncher launcher;
    Printer printer{ QStringLiteral(CLAIRDECK_PRINTING_MODULE) };

    Services services() { return { clock, regional, launcher, printer }; }
};
