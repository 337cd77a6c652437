// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/RegionalChanges.h"

#include "platform/runtime/RegionalSettings.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

// Qt raises no event of its own for a change of the regional settings, so the message is
// taken as the system sends it to every top-level window.
struct RegionalChanges::Listener final : QAbstractNativeEventFilter
{
    explicit Listener(RegionalSettings &regional) : regional(regional) { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0
            && lstrcmpiW(reinterpret_cast<LPCWSTR>(msg->lParam), L"intl") == 0)
            regional.reload();
        return false; // Qt and the other windows see it too
    }

    RegionalSettings &regional;
};

RegionalChanges::RegionalChanges(RegionalSettings &regional)
    : m_listener(std::make_unique<Listener>(regional))
{
    QCoreApplication::instance()->installNativeEventFilter(m_listener.get());
}

RegionalChanges::~RegionalChanges()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_listener.get());
}
