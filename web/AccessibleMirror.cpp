// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's accessible objects for the page (mirror.js), which mirrors them beside the
// canvas as elements a screen reader reads: the canvas itself is only pixels. On the desktop
// the platform's bridge (AT-SPI) reads the same objects.
#include "AccessibleTree.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMetaObject>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>

namespace {

// Tells the page that something a reader sees may have changed; the page reads the tree
// again once the changes have settled.
// clang-format off
EM_JS(void, clairdeck_accessible_changed, (), {
    if (globalThis.clairdeckMirror)
        globalThis.clairdeckMirror.changed(Module);
});
// clang-format on

void onAccessibilityUpdate(QAccessibleEvent *)
{
    clairdeck_accessible_changed();
}

// Qt for WebAssembly has no bridge of its own: without one the widgets announce nothing,
// since Qt holds accessibility off until a tool asks for it. The page is that tool.
void startMirror()
{
    // Once the platform stands, which it does not yet when the application object starts.
    QMetaObject::invokeMethod(
            qApp,
            [] {
                QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
                QPlatformAccessibility *accessibility =
                        integration ? integration->accessibility() : nullptr;
                if (!accessibility) {
                    qWarning("Clairdeck: this platform has no accessibility; the page mirrors "
                             "nothing");
                    return;
                }
                QAccessible::installUpdateHandler(&onAccessibilityUpdate);
                accessibility->setActive(true);
                clairdeck_accessible_changed();
            },
            Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startMirror)

// Plain exports rather than embind's: while a modal box waits (asyncify), embind would take
// every call for one that waits too, and give the page a promise. Texts are UTF-16, as
// QString holds them and as the module's UTF16ToString and stringToUTF16 read and write.

// The shown windows' accessible objects as JSON (AccessibleTree::shownWindows); the text
// lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char16_t *clairdeckAccessibleTree()
{
    static QString text;
    text = QString::fromUtf8(
            QJsonDocument(AccessibleTree::shownWindows()).toJson(QJsonDocument::Compact));
    return reinterpret_cast<const char16_t *>(text.utf16());
}

extern "C" EMSCRIPTEN_KEEPALIVE int clairdeckAccessibleAct(unsigned id, const char16_t *action)
{
    return AccessibleTree::act(QAccessible::Id(id), QString::fromUtf16(action));
}

extern "C" EMSCRIPTEN_KEEPALIVE int clairdeckAccessibleSetValue(unsigned id, const char16_t *text)
{
    return AccessibleTree::setValue(QAccessible::Id(id), QString::fromUtf16(text));
}
