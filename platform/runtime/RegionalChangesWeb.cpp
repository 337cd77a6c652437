// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/runtime/RegionalChanges.h"

#include "platform/runtime/RegionalSettings.h"

#include <emscripten.h>

// Qt reads the browser's language once; the browser announces a change to the page with the
// "languagechange" event, on which the formats are read again.
struct RegionalChanges::Listener
{
    explicit Listener(RegionalSettings &regional) : regional(regional) { }

    RegionalSettings &regional;
    int handle = -1;
};

extern "C" EMSCRIPTEN_KEEPALIVE void clairdeck_language_changed(void *regional)
{
    static_cast<RegionalSettings *>(regional)->reload();
}

// clang-format off
EM_JS(int, clairdeck_listen_for_language, (void *regional), {
    const handlers = Module.clairdeckLanguageHandlers || (Module.clairdeckLanguageHandlers = []);
    const handler = () => _clairdeck_language_changed(regional);
    window.addEventListener("languagechange", handler);
    handlers.push(handler);
    return handlers.length - 1;
});
// clang-format on

// clang-format off
EM_JS(void, clairdeck_stop_listening_for_language, (int handle), {
    window.removeEventListener("languagechange", Module.clairdeckLanguageHandlers[handle]);
    Module.clairdeckLanguageHandlers[handle] = null;
});
// clang-format on

RegionalChanges::RegionalChanges(RegionalSettings &regional)
    : m_listener(std::make_unique<Listener>(regional))
{
    m_listener->handle = clairdeck_listen_for_language(&regional);
}

RegionalChanges::~RegionalChanges()
{
    clairdeck_stop_listening_for_language(m_listener->handle);
}
