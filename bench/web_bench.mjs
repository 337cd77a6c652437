// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web program against a bare Qt window built the same way, in one run of a private
// headless Chromium: time from loading the page to the first paint (each prints the moment,
// "first-paint-ns", on the page's clock, which starts with the page's loading), the download
// gzipped and Brotli (the site's compressed copies, which the server sends), and the memory
// once painted (the WebAssembly memory and the page's JavaScript heap).
//   node bench/web_bench.mjs SITE [RUNS]

import { statSync } from 'node:fs';
import { join } from 'node:path';

import { Browser, waitFor } from '../tests/web/devtools.mjs';
import { serveFolder } from '../tests/web/server.mjs';

const [folder, runsText = '10'] = process.argv.slice(2);
const runs = Number(runsText);
const page = ['index.html', 'clairdeck.js', 'clairdeck.css', 'manifest.json'];
const subjects = { bare: 'bench_bare_window', program: 'bench_startup' };

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const sizeOf = (files, suffix) => files.reduce((sum, file) => sum + statSync(join(folder, file + suffix)).size, 0);

const server = await serveFolder(folder);
const browser = await Browser.launch();
const figures = { bare: [], program: [] };
try {
    for (let run = 0; run <= runs; ++run) {
        for (const [name, module] of Object.entries(subjects)) {
            const tab = await browser.newPage();
            // Every load downloads and compiles anew, as a first visit does.
            await tab.send('Network.setCacheDisabled', { cacheDisabled: true });
            await tab.navigate(`${server.url}?program=${module}`);
            const line = await waitFor(`${module} painted`,
                () => tab.console.find((text) => /first-paint-ns \d+/.test(text)), 60000, 20);
            const paintMs = Number(/first-paint-ns (\d+)/.exec(line)[1]) / 1e6;
            const wasmBytes = await tab.evaluate('clairdeck.module ? clairdeck.module.HEAPU8.length : 0');
            const { usedSize } = await tab.send('Runtime.getHeapUsage');
            await tab.close();
            // The first run of each warms the machine's caches and is not counted.
            if (run > 0)
                figures[name].push({ paintMs, wasmBytes, jsBytes: usedSize });
        }
    }
} finally {
    await browser.close();
    await server.close();
}

const mib = (bytes) => (bytes / 1048576).toFixed(2);
const row = (name) => {
    const list = figures[name];
    const files = [...page, `${subjects[name]}.js`, `${subjects[name]}.wasm`];
    return {
        paint: median(list.map((f) => f.paintMs)),
        wasm: median(list.map((f) => f.wasmBytes)),
        js: median(list.map((f) => f.jsBytes)),
        gzip: sizeOf(files, '.gz'),
        brotli: sizeOf(files, '.br'),
    };
};
const bare = row('bare');
const program = row('program');
const shipped = [...page, 'Clairdeck.js', 'Clairdeck.wasm'];
const ratio = (a, b) => `${(a / b).toFixed(2)} x`;
console.log(`${runs} loads of each, medians; Chromium headless, cache off`);
console.log('| | bare window | program | ratio |');
console.log('|---|---|---|---|');
console.log(`| page loaded to first paint | ${bare.paint.toFixed(0)} ms | ${program.paint.toFixed(0)} ms | ${ratio(program.paint, bare.paint)} |`);
console.log(`| download, gzipped | ${mib(bare.gzip)} MiB | ${mib(program.gzip)} MiB | ${ratio(program.gzip, bare.gzip)} |`);
console.log(`| download, Brotli | ${mib(bare.brotli)} MiB | ${mib(program.brotli)} MiB | ${ratio(program.brotli, bare.brotli)} |`);
console.log(`| WebAssembly memory | ${mib(bare.wasm)} MiB | ${mib(program.wasm)} MiB | ${ratio(program.wasm, bare.wasm)} |`);
console.log(`| JavaScript heap | ${mib(bare.js)} MiB | ${mib(program.js)} MiB | ${ratio(program.js, bare.js)} |`);
console.log(`The program as shipped (Clairdeck.js and .wasm with the page): ${mib(sizeOf(shipped, '.gz'))} MiB gzipped, ` +
            `${mib(sizeOf(shipped, '.br'))} MiB Brotli, ${mib(sizeOf(shipped, ''))} MiB as it is; ` +
            `Clairdeck.wasm alone ${mib(sizeOf(['Clairdeck.wasm'], '.gz'))} MiB gzipped, ${mib(sizeOf(['Clairdeck.wasm'], '.br'))} MiB Brotli.`);
