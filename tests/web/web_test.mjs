// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web build in a private headless Chromium, driven through the DevTools protocol with real
// pointer and key events, served by a private web server on a free port.
//
//   node web_test.mjs TEST SITE SCREENS [LINUX_REPORT]
//
// SITE is the folder a web server publishes (the build's site, see build_program.sh).
//
// Exits 77 (skipped) when Chromium is not installed. Screenshots of each step go to SCREENS.

import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser, sleep, waitFor } from './devtools.mjs';
import { serveFolder } from './server.mjs';
import { tests } from './web_cases.mjs';

const [testName, site, screens, linuxReport] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));

if (!tests[testName]) {
    console.error(`usage: web_test.mjs ${Object.keys(tests).join('|')} SITE SCREENS [LINUX_REPORT]`);
    process.exit(2);
}
const chromium = process.env.CLAIRDECK_CHROMIUM || '/usr/bin/chromium';
if (!existsSync(chromium)) {
    console.log(`SKIP: no Chromium at ${chromium}`);
    process.exit(77);
}
if (!existsSync(join(site, 'index.html')) || !existsSync(join(site, 'Clairdeck.wasm'))) {
    console.error(`FAIL: no web site in ${site}`);
    process.exit(1);
}

rmSync(screens, { recursive: true, force: true });
mkdirSync(screens, { recursive: true });
const work = mkdtempSync(join(tmpdir(), 'clairdeck-web-'));
const server = await serveFolder(site);
// The visitor's language, which the page reads (navigator.language) besides Intl's own.
const browser = await Browser.launch({ extraArguments: ['--lang=de-DE', '--accept-lang=de-DE'] });
// Killed (CTest's timeout), the test takes its browser with it.
for (const signal of ['SIGTERM', 'SIGINT']) {
    process.on(signal, () => {
        console.error(`FAIL: stopped by ${signal} (a time limit) during ${testName}`);
        browser.child.kill('SIGKILL');
        rmSync(work, { recursive: true, force: true });
        process.exit(1);
    });
}
let step = 0;
const pages = [];

const context = {
    here, site, work, server, browser, linuxReport, screens,
    // A screenshot of the page for people to look at: SCREENS/NN-name.png.
    async shot(page, name) {
        step += 1;
        await page.screenshot(join(screens, `${String(step).padStart(2, '0')}-${name}.png`));
    },
    track(page) {
        pages.push(page);
        return page;
    },
    fixture: (name) => join(here, 'sessions', name),
    sleep, waitFor,
    files: { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, utimesSync, writeFileSync },
    run: (command, args, options = {}) => execFileSync(command, args, { encoding: 'buffer', ...options }),
};

let failed = null;
try {
    await tests[testName](context);
} catch (error) {
    failed = error;
}
if (failed) {
    for (const page of pages) {
        try {
            // A tab that no longer answers (gone, or held by a dialog) gives no picture.
            await Promise.race([context.shot(page, 'failure'), sleep(5000)]);
        } catch {
            // The tab may be gone.
        }
        if (page.console.length > 0)
            console.error(`The page's console:\n  ${page.console.join('\n  ')}`);
        if (page.exceptions.length > 0)
            console.error(`Uncaught in the page:\n  ${page.exceptions.join('\n  ')}`);
    }
}
// Nothing leaves the browser: every request of every tab goes to the page's own server.
const foreign = pages.flatMap((page) => page.requests)
    .filter((url) => !url.startsWith(`${server.origin}/`) && !/^(blob|data|about):/.test(url));
await browser.close();
await server.close();
rmSync(work, { recursive: true, force: true });
// process.exit() could cut off what is still on its way to a pipe.
if (failed) {
    console.error(`FAIL: ${failed.stack ?? failed}`);
    process.exitCode = 1;
} else if (foreign.length > 0) {
    console.error(`FAIL: requests the page should not make: ${foreign.join(', ')}`);
    process.exitCode = 1;
} else {
    console.log(`PASS: ${testName}; screenshots in ${screens}`);
}
