// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests, each a function of the runner's context (web_test.mjs).

import { join } from 'node:path';

import { Player, dealAt, gameCaption, startCaption } from './play_in_page.mjs';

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
export async function openProgram(context, { clock = frozenMs, locale = 'de-DE', timeZone = 'UTC' } = {}) {
    const page = context.track(await context.browser.newPage());
    if (clock !== null)
        await page.send('Page.addScriptToEvaluateOnNewDocument', { source: frozenClockScript(clock) });
    await page.send('Emulation.setLocaleOverride', { locale });
    await page.send('Emulation.setTimezoneOverride', { timezoneId: timeZone });
    await page.navigate(context.server.url);
    await waitForProgram(context, page);
    return page;
}

export async function waitForProgram(context, page) {
    await context.waitFor('the program to start',
        () => page.evaluate('window.clairdeck !== undefined && clairdeck.folder !== null'), 60000);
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

export const tests = {
    // The road of one session, as tests/e2e plays it on the desktop: a name, guesses, a missing
    // guess refused with its box, reveal, two spreads, Exit, Yes, a name that exists refused,
    // save; the saved bytes, in the page and in IndexedDB, are the desktop's at the same
    // stopped clock in the same locale (de_DE there, de-DE here).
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
        sameBytes('the session of that name', await storedFile(page, 'Linux lab.txt'),
                  context.files.readFileSync(context.fixture('Linux lab.txt')));
        await context.waitFor('the saved session listed in the panel',
            async () => (await listedSessions(page)).includes('Road'));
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

        // A file that is not a saved session is not brought in.
        const notes = join(context.work, 'notes.csv');
        context.files.writeFileSync(notes, 'a,b\n');
        await page.chooseFiles('#import-input', [notes]);
        await context.waitFor('the refusal', async () => /Not sessions \(\.txt\): notes\.csv/.test(await panelStatus(page)));
        if ((await listedSessions(page)).length !== 2)
            throw new Error('a file that is not a session was listed');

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
};
