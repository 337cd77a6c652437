// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A private static web server for one test run: the web site's folder on 127.0.0.1, on a port
// the system chooses, with the MIME types a browser needs (application/wasm above all), and
// a file's compressed copy (FILE.br, FILE.gz) where the site holds one and the browser takes
// it, as scripts/web.sh sends them.

import { createServer } from 'node:http';
import { access, readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.txt': 'text/plain; charset=windows-1252',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ttf': 'font/ttf',
    '.otf': 'font/otf',
    '.woff2': 'font/woff2',
};

// The encodings an Accept-Encoding header takes (those not refused with q=0).
function acceptedEncodings(header = '') {
    return new Set(header.split(',').map((part) => part.trim().split(';'))
        .filter(([, ...parameters]) => !parameters.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p)))
        .map(([name]) => name.trim().toLowerCase()));
}
const copies = [['br', '.br'], ['gzip', '.gz']];

export async function serveFolder(folder) {
    const requests = [];
    // Paths asked for that the folder does not hold.
    const misses = [];
    // What each answer was sent as: { path, encoding } (encoding null when as it is).
    const sent = [];
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        requests.push(path);
        const root = served.folder;
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        try {
            if (!file.startsWith(normalize(root) + sep) || !(await stat(file)).isFile())
                throw new Error('not a file of the site');
            const accepted = acceptedEncodings(request.headers['accept-encoding']);
            let varies = false;
            let chosen = null;
            for (const [encoding, suffix] of copies) {
                const held = await access(file + suffix).then(() => true, () => false);
                varies ||= held;
                if (held && chosen === null && accepted.has(encoding))
                    chosen = [encoding, suffix];
            }
            const body = await readFile(chosen ? file + chosen[1] : file);
            sent.push({ path, encoding: chosen ? chosen[0] : null });
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
                ...(chosen ? { 'Content-Encoding': chosen[0] } : {}),
                ...(varies ? { Vary: 'Accept-Encoding' } : {}),
                'X-Content-Type-Options': 'nosniff',
                'Cache-Control': 'no-cache',
            });
            response.end(body);
        } catch {
            misses.push(path);
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
        }
    });
    // Another folder may take the site's place at the same address (a new build).
    const served = { folder };
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        origin: `http://127.0.0.1:${port}`,
        requests,
        misses,
        sent,
        serve: (other) => { served.folder = other; },
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}
