// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the site's own files in the browser once the page has loaded, so that the page starts
// again without the network. The installed site's copy names its build's version and files
// (web/FinishSite.cmake): a new build is a new worker with a cache of its own, which replaces
// the old one as soon as it holds every file.
'use strict';

const version = '@SITE_VERSION@';
const files = [@SITE_FILES@];
const cacheName = `clairdeck-${version}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(files))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith('clairdeck-') && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The site's files from the cache (the benchmarks' query strings aside), the rest from the
// network as if there were no worker.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(request)));
});
