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
        return FS.analyzePath(path).exists ? [...FS.readFile(path)] : null;
    })()`);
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
};
