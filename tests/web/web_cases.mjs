// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests, each a function of the runner's context (web_test.mjs).

import { createHash, randomBytes } from 'node:crypto';
import { join, relative } from 'node:path';

import { sleep } from './devtools.mjs';
import { Player, dealAt, gameCaption, startCaption } from './play_in_page.mjs';
import { screenReader } from './screen_reader.mjs';

// The instant every clock reading gives, read as universal time, as tests/e2e stop it.
export const frozenAt = '2026-12-15T14:03:27Z';
const frozenMs = Date.parse(frozenAt);

// The page's clock stopped at `ms` before any of its scripts runs: Date.now() and new Date()
// give that instant. The monotonic clock (performance.now()) runs on, as the timers need.
function frozenClockScript(ms) {
    return `(() => {
        const RealDate = Date;
        class FrozenDate extends RealDate {
            constructor(...parts) { if (parts.length === 0) super(${ms}); else super(...parts); }
            static now() { return ${ms}; }
        }
        globalThis.Date = FrozenDate;
    })();`;
}

// A tab on the program's page, with its locale, time zone and, if asked, a stopped clock;
// returns once the program runs and the panel knows its folder.
// `before` is a script evaluated before the page's own.
export async function openProgram(context, { clock = frozenMs, locale = 'de-DE', timeZone = 'UTC', before = null } = {}) {
    const page = context.track(await context.browser.newPage());
    if (clock !== null)
        await page.send('Page.addScriptToEvaluateOnNewDocument', { source: frozenClockScript(clock) });
    if (before !== null)
        await page.send('Page.addScriptToEvaluateOnNewDocument', { source: before });
    await page.send('Emulation.setLocaleOverride', { locale });
    await page.send('Emulation.setTimezoneOverride', { timezoneId: timeZone });
    await page.navigate(context.server.url);
    await waitForProgram(context, page);
    return page;
}

// Until the program has started and knows whether this tab holds the folder.
export async function waitForProgram(context, page) {
    await context.waitFor('the program to start',
        () => page.evaluate('window.clairdeck !== undefined && clairdeck.folder !== null && clairdeck.state !== "starting"'), 60000);
}

// The centre of a page element, for a real click on it.
export async function centreOf(page, selector) {
    const centre = await page.evaluate(`(() => {
        const element = document.querySelector(${JSON.stringify(selector)});
        if (!element) return null;
        const box = element.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    if (!centre)
        throw new Error(`no ${selector} in the page`);
    return centre;
}

export async function clickElement(page, selector) {
    const { x, y } = await centreOf(page, selector);
    await page.click(x, y);
}

// A button of the panel by its text, in the row of the session `session` or among the actions.
async function clickPanelButton(page, text, session = null) {
    const selector = session === null
        ? `#panel button, #panel label.button`
        : '#session-list li';
    const centre = await page.evaluate(`(() => {
        const rows = [...document.querySelectorAll(${JSON.stringify(selector)})];
        const row = ${session === null ? 'document' : `rows.find((li) => li.querySelector('.session-name').textContent === ${JSON.stringify(session)})`};
        if (!row) return null;
        const button = [...row.querySelectorAll('button, label.button')].find((b) => b.textContent === ${JSON.stringify(text)});
        if (!button) return null;
        const box = button.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    if (!centre)
        throw new Error(`no button "${text}"${session === null ? '' : ` for ${session}`} in the panel`);
    await page.click(centre.x, centre.y);
}

async function clickRecordButton(page, text) {
    const centre = await page.evaluate(`(() => {
        const button = [...document.querySelectorAll('#record-actions button')].find((b) => b.textContent === ${JSON.stringify(text)});
        if (!button) return null;
        const box = button.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    if (!centre)
        throw new Error(`no button "${text}" for the record of play in the panel`);
    await page.click(centre.x, centre.y);
}

// The names the panel lists, as it shows them.
export function listedSessions(page) {
    return page.evaluate(`[...document.querySelectorAll('#session-list .session-name')].map((e) => e.textContent)`);
}

export function panelStatus(page) {
    return page.evaluate(`document.getElementById('panel-status').textContent`);
}

// A file of the program's folder, as the page's file system holds it; null when there is none.
export async function storedFile(page, name) {
    const bytes = await page.evaluate(`(() => {
        const path = clairdeck.folder + '/' + ${JSON.stringify(name)};
        const FS = clairdeck.module.FS;
        if (!FS.analyzePath(path).exists)
            return null;
        try {
            return [...FS.readFile(path)];
        } catch (error) {
            return { unreadable: 'errno ' + error.errno + ', mode ' + FS.stat(path).mode.toString(8) };
        }
    })()`);
    if (bytes !== null && bytes.unreadable)
        throw new Error(`${name} is in the folder but cannot be read (${bytes.unreadable})`);
    return bytes === null ? null : Buffer.from(bytes);
}

// What IndexedDB itself holds for a file of the folder (not the page's copy in memory): the
// file system's database, opened afresh, read in its own transaction.
export async function durableFile(page, name) {
    const bytes = await page.evaluate(`new Promise((resolve, reject) => {
        const folder = clairdeck.folder;
        const open = indexedDB.open(folder);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const db = open.result;
            const request = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA')
                .get(folder + '/' + ${JSON.stringify(name)});
            request.onerror = () => reject(request.error);
            request.onsuccess = () => {
                db.close();
                const entry = request.result;
                resolve(entry && entry.contents ? [...new Uint8Array(entry.contents)] : null);
            };
        };
    })`);
    return bytes === null ? null : Buffer.from(bytes);
}

// Every file the folder's storage holds, read afresh from IndexedDB, as "name: size bytes,
// hash" (FNV-1a of the bytes), sorted: what a test compares before and after, and prints.
export async function durableFolder(page) {
    return page.evaluate(`new Promise((resolve, reject) => {
        const folder = clairdeck.folder;
        const open = indexedDB.open(folder);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const db = open.result;
            const found = [];
            const request = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
            request.onerror = () => reject(request.error);
            request.onsuccess = () => {
                const cursor = request.result;
                if (!cursor) {
                    db.close();
                    resolve(found.sort());
                    return;
                }
                const key = String(cursor.primaryKey);
                if (key.startsWith(folder + '/') && cursor.value.contents) {
                    const bytes = new Uint8Array(cursor.value.contents);
                    let hash = 0x811c9dc5;
                    for (const byte of bytes)
                        hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
                    found.push(key.slice(folder.length + 1) + ': ' + bytes.length + ' bytes, ' + hash.toString(16));
                }
                cursor.continue();
            };
        };
    })`);
}

function sameFolder(what, actual, expected) {
    if (actual.join('\n') !== expected.join('\n'))
        throw new Error(`${what}: IndexedDB holds\n  ${actual.join('\n  ')}\nnot\n  ${expected.join('\n  ')}`);
}

// Copies of the desktop sessions of tests/web/sessions with their file times, which git does
// not keep, and returns their paths.
function desktopSessions(context) {
    const folder = join(context.work, 'desktop');
    context.files.mkdirSync(folder, { recursive: true });
    const times = { 'Linux lab.txt': '2026-12-15T14:05:00Z', 'Win lab.txt': '2026-12-16T15:31:00Z' };
    return Object.entries(times).map(([name, time]) => {
        const path = join(folder, name);
        context.files.copyFileSync(context.fixture(name), path);
        const when = new Date(Date.parse(time));
        context.files.utimesSync(path, when, when);
        return path;
    });
}

async function bringIn(context, page, paths) {
    await page.chooseFiles('#import-input', paths);
    await context.waitFor('the sessions brought in', async () => /^Brought in/.test(await panelStatus(page)));
}

function sameBytes(what, actual, expected) {
    if (actual === null)
        throw new Error(`${what}: there is none`);
    if (actual.equals(expected))
        return;
    // The first line that differs, as bytes read as Latin-1 (every byte a character).
    const found = actual.toString('latin1').split('\n');
    const wanted = expected.toString('latin1').split('\n');
    const line = wanted.findIndex((text, i) => text !== found[i]);
    const at = line < 0 ? wanted.length : line;
    throw new Error(`${what} differs at line ${at + 1} (${actual.length} bytes, ${expected.length} expected):\n` +
                    `  expected ${JSON.stringify(wanted[at] ?? '(end)')}\n  found    ${JSON.stringify(found[at] ?? '(end)')}`);
}

// The record of play that holds these lines (their texts, without the hashes), each chained to
// the one before it (docs/file-formats.md).
function chainedRecord(texts) {
    let previous = '0'.repeat(64);
    let bytes = '';
    for (const text of ['clairdeck-record\t1', ...texts]) {
        previous = createHash('sha256').update(`${previous}\t${text}`, 'utf8').digest('hex');
        bytes += `${text}\t${previous}\r\n`;
    }
    return Buffer.from(bytes, 'utf8');
}

// The symbol codes of a spread's cards, or of its guesses with the first `right` right.
function symbolDigits(cards, right = 5) {
    return cards.map((dealt, i) => (i < right ? dealt : (dealt + 1) % 5)).join('');
}

// The milliseconds after midnight at the stopped clock: the seed of every deal.
const seedMs = ((14 * 60 + 3) * 60 + 27) * 1000;
const player = 'Anna';

// From the start screen to a game with the player's name entered.
async function startGame(context, page, play) {
    await play.waitForWindow(startCaption, 60000);
    await context.shot(page, 'start-screen');
    await play.pressTestAndTrain(() => context.shot(page, 'test-and-train-lit'));
    await play.waitForWindow(gameCaption);
    await play.waitForWindow('Name');
    await play.waitUntilGone(startCaption);
    await context.shot(page, 'name-window');
    await play.clickNameBox();
    await page.type(player);
    await page.key('Enter');
    await play.waitUntilGone('Name');
    await play.noMessageBox();
    await play.waitForWindow(gameCaption);
}

async function expectMessage(context, page, play, text, shotName) {
    const box = await play.waitForMessageBox();
    if (box.text !== text || box.title !== 'Clairdeck')
        throw new Error(`the box says ${JSON.stringify(box.text)} (caption ${JSON.stringify(box.title)}), not ${JSON.stringify(text)}`);
    await context.shot(page, shotName);
    await play.answerMessageBox();
}

// A full storage for the page's site. Chromium's quota override (DevTools) is tried first; where
// this Chromium does not hold IndexedDB to it, every write to IndexedDB is refused as a full
// storage refuses it (QuotaExceededError), which is what the file system sees either way.
// Returns how the storage was filled.
async function fillStorage(page, origin) {
    await page.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    const outcome = await page.evaluate(`new Promise((resolve) => {
        const open = indexedDB.open('clairdeck-quota-probe', 1);
        open.onupgradeneeded = () => open.result.createObjectStore('probe');
        open.onerror = () => resolve('refused');
        open.onsuccess = () => {
            const transaction = open.result.transaction(['probe'], 'readwrite');
            transaction.objectStore('probe').put(new Uint8Array(1 << 20), 'probe');
            transaction.oncomplete = () => resolve('stored');
            transaction.onabort = () => resolve('refused');
        };
    })`);
    if (outcome === 'refused')
        return 'quota';
    await page.evaluate(`(() => {
        const put = IDBObjectStore.prototype.put;
        window.clairdeckStorageFull = true;
        IDBObjectStore.prototype.put = function (...args) {
            if (window.clairdeckStorageFull)
                throw new DOMException('The storage is full.', 'QuotaExceededError');
            return put.apply(this, args);
        };
    })()`);
    return 'refused writes';
}

async function emptyStorage(page, origin) {
    await page.send('Storage.overrideQuotaForOrigin', { origin });
    await page.evaluate('window.clairdeckStorageFull = false');
}

// What the program does when it writes a file of its folder (a saved session, the record of
// play): the file in the folder, then kept (StorageWeb.cpp). "stored", or why it was not.
async function writeAsTheProgram(page, name, bytes) {
    return page.evaluate(`(() => {
        const FS = clairdeck.module.FS;
        const path = clairdeck.folder + '/' + ${JSON.stringify(name)};
        FS.writeFile(path, new Uint8Array(${JSON.stringify([...bytes])}));
        return clairdeck.module.clairdeckStorage.keep([path]).then(() => 'stored', (error) => 'refused: ' + error.message);
    })()`);
}

// A record of play as docs/file-formats.md has it: a header and one spread, hash-chained.
function recordOfPlay() {
    const lines = [['clairdeck-record', '1'],
                   ['spread', '2026-12-15T14:03:30.000Z', '2026-12-15T14:03:27.000Z', '1', 'Anna', '03142', '03211', '40']];
    let previous = '0'.repeat(64);
    let text = '';
    for (const fields of lines) {
        const body = fields.join('\t');
        previous = createHash('sha256').update(`${previous}\t${body}`, 'utf8').digest('hex');
        text += `${body}\t${previous}\r\n`;
    }
    return Buffer.from(text, 'utf8');
}

// What the panel offers: its buttons by row, whether it brings in, and its note on who holds
// the folder.
function panelOffers(page) {
    return page.evaluate(`({
        rows: [...document.querySelectorAll('#session-list li')].map((li) =>
            [li.querySelector('.session-name').textContent, ...[...li.querySelectorAll('button')].map((b) => b.textContent)].join(' ')),
        record: document.getElementById('record').hidden ? null
            : [...document.querySelectorAll('#record-actions button')].map((b) => b.textContent).join(' '),
        bringsIn: !document.querySelector('label[for="import-input"]').hidden && !document.getElementById('import-input').disabled,
        note: document.getElementById('panel-holder').hidden ? null : document.getElementById('panel-holder').textContent,
    })`);
}

// A session played (one spread, all guessed) and saved under `name`, back at the start screen.
async function playAndSave(context, page, play, name) {
    await startGame(context, page, play);
    await play.guessSpread([0, 0, 0, 0, 0], 5);
    await play.reveal();
    await context.sleep(500);
    await play.noMessageBox();
    await play.exitGame();
    await play.waitForWindow('Save session?');
    await play.clickYes();
    await play.waitForWindow('Save session...');
    await play.waitUntilGone('Save session?');
    await play.clickSessionNameBox();
    await page.type(name);
    await play.clickSave();
    await play.waitUntilGone('Save session...');
    await play.waitForWindow(startCaption);
    await play.noMessageBox();
}

async function expectRefused(context, page, shotName) {
    const refused = new Player(page);
    const box = await refused.waitForMessageBox();
    if (box.text !== 'Clairdeck is already running in this folder.' || box.title !== 'Clairdeck')
        throw new Error(`the second tab says ${JSON.stringify(box.text)} (caption ${JSON.stringify(box.title)})`);
    await context.shot(page, shotName);
    await refused.answerMessageBox();
    await context.waitFor('the refused tab to stop', () => page.evaluate('clairdeck.ended && clairdeck.state === "refused"'));
}

// What a tab that does not hold the folder may still try: its panel's "Bring in", Emscripten's
// reconcile of its whole copy (which once removed what other tabs had saved), and a write of
// its own that would put back its stale copy of `name` (take it out, where it has none).
async function staleWrites(page, file, name) {
    try {
        await page.chooseFiles('#import-input', [file]);
    } catch {
        // A disabled input may refuse the files outright.
    }
    return page.evaluate(`(() => {
        const FS = clairdeck.module.FS;
        const folder = clairdeck.folder;
        FS.writeFile(folder + '/stale.txt', '1 Score: 0 %\\r\\n');
        return new Promise((resolve) => FS.syncfs(false, (error) => resolve(String(error ?? 'synced'))))
            .then((synced) => clairdeck.module.clairdeckStorage.keep([folder + '/stale.txt', folder + '/' + ${JSON.stringify(name)}])
                .then(() => synced + '; stored', (error) => synced + '; refused: ' + error.message));
    })()`);
}

const noWebLocks = 'delete Navigator.prototype.locks;';

// A phone's screen, in CSS pixels, held as the phone holds it; with `android` the page is told
// it runs on Android, where Qt takes text through a hidden field of its own.
async function holdPhone(page, width, height, { android = true } = {}) {
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    if (android) {
        await page.send('Emulation.setUserAgentOverride', {
            userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36',
            platform: 'Linux armv8l',
        });
    }
}

async function showAtSize(context, page, width, height) {
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    await context.sleep(500);
}

// Every shown window stands whole inside the canvas and inside the page's viewport, where a
// finger reaches all of it; returns the scale it is shown at.
async function windowsFitThePage(play, what) {
    const { canvas, viewport, scale } = await play.page.evaluate(`(() => {
        const box = Element.prototype.getBoundingClientRect.call(document.getElementById('qtcanvas'));
        return { canvas: { left: box.left, top: box.top, right: box.right, bottom: box.bottom },
                 viewport: { right: document.documentElement.clientWidth, bottom: document.documentElement.clientHeight },
                 scale: clairdeck.screen.scale() };
    })()`);
    const windows = await play.windows();
    if (windows.length === 0)
        throw new Error(`${what}: no window is shown`);
    for (const window of windows) {
        const [x, y, width, height] = window.frame;
        const topLeft = await play.page.evaluate(`clairdeck.screen.toPage(${x}, ${y})`);
        const bottomRight = await play.page.evaluate(`clairdeck.screen.toPage(${x + width}, ${y + height})`);
        const slack = 0.5;
        if (topLeft.x < canvas.left - slack || topLeft.y < canvas.top - slack ||
            bottomRight.x > Math.min(canvas.right, viewport.right) + slack ||
            bottomRight.y > Math.min(canvas.bottom, viewport.bottom) + slack)
            throw new Error(`${what}: "${window.title}" stands at ${JSON.stringify([topLeft, bottomRight])}, ` +
                            `outside the canvas ${JSON.stringify(canvas)} or the viewport ${JSON.stringify(viewport)}`);
    }
    return scale;
}

// The session's log as the page's file system holds it, read as text.
async function logText(page) {
    return (await storedFile(page, 'mid.cdk'))?.toString('latin1') ?? '';
}

// What the name window's edit box holds.
async function nameBoxText(play) {
    return (await play.findWindow('Name'))?.texts?.nameEdit;
}

async function pressKey(page, key, code, keyCode, modifiers = 0, extra = {}) {
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code, windowsVirtualKeyCode: keyCode, modifiers, ...extra });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, modifiers });
    await sleep(40);
}

// Each way text reaches the page, and the name it should give.
const waysOfTyping = [
    ['keys one at a time', 'Anna', (page) => page.type('Anna')],
    ['a whole word, as a phone keyboard sends it', 'Anna', (page) => page.send('Input.insertText', { text: 'Anna' })],
    ['a growing composition, then committed', 'Bob', async (page, play, context) => {
        for (const text of ['B', 'Bo', 'Bob']) {
            await page.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
            await sleep(60);
        }
        // Composed text is shown, not yet taken.
        if ((await nameBoxText(play)) !== '')
            throw new Error(`the box took a composition not yet committed: ${JSON.stringify(await nameBoxText(play))}`);
        await context.shot(page, 'composing');
        await page.send('Input.insertText', { text: 'Bob' });
    }],
    ['a word with a dead key (¨ then e)', 'Zoë', async (page) => {
        await page.type('Zo');
        await pressKey(page, 'Dead', 'BracketLeft', 219, 8);
        await pressKey(page, 'ë', 'KeyE', 69, 0, { text: 'ë', unmodifiedText: 'ë' });
    }],
    ['a composition in another script', '김민', async (page) => {
        for (const text of ['ㄱ', '기', '김', '김ㅁ', '김미', '김민']) {
            await page.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
            await sleep(40);
        }
        await page.send('Input.insertText', { text: '김민' });
    }],
    ['a pasted name', 'Anna Berg', async (page) => {
        await page.evaluate(`navigator.clipboard.writeText('Anna Berg')`);
        await pressKey(page, 'v', 'KeyV', 86, 2, { commands: ['paste'] });
    }],
];

// Every file under `folder`, by its path there, sorted.
function filesUnder(context, folder) {
    return context.files.readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter((entry) => !entry.isDirectory())
        .map((entry) => relative(folder, join(entry.path ?? entry.parentPath, entry.name)))
        .sort();
}

// What the site publishes: the page, the program, the chance report's module and the two
// text files the page opens, the web app manifest with its icons, the offline worker; beside
// each but the pictures its gzip and Brotli copies; nothing of the build.
const siteOriginals = [
    'index.html', 'clairdeck.js', 'clairdeck.css', 'mirror.js',
    'Clairdeck.js', 'Clairdeck.wasm', 'clairdeck-report.js', 'clairdeck-report.wasm',
    'QuickHelp.txt', 'CreditCards.txt',
    'manifest.json', 'clairdeck-128.png', 'clairdeck-256.png', 'clairdeck.svg', 'service-worker.js',
];
const siteFiles = siteOriginals.flatMap((file) => (/\.png$/.test(file) ? [file] : [file, `${file}.gz`, `${file}.br`]));

// What the offline worker of `site` names: its version and the files it keeps.
function workerOf(context, site) {
    const text = context.files.readFileSync(join(site, 'service-worker.js'), 'utf8');
    const version = /^const version = '([0-9a-f]+)';$/m.exec(text)?.[1];
    const files = /^const files = \[(.*)\];$/m.exec(text)?.[1].split(',').map((name) => name.trim().replace(/^'|'$/g, ''));
    if (!version || !files)
        throw new Error(`service-worker.js names no version or no files:\n${text}`);
    return { version, files };
}

// The files the page's offline worker has kept, by their paths.
function keptFiles(page) {
    return page.evaluate(`(async () => {
        const kept = [];
        for (const name of await caches.keys())
            for (const request of await (await caches.open(name)).keys())
                kept.push(name + ' ' + new URL(request.url).pathname);
        return kept.sort();
    })()`);
}

// Waits until the page's offline worker is active and holds the page.
async function waitForWorker(context, page) {
    await context.waitFor('the offline worker to hold the page', () => page.evaluate(
        `navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)`), 60000);
}

// A free port on 127.0.0.1 (for a server the test starts itself).
async function freePort() {
    const { createServer } = await import('node:net');
    const probe = createServer();
    await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
    const { port } = probe.address();
    await new Promise((resolve) => probe.close(resolve));
    return port;
}

export const tests = {
    // The site holds the files the page needs and nothing else (no CMakeCache.txt, logs,
    // objects or libraries), a visit finds every file it asks for there, the compressed copies
    // are the files' own bytes, and the offline worker's version is the hash of what it keeps.
    async site(context) {
        const listed = filesUnder(context, context.site);
        const expected = [...siteFiles].sort();
        const extra = listed.filter((file) => !expected.includes(file));
        const lacking = expected.filter((file) => !listed.includes(file));
        if (extra.length > 0 || lacking.length > 0)
            throw new Error(`the site holds ${extra.length > 0 ? `what it should not: ${extra.join(', ')}` : 'nothing more'}` +
                            `${lacking.length > 0 ? `, and lacks ${lacking.join(', ')}` : ''}`);
        const { gunzipSync, brotliDecompressSync } = await import('node:zlib');
        const { createHash } = await import('node:crypto');
        const read = (file) => context.files.readFileSync(join(context.site, file));
        for (const file of siteOriginals.filter((name) => !/\.png$/.test(name))) {
            if (!gunzipSync(read(`${file}.gz`)).equals(read(file)) || !brotliDecompressSync(read(`${file}.br`)).equals(read(file)))
                throw new Error(`a compressed copy of ${file} is not its bytes`);
        }
        const kept = siteOriginals.filter((file) => file !== 'service-worker.js').sort();
        const listing = kept.map((file) => `${createHash('sha256').update(read(file)).digest('hex')}  ${file}\n`).join('');
        const worker = workerOf(context, context.site);
        const version = createHash('sha256').update(listing).digest('hex').slice(0, 16);
        if (worker.version !== version || JSON.stringify(worker.files) !== JSON.stringify(['./', ...kept]))
            throw new Error(`the offline worker is version ${worker.version} of ${worker.files.join(', ')}; ` +
                            `the site's files make version ${version}`);

        const page = await openProgram(context, { clock: null });
        await new Player(page).waitForWindow(startCaption, 60000);
        await context.shot(page, 'start-screen');
        const fetched = new Set(context.server.requests.map((path) => (path === '/' ? 'index.html' : path.slice(1))));
        const notFetched = ['index.html', 'clairdeck.js', 'clairdeck.css', 'Clairdeck.js', 'Clairdeck.wasm', 'manifest.json']
            .filter((file) => !fetched.has(file));
        if (notFetched.length > 0)
            throw new Error(`the page started without fetching ${notFetched.join(', ')}`);
        await waitForWorker(context, page);
        if (context.server.misses.length > 0)
            throw new Error(`the page asked for files the site lacks: ${context.server.misses.join(', ')}`);
    },

    // The browser is sent the compressed copies, with their own type, and the page runs on
    // them; scripts/web.sh sends them too, to whoever takes them, and the file as it is to
    // whoever does not.
    async compressed(context) {
        const page = await openProgram(context, { clock: null });
        await new Player(page).waitForWindow(startCaption, 60000);
        const wasm = context.server.sent.find((answer) => answer.path === '/Clairdeck.wasm');
        const accepted = await page.evaluate(`fetch('manifest.json').then(() => true)`);
        console.log(`Chromium was sent Clairdeck.wasm as ${wasm?.encoding ?? 'it is'} (${accepted})`);
        if (!wasm || wasm.encoding === null)
            throw new Error('the page was sent Clairdeck.wasm uncompressed');
        const transferred = await page.evaluate(`performance.getEntriesByType('resource')
            .filter((entry) => entry.name.endsWith('/Clairdeck.wasm'))
            .map((entry) => [entry.encodedBodySize, entry.decodedBodySize])[0] ?? null`);
        const size = (file) => context.files.readFileSync(join(context.site, file)).length;
        if (!transferred || transferred[0] !== size(`Clairdeck.wasm${wasm.encoding === 'br' ? '.br' : '.gz'}`) || transferred[1] !== size('Clairdeck.wasm'))
            throw new Error(`the page took in Clairdeck.wasm as ${transferred} bytes (sent, decoded)`);

        const { spawn } = await import('node:child_process');
        const { gunzipSync, brotliDecompressSync } = await import('node:zlib');
        const port = await freePort();
        const served = spawn('bash', [join(context.here, '..', '..', 'scripts', 'web.sh'), context.site, String(port)],
                             { stdio: ['ignore', 'pipe', 'pipe'] });
        let said = '';
        let complained = '';
        served.stdout.on('data', (chunk) => { said += chunk; });
        served.stderr.on('data', (chunk) => { complained += chunk; });
        try {
            await context.waitFor('scripts/web.sh to serve', () => /is served at/.test(said), 10000)
                .catch((error) => { throw new Error(`${error.message}: ${complained}`); });
            const original = context.files.readFileSync(join(context.site, 'Clairdeck.wasm'));
            const cases = [
                { accept: 'gzip, deflate, br', encoding: 'br', decode: brotliDecompressSync },
                { accept: 'gzip, deflate', encoding: 'gzip', decode: gunzipSync },
                { accept: 'br;q=0, gzip', encoding: 'gzip', decode: gunzipSync },
                { accept: 'identity', encoding: null, decode: (bytes) => bytes },
            ];
            for (const { accept, encoding, decode } of cases) {
                const answer = await new Promise((resolve, reject) => {
                    import('node:http').then(({ get }) => get({ host: '127.0.0.1', port, path: '/Clairdeck.wasm', headers: { 'Accept-Encoding': accept } }, (response) => {
                        const chunks = [];
                        response.on('data', (chunk) => chunks.push(chunk));
                        response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
                    }).on('error', reject));
                });
                const { headers } = answer;
                if ((headers['content-encoding'] ?? null) !== encoding || headers['content-type'] !== 'application/wasm'
                    || headers.vary !== 'Accept-Encoding' || !decode(answer.body).equals(original))
                    throw new Error(`scripts/web.sh answers Accept-Encoding "${accept}" with ${JSON.stringify(headers)}`);
            }
        } finally {
            served.kill('SIGINT');
        }
    },

    // Once loaded, the page starts again with no server at all, the program and every file it
    // may open; a new build's worker replaces the old one and its files; the manifest lets a
    // browser keep the page as an app.
    async offline(context) {
        const page = await openProgram(context, { clock: null });
        const play = new Player(page);
        await play.waitForWindow(startCaption, 60000);
        await waitForWorker(context, page);
        const { version } = workerOf(context, context.site);
        const kept = await keptFiles(page);
        const wanted = workerOf(context, context.site).files.map((file) => `clairdeck-${version} /${file.replace(/^\.\//, '')}`).sort();
        if (JSON.stringify(kept) !== JSON.stringify(wanted))
            throw new Error(`the worker keeps ${kept.join(', ')}`);
        const { errors } = await page.send('Page.getAppManifest');
        const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
        if (errors.length > 0 || installabilityErrors.length > 0)
            throw new Error(`the manifest: ${JSON.stringify(errors)}; cannot be kept as an app: ${JSON.stringify(installabilityErrors)}`);

        // A new build: another page style, and the worker that the install step makes for it.
        const build = join(context.work, 'new-build');
        context.files.mkdirSync(build);
        for (const file of filesUnder(context, context.site).filter((name) => !/\.(gz|br)$/.test(name)))
            context.files.copyFileSync(join(context.site, file), join(build, file));
        const style = `${context.files.readFileSync(join(build, 'clairdeck.css'), 'utf8')}\n/* a new build */\n`;
        context.files.writeFileSync(join(build, 'clairdeck.css'), style);
        const newVersion = '0123456789abcdef';
        context.files.writeFileSync(join(build, 'service-worker.js'), context.files.readFileSync(join(build, 'service-worker.js'), 'utf8')
            .replace(`const version = '${version}';`, `const version = '${newVersion}';`));
        context.server.serve(build);
        await page.reload();
        await context.waitFor('the new build\'s worker to replace the old one', async () =>
            (await page.evaluate('caches.keys()')).join() === `clairdeck-${newVersion}`, 60000);

        // The first tab goes (it holds the folder), and so does the server.
        await page.close();
        await context.server.close();
        const again = context.track(await context.browser.newPage());
        await again.navigate(context.server.url);
        await waitForProgram(context, again);
        await new Player(again).waitForWindow(startCaption, 60000);
        await context.shot(again, 'started-offline');
        const opened = await again.evaluate(`Promise.all(['QuickHelp.txt', 'clairdeck-report.wasm', 'clairdeck.css']
            .map((file) => fetch(file).then((answer) => answer.ok ? answer.text() : null)))`);
        if (opened.slice(0, 2).some((text) => !text) || opened[2] !== style)
            throw new Error(`offline, the page cannot open its files, or has the old build's (${opened.map((t) => t?.length ?? null)})`);
    },

    // A session played through the accessibility tree alone (screen_reader.mjs).
    screen_reader: (context) => screenReader(context, { openProgram, storedFile, seedMs }),

    // The road of one session, as tests/e2e plays it on the desktop: a name, guesses, a missing
    // guess refused with its box, reveal, two spreads, Exit, Yes, a name that exists refused,
    // save; the saved bytes, in the page and in IndexedDB, are the desktop's at the same
    // stopped clock in the same locale (de_DE there, de-DE here), and the record of play
    // holds both spreads and the save, chained.
    async road(context) {
        const cards = dealAt(seedMs);
        const page = await openProgram(context);
        const play = new Player(page);
        // A session of that name is stored already.
        await bringIn(context, page, [desktopSessions(context)[0]]);
        await startGame(context, page, play);

        await play.guessSpread(cards, 2, [1, 2, 3, 4]);
        await context.shot(page, 'spread-1-four-guesses');
        await play.reveal();
        await expectMessage(context, page, play, 'Please enter guess for fifth card.', 'missing-guess-refused');
        if ((await storedFile(page, 'mid.cdk')).length !== 0)
            throw new Error('the refused reveal wrote to the log');
        await play.window.title === gameCaption || await play.waitForWindow(gameCaption);
        await play.guessSpread(cards, 2, [5]);
        await context.shot(page, 'spread-1-guessed');
        await play.reveal();
        await context.sleep(500);
        await play.noMessageBox();
        await context.shot(page, 'spread-1-revealed');
        sameBytes('the log after a spread', await storedFile(page, 'mid.cdk'), Buffer.from('1 Score: 40 %\r\n'));
        sameBytes('the log after a spread in IndexedDB', await durableFile(page, 'mid.cdk'), Buffer.from('1 Score: 40 %\r\n'));
        // Every revealed spread is kept in the record of play, which is in IndexedDB as soon.
        const at = '2026-12-15T14:03:27.000Z';
        const spreads = [`spread\t${at}\t${at}\t1\t${player}\t${symbolDigits(cards)}\t${symbolDigits(cards, 2)}\t40`];
        sameBytes('the record after a spread', await storedFile(page, 'played.cdk'), chainedRecord(spreads));
        sameBytes('the record after a spread in IndexedDB', await durableFile(page, 'played.cdk'), chainedRecord(spreads));

        await play.newSpread();
        await play.guessSpread(cards, 1);
        await play.reveal();
        await context.sleep(500);
        await play.noMessageBox();
        await context.shot(page, 'spread-2-revealed');

        await play.exitGame();
        await play.waitForWindow('Save session?');
        await context.shot(page, 'save-question');
        await play.clickYes();
        await play.waitForWindow('Save session...');
        await play.waitUntilGone('Save session?');
        await play.clickSessionNameBox();
        await page.type('Linux lab');
        await play.clickSave();
        await expectMessage(context, page, play,
            'Session Linux lab exists. Please find another name, or delete old session.', 'name-exists-refused');
        await play.waitForWindow('Save session...');
        await play.clickSessionNameBox();
        for (let i = 0; i < 'Linux lab'.length; ++i)
            await page.key('Backspace');
        await page.type('Road');
        await context.shot(page, 'session-name');
        await play.clickSave();
        await play.waitUntilGone('Save session...');
        await play.waitUntilGone(gameCaption);
        await play.waitForWindow(startCaption);
        await play.noMessageBox();
        await context.shot(page, 'saved-back-at-start');

        const expected = Buffer.from('1 Score: 40 %\r\n2 Score: 20 %\r\n\r\n' +
            `${player} has scored 30 % overall. Time: 14:03:27. Date 15.12.2026.\r\n\r\nPrintet by Clairdeck 1.0.\r\n`);
        sameBytes('Road.txt in the page', await storedFile(page, 'Road.txt'), expected);
        sameBytes('Road.txt in IndexedDB', await durableFile(page, 'Road.txt'), expected);
        spreads.push(`spread\t${at}\t${at}\t2\t${player}\t${symbolDigits(cards)}\t${symbolDigits(cards, 1)}\t20`,
                     `saved\t${at}\t${at}\t${player}\tRoad\t${createHash('sha256').update(expected).digest('hex')}`);
        sameBytes('the record after the save', await storedFile(page, 'played.cdk'), chainedRecord(spreads));
        sameBytes('the record after the save in IndexedDB', await durableFile(page, 'played.cdk'), chainedRecord(spreads));
        // The save goes through a file of its own beside Road.txt; IndexedDB holds only what the
        // folder keeps.
        const kept = (await durableFolder(page)).map((line) => line.replace(/: .*/, ''));
        if (kept.join('|') !== 'Linux lab.txt|Road.txt|mid.cdk|played.cdk')
            throw new Error(`IndexedDB holds ${kept.join(', ')}`);
        sameBytes('the session of that name', await storedFile(page, 'Linux lab.txt'),
                  context.files.readFileSync(context.fixture('Linux lab.txt')));
        await context.waitFor('the saved session listed in the panel',
            async () => (await listedSessions(page)).includes('Road'));
    },

    // A tab refused while another runs writes nothing: its panel lists what is stored, read
    // afresh, downloads it and offers nothing that writes; nothing it tries, however stale its
    // copy of the folder, removes or replaces what the running tab saved.
    async refused_tab(context) {
        const first = await openProgram(context);
        const play = new Player(first);
        await bringIn(context, first, [desktopSessions(context)[0]]);
        const record = recordOfPlay();
        const written = await writeAsTheProgram(first, 'played.cdk', record);
        if (written !== 'stored')
            throw new Error(`the record of play: ${written}`);
        const second = await openProgram(context);
        await expectRefused(context, second, 'second-tab-refused');
        console.log(`stored when the second tab was refused:\n  ${(await durableFolder(first)).join('\n  ')}`);

        // The running tab saves "bo" after the refused one has loaded the folder. A tab in the
        // background is not drawn and takes no input: each is brought to the front to be used.
        await first.send('Page.bringToFront');
        await playAndSave(context, first, play, 'bo');
        const stored = await durableFolder(first);
        console.log(`stored after the first tab saved "bo":\n  ${stored.join('\n  ')}`);
        if (!stored.some((line) => line.startsWith('bo.txt: ')))
            throw new Error('"bo" was not stored');
        const bo = await durableFile(first, 'bo.txt');
        // The program went on with the record it found: what was there stays, its lines follow.
        const playedAfterSave = await durableFile(first, 'played.cdk');
        if (!Buffer.from(playedAfterSave).subarray(0, record.length).equals(record) || playedAfterSave.length <= record.length)
            throw new Error('the program did not append to the record of play it found');

        await second.send('Page.bringToFront');
        await context.waitFor('"bo" listed in the refused tab',
            async () => (await listedSessions(second)).join('|') === 'bo|Linux lab');
        const offers = await panelOffers(second);
        if (offers.rows.join('|') !== 'bo Download|Linux lab Download' || offers.record !== 'Download' || offers.bringsIn ||
            !/running in another tab of this browser, and only that tab saves, deletes and brings in/.test(offers.note ?? ''))
            throw new Error(`the refused tab's panel offers ${JSON.stringify(offers)}`);
        await context.shot(second, 'refused-tab-panel');
        const downloads = join(context.work, 'downloads');
        context.files.mkdirSync(downloads);
        await context.browser.downloadInto(downloads);
        await clickPanelButton(second, 'Download', 'bo');
        const [download] = await context.waitFor('the download', () => {
            const ended = context.browser.downloads();
            return ended.length > 0 ? ended : null;
        });
        sameBytes('"bo" downloaded from the refused tab', context.files.readFileSync(join(downloads, download.guid)), bo);

        const outcome = await staleWrites(second, desktopSessions(context)[1], 'bo.txt');
        if (!/^synced; refused: nothing is written from this tab: Clairdeck is running in another tab/.test(outcome))
            throw new Error(`the refused tab's writes: ${outcome}`);
        await context.sleep(1500);
        sameFolder('after the refused tab tried to write', await durableFolder(first), stored);
        await context.shot(second, 'refused-tab-after-writes');

        // Reloaded, the first tab still has "bo".
        await second.close();
        await first.send('Page.bringToFront');
        await first.reload();
        await waitForProgram(context, first);
        await play.waitForWindow(startCaption, 60000);
        await context.waitFor('"bo" listed after the reload', async () => (await listedSessions(first)).join('|') === 'bo|Linux lab');
        sameBytes('"bo" after the reload', await durableFile(first, 'bo.txt'), bo);
        sameBytes('the record of play after the reload', await durableFile(first, 'played.cdk'), playedAfterSave);

        // Ended by its Exit, a tab writes nothing either.
        await play.pressStartExit();
        await context.waitFor('the program to end', () => first.evaluate('clairdeck.ended && clairdeck.state === "ended"'));
        const ended = await context.waitFor('the ended tab\'s panel to say so', async () => {
            const shown = await panelOffers(first);
            return shown.note === null ? null : shown;
        });
        if (ended.rows.join('|') !== 'bo Download|Linux lab Download' || ended.record !== 'Download' || ended.bringsIn ||
            !/Clairdeck has ended in this tab/.test(ended.note))
            throw new Error(`the ended tab's panel offers ${JSON.stringify(ended)}`);
        await context.shot(first, 'ended-tab-panel');
        const before = await durableFolder(first);
        const tried = await staleWrites(first, desktopSessions(context)[1], 'bo.txt');
        if (!/refused: nothing is written from this tab: Clairdeck has ended in this tab/.test(tried))
            throw new Error(`the ended tab's writes: ${tried}`);
        await context.sleep(1000);
        sameFolder('after the ended tab tried to write', await durableFolder(first), before);
    },

    // Without Web Locks (plain HTTP from another computer) a lease in the folder's storage keeps
    // one tab: a second tab is refused; a tab whose lease lapsed while the browser held it still
    // (a background tab) and another tab took the folder can write nothing; a crashed tab's
    // lease lapses in seconds, and a closed one lets go.
    async no_locks(context) {
        const open = () => openProgram(context, { clock: null, before: noWebLocks });
        const first = await open();
        if (await first.evaluate('"locks" in navigator') || await first.evaluate('clairdeck.state') !== 'held')
            throw new Error(`the first tab: locks ${await first.evaluate('"locks" in navigator')}, ${await first.evaluate('clairdeck.state')}`);
        const [linux, win] = desktopSessions(context);
        await bringIn(context, first, [linux]);

        const second = await open();
        await expectRefused(context, second, 'no-locks-second-refused');
        const stored = await durableFolder(first);
        console.log(`stored with the second tab refused:\n  ${stored.join('\n  ')}`);
        const outcome = await staleWrites(second, win, 'Linux lab.txt');
        if (!/refused: nothing is written from this tab: Clairdeck is running in another tab/.test(outcome))
            throw new Error(`the refused tab's writes: ${outcome}`);
        await context.sleep(1000);
        sameFolder('after the refused tab tried to write', await durableFolder(first), stored);

        // Held still past its lease, the first tab loses the folder to a new one. (Only a
        // tab in the background can be frozen: the refused one stays in front meanwhile.)
        await first.send('Page.setWebLifecycleState', { state: 'frozen' });
        await context.sleep(12000);
        const third = await open();
        if (await third.evaluate('clairdeck.state') !== 'held')
            throw new Error(`the tab after the lapsed lease: ${await third.evaluate('clairdeck.state')}`);
        await new Player(third).waitForWindow(startCaption, 60000);
        await bringIn(context, third, [win]);
        const taken = await durableFolder(third);
        console.log(`stored by the tab that took over:\n  ${taken.join('\n  ')}`);
        await second.close();
        await first.send('Page.setWebLifecycleState', { state: 'active' });
        // A write the first tab makes before it has noticed: the transaction finds the lease
        // another tab's.
        const late = await first.evaluate(`(() => {
            const storage = clairdeck.module.clairdeckStorage;
            storage.state = 'held';
            const FS = clairdeck.module.FS;
            FS.writeFile(clairdeck.folder + '/Linux lab.txt', 'stale');
            return storage.keep([clairdeck.folder + '/Linux lab.txt', clairdeck.folder + '/Win lab.txt'])
                .then(() => 'stored', (error) => 'refused: ' + error.message);
        })()`);
        if (late !== 'refused: another tab of this browser has taken over the saved sessions')
            throw new Error(`the lapsed tab's write: ${late}`);
        await context.waitFor('the lapsed tab to stop', () => first.evaluate('clairdeck.state === "lost" && clairdeck.ended'));
        const offers = await context.waitFor('the lapsed tab\'s panel to say so', async () => {
            const shown = await panelOffers(first);
            return shown.note === null ? null : shown;
        });
        if (offers.bringsIn || offers.rows.some((row) => / Delete$/.test(row)) || !/took over the saved sessions/.test(offers.note ?? ''))
            throw new Error(`the lapsed tab's panel offers ${JSON.stringify(offers)}`);
        await context.shot(first, 'no-locks-lease-lost');
        sameFolder('after the lapsed tab tried to write', await durableFolder(third), taken);
        await first.close();

        // Crashed: the next tab starts once the lease has lapsed.
        third.send('Page.crash').catch(() => {});
        await context.sleep(11000);
        const fourth = await open();
        if (await fourth.evaluate('clairdeck.state') !== 'held')
            throw new Error(`the tab after a crash: ${await fourth.evaluate('clairdeck.state')}`);
        await new Player(fourth).waitForWindow(startCaption, 60000);
        // Closed: it lets go at once.
        await fourth.close();
        const fifth = await open();
        if (await fifth.evaluate('clairdeck.state') !== 'held')
            throw new Error(`the tab after a close: ${await fifth.evaluate('clairdeck.state')}`);
        await new Player(fifth).waitForWindow(startCaption, 60000);
        await context.shot(fifth, 'no-locks-after-close');
        sameBytes('the session brought in by the tab that took over', await durableFile(fifth, 'Win lab.txt'),
                  context.files.readFileSync(win));
        sameBytes('the first session', await durableFile(fifth, 'Linux lab.txt'), context.files.readFileSync(linux));
    },

    // "Bring in sessions…" brings in all the files chosen or none: a file that is not a session,
    // one too large, one that cannot be read, or a store the browser refuses half way leave the
    // folder as it was, in the page and in IndexedDB. A session saved under the empty name comes in.
    async bring_in(context) {
        const page = await openProgram(context);
        const [linux, win] = desktopSessions(context);
        await bringIn(context, page, [linux]);
        const before = await durableFolder(page);
        console.log(`stored before:\n  ${before.join('\n  ')}`);
        const file = (name, bytes) => {
            const path = join(context.work, name);
            context.files.writeFileSync(path, bytes);
            return path;
        };
        const noise = randomBytes(5 * 1000 * 1000);
        const session = context.files.readFileSync(context.fixture('Linux lab.txt'));
        const huge = Buffer.alloc(16 * 1024 * 1024 + 1, '1 Score: 40 %\r\n');
        const folderNamedTxt = join(context.work, 'folder.txt');
        context.files.mkdirSync(folderNamedTxt);
        const cases = [
            ['random bytes and an empty file', [win, file('noise.txt', noise), file('empty.txt', '')],
             /^Nothing was brought in\. noise\.txt: it is not text; empty\.txt: it is empty\.$/],
            ['a file larger than any session', [win, file('huge.txt', huge)],
             /^Nothing was brought in\. huge\.txt: larger than 16 MiB, far larger than any saved session\.$/],
            ['a file that cannot be read', [win, folderNamedTxt], /^Nothing was brought in\. folder\.txt: it cannot be read \(.*[^.]\)\.$/],
            ['not a .txt, and text that is no session', [win, file('notes.csv', 'a,b\n'), file('letter.txt', 'Dear Anna,\r\n')],
             /^Nothing was brought in\. notes\.csv: not a saved session \(\.txt\); letter\.txt: it is not a saved Clairdeck session/],
            ['the browser refusing the second file', [win, file('Second.txt', session)], /^The browser would not store the sessions \(/],
        ];
        for (const [what, files, expected] of cases) {
            if (what.startsWith('the browser refusing')) {
                await page.evaluate(`(() => {
                    const put = IDBObjectStore.prototype.put;
                    let calls = 0;
                    IDBObjectStore.prototype.put = function (...args) {
                        if (++calls === 2) {
                            IDBObjectStore.prototype.put = put;
                            throw new DOMException('The storage is full.', 'QuotaExceededError');
                        }
                        return put.apply(this, args);
                    };
                })()`);
            }
            await page.evaluate(`document.getElementById('panel-status').textContent = ''`);
            await page.chooseFiles('#import-input', files);
            const said = await context.waitFor(`the panel's answer to ${what}`, async () => {
                const text = await panelStatus(page);
                return text === '' ? null : text;
            }, 30000);
            if (!expected.test(said))
                throw new Error(`${what}: the panel says ${JSON.stringify(said)}`);
            if (/[\u0000-\u0008\u000b-\u001f\u007f-\u009f\ufffd]/.test(said))
                throw new Error(`${what}: the panel quotes raw bytes: ${JSON.stringify(said)}`);
            await context.sleep(300);
            sameFolder(`after ${what}`, await durableFolder(page), before);
            if ((await listedSessions(page)).join('|') !== 'Linux lab' || (await storedFile(page, 'Win lab.txt')) !== null)
                throw new Error(`after ${what} the page shows ${(await listedSessions(page)).join('|')}`);
            console.log(`${what}: "${said}"; IndexedDB as before`);
        }
        await context.shot(page, 'bring-in-refused');

        // A session saved under the empty name, with a good one.
        await bringIn(context, page, [win, file('.txt', session)]);
        await context.waitFor('both listed', async () => (await listedSessions(page)).join('|') === '.txt|Linux lab|Win lab');
        sameBytes('".txt" in IndexedDB', await durableFile(page, '.txt'), session);
        sameBytes('Win lab in IndexedDB', await durableFile(page, 'Win lab.txt'), context.files.readFileSync(win));
        console.log(`stored after:\n  ${(await durableFolder(page)).join('\n  ')}`);
        await context.shot(page, 'bring-in-empty-name');
    },

    // The panel: desktop sessions brought in byte for byte, listed, downloaded as the same
    // bytes, deleted only after the question says yes, and what it did stays after a reload.
    async panel(context) {
        const desktop = desktopSessions(context);
        const page = await openProgram(context);
        await context.shot(page, 'panel-empty');
        await bringIn(context, page, desktop);
        await context.waitFor('both sessions listed',
            async () => (await listedSessions(page)).join('|') === 'Linux lab|Win lab');
        await context.shot(page, 'panel-brought-in');
        for (const path of desktop) {
            const name = path.split('/').pop();
            sameBytes(`${name} in the page`, await storedFile(page, name), context.files.readFileSync(path));
            sameBytes(`${name} in IndexedDB`, await durableFile(page, name), context.files.readFileSync(path));
        }

        // Downloads: the stored bytes, under the session's file name.
        const downloads = join(context.work, 'downloads');
        context.files.mkdirSync(downloads);
        await context.browser.downloadInto(downloads);
        await clickPanelButton(page, 'Download', 'Win lab');
        const [download] = await context.waitFor('the download', () => {
            const ended = context.browser.downloads();
            return ended.length > 0 ? ended : null;
        });
        if (download.state !== 'completed' || download.suggestedFilename !== 'Win lab.txt')
            throw new Error(`download: ${JSON.stringify(download)}`);
        sameBytes('the downloaded session', context.files.readFileSync(join(downloads, download.guid)),
                  context.files.readFileSync(desktop[1]));

        // The record of play, which the program writes beside the sessions, is listed apart:
        // downloaded as stored, deleted only after a question that says what is lost.
        const record = recordOfPlay();
        const written = await writeAsTheProgram(page, 'played.cdk', record);
        if (written !== 'stored')
            throw new Error(`the record of play: ${written}`);
        await context.waitFor('the record of play listed', async () => (await panelOffers(page)).record === 'Download Delete');
        if ((await listedSessions(page)).join('|') !== 'Linux lab|Win lab')
            throw new Error(`the record of play is listed among the sessions: ${(await listedSessions(page)).join('|')}`);
        await context.shot(page, 'panel-record-of-play');
        await clickRecordButton(page, 'Download');
        const [recordDownload] = await context.waitFor('the record downloaded', () => {
            const ended = context.browser.downloads().filter((d) => d.suggestedFilename === 'played.cdk');
            return ended.length > 0 ? ended : null;
        });
        sameBytes('the downloaded record of play', context.files.readFileSync(join(downloads, recordDownload.guid)), record);
        page.answerDialogsWith(false);
        await clickRecordButton(page, 'Delete');
        await context.waitFor('the question', () => page.dialogs.length === 1);
        if (!/Delete the record of play.*The record of all play starts again/.test(page.dialogs[0].message))
            throw new Error(`the question asked: ${page.dialogs[0].message}`);
        await context.sleep(300);
        sameBytes('the record of play after Cancel', await durableFile(page, 'played.cdk'), record);
        page.answerDialogsWith(true);
        await clickRecordButton(page, 'Delete');
        await context.waitFor('the record deleted', async () => (await panelOffers(page)).record === null);
        if ((await durableFile(page, 'played.cdk')) !== null || (await storedFile(page, 'played.cdk')) !== null)
            throw new Error('the deleted record of play is still stored');
        page.dialogs.length = 0;

        // Delete asks first: Cancel keeps the session, OK deletes it.
        page.answerDialogsWith(false);
        await clickPanelButton(page, 'Delete', 'Linux lab');
        await context.waitFor('the question', () => page.dialogs.length === 1);
        if (!/Delete the saved session "Linux lab"/.test(page.dialogs[0].message))
            throw new Error(`the question asked: ${page.dialogs[0].message}`);
        await context.sleep(300);
        if ((await listedSessions(page)).length !== 2 || (await storedFile(page, 'Linux lab.txt')) === null)
            throw new Error('Cancel deleted the session');
        page.answerDialogsWith(true);
        await clickPanelButton(page, 'Delete', 'Linux lab');
        await context.waitFor('the session deleted', async () => /deleted/.test(await panelStatus(page)));
        if ((await durableFile(page, 'Linux lab.txt')) !== null)
            throw new Error('the deleted session is still in IndexedDB');
        await context.shot(page, 'panel-after-delete');

        // A tab the browser blocks (no click of the player's behind it, the last one's
        // activation spent) is said in the panel.
        await context.sleep(6000);
        await page.send('Runtime.evaluate', { expression: "document.getElementById('report-button').click()", userGesture: false });
        await context.waitFor('the blocked tab said', async () => /blocked the new tab/.test(await panelStatus(page)));
        await context.shot(page, 'panel-tab-blocked');

        await page.reload();
        await waitForProgram(context, page);
        await context.waitFor('the list after the reload',
            async () => (await listedSessions(page)).join('|') === 'Win lab');
        await context.shot(page, 'panel-after-reload');
    },

    // "Chance report" runs the report built for the browser over the stored sessions; its page
    // is the Linux tool's over the same files, at the same stopped clock and in the same locale.
    async report(context) {
        if (!context.linuxReport)
            throw new Error('the Linux clairdeck-report is needed');
        const desktop = desktopSessions(context);
        const page = await openProgram(context);
        await bringIn(context, page, desktop);
        // The record of play lies beside the sessions, in the page's folder as in the Linux one.
        const record = recordOfPlay();
        const written = await writeAsTheProgram(page, 'played.cdk', record);
        if (written !== 'stored')
            throw new Error(`the record of play: ${written}`);
        const before = new Set((await context.browser.tabs()).map((tab) => tab.targetId));
        await clickPanelButton(page, 'Chance report');
        const tab = await context.waitFor('the report in a new tab', async () => {
            const opened = (await context.browser.tabs()).find((t) => !before.has(t.targetId));
            return opened && opened.url.startsWith('blob:') ? opened : null;
        }, 60000).catch(async (error) => {
            throw new Error(`${error.message}; the panel says: ${await panelStatus(page)}; tabs: ${JSON.stringify(await context.browser.tabs())}`);
        });
        const reportPage = context.track(await context.browser.attach(tab.targetId));
        await context.waitFor('the report page loaded', () => reportPage.evaluate('document.readyState === "complete"'));
        await context.shot(reportPage, 'chance-report');
        const html = await reportPage.documentSource();

        const folder = join(context.work, 'linux');
        context.files.mkdirSync(join(folder, 'sessions'), { recursive: true });
        for (const path of desktop) {
            const copy = join(folder, 'sessions', path.split('/').pop());
            context.files.copyFileSync(path, copy);
            const { mtime } = await import('node:fs').then((fs) => fs.statSync(path));
            context.files.utimesSync(copy, mtime, mtime);
        }
        context.files.writeFileSync(join(folder, 'sessions', 'played.cdk'), record);
        try {
            context.run('faketime', ['-f', '2026-12-15 14:03:27', context.linuxReport, 'sessions', '--html', 'report.html'], {
                cwd: folder,
                env: { ...process.env, TZ: 'UTC', LC_ALL: 'de_DE.UTF-8', FAKETIME_DONT_FAKE_MONOTONIC: '1' },
            });
        } catch (error) {
            throw new Error(`the Linux report failed: ${error.stderr?.toString() ?? error}`);
        }
        // The page names the folder it read by its absolute path: the page's copy in memory
        // there, a temporary folder here. Everything else is the same to the byte.
        const folderNamed = (page) => Buffer.from(page.toString('latin1')
            .replace(/(<p class="made">.* from <code><bdi>)[^<]*(<\/bdi>)/, '$1FOLDER$2'), 'latin1');
        sameBytes('the chance report page', folderNamed(html),
                  folderNamed(context.files.readFileSync(join(folder, 'report.html'))));
        if (!/Chance report opened/.test(await panelStatus(page)))
            throw new Error(`the panel says: ${await panelStatus(page)}`);
    },

    // A reload keeps the saved sessions, and the program empties its log at start, as on the
    // desktop.
    async reload(context) {
        const page = await openProgram(context, { clock: null });
        const play = new Player(page);
        await bringIn(context, page, [desktopSessions(context)[0]]);
        await startGame(context, page, play);
        await play.guessSpread([0, 0, 0, 0, 0], 5);
        await play.reveal();
        await context.waitFor('the spread in IndexedDB', async () =>
            /^1 Score: \d+ %\r\n$/.test((await durableFile(page, 'mid.cdk'))?.toString('latin1') ?? ''));
        await context.shot(page, 'before-reload');

        await page.reload();
        await waitForProgram(context, page);
        await play.waitForWindow(startCaption, 60000);
        await play.noMessageBox();
        await context.shot(page, 'after-reload');
        sameBytes('the log after the start', await storedFile(page, 'mid.cdk'), Buffer.alloc(0));
        sameBytes('the log in IndexedDB after the start', await durableFile(page, 'mid.cdk'), Buffer.alloc(0));
        sameBytes('the saved session after the reload', await durableFile(page, 'Linux lab.txt'),
                  context.files.readFileSync(context.fixture('Linux lab.txt')));
        await context.waitFor('the saved session listed', async () => (await listedSessions(page)).join('|') === 'Linux lab');
    },

    // One program per folder is one tab: a second tab says so and stops, touching nothing; a
    // closed or crashed tab lets go.
    async second_tab(context) {
        const first = await openProgram(context, { clock: null });
        const play = new Player(first);
        await startGame(context, first, play);
        await play.guessSpread([0, 0, 0, 0, 0], 5);
        await play.reveal();
        await context.waitFor('the spread in the log', async () => (await storedFile(first, 'mid.cdk'))?.length > 0);
        const log = await durableFile(first, 'mid.cdk');

        const second = await openProgram(context, { clock: null });
        const refused = new Player(second);
        const box = await refused.waitForMessageBox();
        if (box.text !== 'Clairdeck is already running in this folder.' || box.title !== 'Clairdeck')
            throw new Error(`the second tab says ${JSON.stringify(box.text)} (caption ${JSON.stringify(box.title)})`);
        await context.shot(second, 'second-tab-refused');
        await refused.answerMessageBox();
        sameBytes('the first tab\'s log', await durableFile(first, 'mid.cdk'), log);
        await play.waitForWindow(gameCaption);
        await play.noMessageBox();
        await context.waitFor('the second tab to stop', () => second.evaluate('clairdeck.ended'));
        await context.shot(second, 'second-tab-stopped');

        // Closed: the next tab starts.
        await first.close();
        const third = await openProgram(context, { clock: null });
        const started = new Player(third);
        await started.waitForWindow(startCaption, 60000);
        await context.sleep(500);
        await started.noMessageBox();
        await context.shot(third, 'after-close-started');
        // Crashed: the next tab starts too.
        third.send('Page.crash').catch(() => {});
        await context.sleep(1000);
        const fourth = await openProgram(context, { clock: null });
        const again = new Player(fourth);
        await again.waitForWindow(startCaption, 60000);
        await context.sleep(500);
        await again.noMessageBox();
        await context.shot(fourth, 'after-crash-started');
    },

    // "Help" in the options window opens the quick help, the text file beside the program, in a
    // new tab; the options window stays open.
    async quick_help(context) {
        const page = await openProgram(context, { clock: null });
        const play = new Player(page);
        await startGame(context, page, play);
        await play.clickAt(2 + 343 + 37, 2 + 492 + 12);
        await play.waitForWindow('Options');
        await context.shot(page, 'options');
        const before = new Set((await context.browser.tabs()).map((tab) => tab.targetId));
        await play.clickAt(2 + 42 + 37, 2 + 80 + 12);
        const tab = await context.waitFor('the quick help in a new tab', async () => {
            const opened = (await context.browser.tabs()).find((t) => !before.has(t.targetId));
            return opened && opened.url !== 'about:blank' && opened.url !== '' ? opened : null;
        });
        const help = context.track(await context.browser.attach(tab.targetId));
        await context.waitFor('the quick help loaded', () => help.evaluate('document.readyState === "complete"'));
        await context.shot(help, 'quick-help');
        sameBytes('the quick help', await help.documentSource(),
                  context.files.readFileSync(join(context.here, '..', '..', 'resources', 'QuickHelp.txt')));
        await play.waitForWindow('Options');
        await play.noMessageBox();
    },

    // A full storage: the write the browser refuses is the program's own file error, as on a
    // full disk, and what was stored stays stored.
    async quota(context) {
        const page = await openProgram(context, { clock: null });
        const play = new Player(page);
        await bringIn(context, page, [desktopSessions(context)[0]]);
        await startGame(context, page, play);
        await play.guessSpread([0, 0, 0, 0, 0], 5);
        await play.reveal();
        await context.waitFor('the spread in IndexedDB', async () => (await durableFile(page, 'mid.cdk'))?.length > 0);
        const log = await durableFile(page, 'mid.cdk');
        await play.newSpread();
        await play.guessSpread([0, 0, 0, 0, 0], 5);

        console.log(`storage filled by ${await fillStorage(page, context.server.origin)}`);
        await play.reveal();
        const box = await play.waitForMessageBox();
        await context.shot(page, 'storage-full');
        if (box.text !== 'I/O error 28.' || box.title !== 'Clairdeck')
            throw new Error(`the full storage says ${JSON.stringify(box.text)} (caption ${JSON.stringify(box.title)})`);
        await play.answerMessageBox();
        await emptyStorage(page, context.server.origin);
        sameBytes('the log in IndexedDB after the refusal', await durableFile(page, 'mid.cdk'), log);
        sameBytes('the saved session after the refusal', await durableFile(page, 'Linux lab.txt'),
                  context.files.readFileSync(context.fixture('Linux lab.txt')));
        sameBytes('the log in the page after the refusal', await storedFile(page, 'mid.cdk'), log);

        // The panel says so too when it cannot store what is brought in.
        await fillStorage(page, context.server.origin);
        await page.chooseFiles('#import-input', [desktopSessions(context)[1]]);
        await context.waitFor('the refusal in the panel', async () => /would not store/.test(await panelStatus(page)));
        await context.shot(page, 'panel-storage-full');
        if ((await storedFile(page, 'Win lab.txt')) !== null || (await listedSessions(page)).includes('Win lab'))
            throw new Error('a session the browser would not store is shown as stored');
        await emptyStorage(page, context.server.origin);
    },

    // "Print order" draws the order page with the desktop's layout into a PDF and opens it in a
    // new tab for the browser's print dialog; the PDF holds the printout's texts at their places.
    async print(context) {
        const page = await openProgram(context, { clock: null });
        const play = new Player(page);
        await play.waitForWindow(startCaption, 60000);
        await play.pressStartWord(2 + 118 + 26, 2 + 187 + 13);
        await play.waitForWindow('About...');
        await context.shot(page, 'about');
        await play.clickAt(2 + 260 + 37, 2 + 14 + 12);
        await play.waitForWindow('Order Clairdeck 1.0');
        const fields = [[18, 44, 'Anna Berg'], [18, 103, 'Main Street 1'], [20, 195, 'Springfield'],
                        [20, 243, '12345'], [22, 304, 'Denmark'], [22, 354, 'anna@example.org']];
        for (const [x, y, text] of fields) {
            await play.clickAt(2 + x + 40, 2 + y + 10);
            await page.type(text);
        }
        await context.shot(page, 'order-form-filled');
        // A headless browser has no print dialog to close: the new tab's print() is noted
        // instead (its window stays the same object when the tab's first page loads).
        await page.evaluate(`(() => {
            const open = window.open;
            window.open = (...args) => {
                const tab = open.apply(window, args);
                if (tab)
                    tab.print = () => { tab.clairdeckPrintAsked = true; };
                return tab;
            };
        })()`);
        const before = new Set((await context.browser.tabs()).map((tab) => tab.targetId));
        await play.clickAt(2 + 246 + 37, 2 + 372 + 12);
        const tab = await context.waitFor('the printout in a new tab', async () => {
            const opened = (await context.browser.tabs()).find((t) => !before.has(t.targetId));
            return opened && opened.url.startsWith('blob:') ? opened : null;
        });
        // The order form stays, as on the desktop; the printing notice has gone.
        await play.waitForWindow('Order Clairdeck 1.0');
        await play.noMessageBox();
        await context.shot(page, 'printed');
        const printoutTab = await context.browser.attach(tab.targetId);
        await context.waitFor('the print dialog asked for', () => printoutTab.evaluate('window.clairdeckPrintAsked === true'));
        if (await printoutTab.evaluate('document.contentType') !== 'application/pdf')
            throw new Error('the printout tab shows no PDF');
        const pdf = Buffer.from(await page.evaluate(`new Promise((resolve, reject) => {
            const reader = new FileReader();
            reader.onload = () => resolve(reader.result.split(',')[1]);
            reader.onerror = () => reject(reader.error);
            reader.readAsDataURL(window.clairdeckLastPrintout);
        })`), 'base64');
        const file = join(context.work, 'order.pdf');
        context.files.writeFileSync(file, pdf);
        // The page as a picture, for people to look at (a PDF tab has no screenshot here).
        context.run('pdftoppm', ['-png', '-r', '60', '-singlefile', file, join(context.screens, 'printout')]);

        // pdftotext's words with their boxes, in points.
        const html = context.run('pdftotext', ['-bbox', file, '-']).toString('utf8');
        const words = [...html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<\/word>/g)]
            .map((m) => ({ x: Number(m[1]), top: Number(m[2]), bottom: Number(m[3]), text: m[4] }));
        const word = (text) => {
            const found = words.find((w) => w.text === text);
            if (!found)
                throw new Error(`the printout lacks "${text}": ${words.map((w) => w.text).join(' ')}`);
            return found;
        };
        // The texts at their places in the printer's dots (the order page's table): the first
        // word of each text starts at its x; texts of one row share a line, rows 100 dots apart.
        const name = word('Name');
        const pointsPerDot = name.x / 800;
        const places = [['Time:', 900], ['Name', 800], ['Street', 800], ['City/State', 800], ['Post', 800],
                        ['Anna', null], ['Springfield', null]];
        for (const [text, x] of places) {
            if (x !== null && Math.abs(word(text).x - x * pointsPerDot) > 1)
                throw new Error(`"${text}" stands at ${word(text).x} pt, not ${x * pointsPerDot} pt`);
        }
        const rows = [['Name', 'Anna', 1300], ['Street', 'Main', 1400], ['City/State', 'Springfield', 1600],
                      ['Post', '12345', 1700]];
        for (const [label, value, y] of rows) {
            const at = word(label).bottom;
            if (Math.abs(word(value).bottom - at) > 0.5)
                throw new Error(`"${value}" is not on the line of "${label}"`);
            const expected = name.bottom + (y - 1300) * pointsPerDot;
            if (Math.abs(at - expected) > 1)
                throw new Error(`"${label}" stands ${at} pt down, not ${expected} pt`);
        }
        for (const text of ['Registrationform', 'Contact', 'details:', 'Denmark', 'anna@example.org'])
            word(text);
    },
    // A phone in landscape plays a spread by taps alone: every window fits the page, shown
    // scaled as a whole; turned upright, and on a netbook, the windows fit still; on a
    // desktop's page they are shown as they are.
    async phone(context) {
        const cards = dealAt(seedMs);
        const page = context.track(await context.browser.newPage());
        await page.send('Page.addScriptToEvaluateOnNewDocument', { source: frozenClockScript(frozenMs) });
        await holdPhone(page, 915, 412);
        await page.navigate(context.server.url);
        await waitForProgram(context, page);
        const play = new Player(page, { touch: true });
        await play.waitForWindow(startCaption, 60000);
        await context.sleep(300);
        await context.shot(page, 'landscape-start');
        await windowsFitThePage(play, 'the start screen on a phone');
        await play.pressTestAndTrain();
        await play.waitForWindow('Name');
        await play.waitUntilGone(startCaption);
        await windowsFitThePage(play, 'the name window on a phone');
        await play.clickNameBox();
        await page.send('Input.insertText', { text: player });
        await play.clickAt(2 + 41 + 37, 2 + 87 + 12);
        await play.waitUntilGone('Name');
        await play.waitForWindow(gameCaption);
        const scale = await windowsFitThePage(play, 'the game window on a phone');
        if (!(scale < 0.75 && scale > 0.6))
            throw new Error(`the game window is shown at ${scale} on a 915 x 412 phone`);
        await play.guessSpread(cards, 3);
        await context.shot(page, 'landscape-guessed');
        await play.reveal();
        await context.waitFor('the spread in the log', async () => (await logText(page)) === '1 Score: 60 %\r\n');
        await context.shot(page, 'landscape-revealed');

        // Turned upright: the windows fit across the page, and the next spread is played there.
        await holdPhone(page, 412, 915);
        await context.sleep(500);
        await play.waitForWindow(gameCaption);
        await windowsFitThePage(play, 'the game window on an upright phone');
        await context.shot(page, 'portrait');
        await play.newSpread();
        await play.guessSpread(cards, 5);
        await play.reveal();
        await context.waitFor('the second spread in the log',
            async () => (await logText(page)) === '1 Score: 60 %\r\n2 Score: 100 %\r\n');
        await context.shot(page, 'portrait-revealed');

        // A netbook's page, and a desktop's, where the windows are shown as they are.
        await page.send('Emulation.setTouchEmulationEnabled', { enabled: false });
        await showAtSize(context, page, 1024, 600);
        play.touch = false;
        await play.waitForWindow(gameCaption);
        await windowsFitThePage(play, 'the game window on a netbook');
        await context.shot(page, 'netbook');
        await play.clickAt(2 + 343 + 37, 2 + 492 + 12);
        await play.waitForWindow('Options');
        await windowsFitThePage(play, 'the options window on a netbook');
        await showAtSize(context, page, 1280, 900);
        if ((await windowsFitThePage(play, 'the game window on a desktop')) !== 1)
            throw new Error('the windows are scaled on a page large enough for them');
        await context.shot(page, 'desktop');
    },

    // Each way text reaches the page gives the name the player typed, on a desktop's page and
    // on a phone (where Qt has a text field of its own).
    async typing(context) {
        await context.browser.connection.send('Browser.grantPermissions', {
            permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'], origin: context.server.origin,
        });
        for (const phone of [false, true]) {
            const page = context.track(await context.browser.newPage());
            if (phone)
                await holdPhone(page, 915, 412);
            await page.navigate(context.server.url);
            await waitForProgram(context, page);
            const play = new Player(page, { touch: phone });
            await play.waitForWindow(startCaption, 60000);
            await play.pressTestAndTrain();
            await play.waitForWindow('Name');
            await play.clickNameBox();
            const where = phone ? 'on a phone' : 'on a desktop';
            for (const [way, expected, type] of waysOfTyping) {
                await type(page, play, context);
                await context.waitFor(`${way} ${where} in the name box`, async () => (await nameBoxText(play)) === expected, 3000)
                    .catch(async () => {
                        throw new Error(`${way} ${where}: the name box holds ${JSON.stringify(await nameBoxText(play))}, not ${JSON.stringify(expected)}`);
                    });
                await pressKey(page, 'End', 'End', 35);
                for (let i = 0; i < expected.length; ++i)
                    await page.key('Backspace');
                await context.waitFor(`the name box emptied ${where}`, async () => (await nameBoxText(play)) === '', 3000);
            }
            // What the program takes of it: the name the game window shows.
            await page.send('Input.insertText', { text: 'Zoë Å' });
            await page.key('Enter');
            await play.waitUntilGone('Name');
            await play.waitForWindow(gameCaption);
            const shown = play.window.texts.playerNameLabel;
            if (shown !== 'Zoë Å')
                throw new Error(`the game window ${where} shows the name ${JSON.stringify(shown)}`);
            await context.shot(page, phone ? 'phone-name-taken' : 'desktop-name-taken');
            await page.close();
            await context.sleep(1000);
        }
    },

    // The keyboard alone: the game window opens with its focused control shown; Tab passes from
    // the program's last control to the panel and back to the program's first, Shift+Tab the
    // other way, and Space then plays the control.
    async keyboard(context) {
        const page = await openProgram(context);
        const play = new Player(page);
        await startGame(context, page, play);
        await context.sleep(300);
        const focused = () => play.findWindow(gameCaption).then((window) => window?.focus ?? null);
        const pageFocus = () => page.evaluate(`document.activeElement?.id || document.activeElement?.tagName`);
        if ((await focused()) !== 'card1SquareButton')
            throw new Error(`the game window opens with ${await focused()} focused`);
        // The focus frame around the first guess button, as a Tab would draw it.
        const edge = await play.pagePoint(2 + 56, 2 + 298 + 21);
        const plain = await play.pagePoint(2 + 198, 2 + 296 + 21);
        const [framed, unframed] = [await page.pixel(edge.x, edge.y), await page.pixel(plain.x, plain.y)];
        if (!(framed[2] > framed[0] + 40) || unframed[2] > unframed[0] + 40)
            throw new Error(`no focus frame is drawn on the focused button (${framed} there, ${unframed} on another)`);
        await context.shot(page, 'game-window-focus-shown');

        let tabs = 0;
        while ((await pageFocus()) !== 'import-input') {
            if (++tabs > 40)
                throw new Error(`40 Tabs do not reach the panel (the program's focus: ${await focused()})`);
            await page.key('Tab');
        }
        if ((await focused()) !== null)
            throw new Error(`the program keeps showing ${await focused()} focused while the panel has the keyboard`);
        await context.shot(page, 'tab-reached-panel');
        await page.key('Tab');
        if ((await pageFocus()) !== 'report-button')
            throw new Error(`Tab in the panel goes to ${await pageFocus()}`);
        // On past the page's end (the browser's own controls), and into the program's first.
        for (let i = 0; i < 3 && (await focused()) === null; ++i)
            await page.key('Tab');
        if ((await focused()) !== 'card1SquareButton' || (await pageFocus()) !== 'qtcanvas')
            throw new Error(`Tab comes back to ${await focused()} (${await pageFocus()})`);
        // The keyboard plays: Space guesses the focused symbol.
        await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' ' });
        await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ' ', code: 'Space', windowsVirtualKeyCode: 32 });
        await context.waitFor('the guess shown', async () =>
            Object.values((await play.findWindow(gameCaption)).texts).includes('Square'), 3000);
        // Shift+Tab: out at the first control to the panel's last, back in at the last.
        await page.key('Tab', 8);
        if ((await pageFocus()) !== 'report-button')
            throw new Error(`Shift+Tab on the first control goes to ${await pageFocus()}`);
        await page.key('Tab', 8);
        await page.key('Tab', 8);
        if ((await focused()) !== 'exitButton')
            throw new Error(`Shift+Tab from the panel comes back to ${await focused()} (${await pageFocus()})`);
        await context.shot(page, 'shift-tab-back');
        // From the panel, a click in the program brings the keyboard back with it.
        await page.key('Tab');
        if ((await pageFocus()) !== 'import-input')
            throw new Error(`Tab on Exit goes to ${await pageFocus()}`);
        await play.guess(2, 1);
        await page.key('Tab');
        if ((await focused()) !== 'card2CrossButton' || (await pageFocus()) !== 'qtcanvas')
            throw new Error(`after a click on card 2's circle, Tab goes to ${await focused()} (${await pageFocus()})`);
    },
};
