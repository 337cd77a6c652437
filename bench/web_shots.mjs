// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of two web sites' program side by side, to check that a change of the Qt it is
// built on (bench/README.md) keeps every text drawn as it was: the start screen, the About
// window, the name window with names in scripts beyond Latin typed into it, and the game window
// that shows the name; each pair compared pixel for pixel (ImageMagick's compare).
//   node bench/web_shots.mjs BEFORE_SITE AFTER_SITE OUT_FOLDER

import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { Browser, sleep, waitFor } from '../tests/web/devtools.mjs';
import { Player, gameCaption, startCaption } from '../tests/web/play_in_page.mjs';
import { serveFolder } from '../tests/web/server.mjs';
import { openProgram } from '../tests/web/web_cases.mjs';

const [before, after, out] = process.argv.slice(2);
if (!before || !after || !out) {
    console.error('usage: web_shots.mjs BEFORE_SITE AFTER_SITE OUT_FOLDER');
    process.exit(2);
}
mkdirSync(out, { recursive: true });
// Greek, Cyrillic, Armenian, Georgian, Hebrew, Arabic, Vietnamese: Liberation Sans draws the
// first two, the fallback font the others.
const name = 'Ωμέγα Жанна Հայկ ნინო שרה مريم Nguyễn';
const shots = ['start-screen', 'about', 'name', 'game'];

async function picture(site, label) {
    const server = await serveFolder(site);
    const browser = await Browser.launch();
    const context = { browser, server, track: (page) => page, waitFor };
    try {
        const page = await openProgram(context);
        const play = new Player(page);
        const shot = (what) => page.screenshot(join(out, `${label}-${what}.png`));
        await play.waitForWindow(startCaption, 60000);
        await play.pointAt(60, 300);
        await sleep(500);
        await shot('start-screen');
        await play.pressStartWord(2 + 118 + 26, 2 + 187 + 13);
        await play.waitForWindow('About...');
        await sleep(500);
        await shot('about');
        // Its Close button.
        await play.clickAt(play.window.width - 73, play.window.height - 27);
        await play.waitUntilGone('About...');
        await play.waitForWindow(startCaption);
        await play.pressTestAndTrain();
        await play.waitForWindow('Name');
        await play.clickNameBox();
        await page.type(name);
        await sleep(500);
        await shot('name');
        await page.key('Enter');
        await play.waitUntilGone('Name');
        await play.waitForWindow(gameCaption);
        await sleep(500);
        await shot('game');
    } finally {
        await browser.close();
        await server.close();
    }
}

await picture(before, 'before');
await picture(after, 'after');
let differing = 0;
for (const what of shots) {
    let pixels;
    try {
        execFileSync('compare', ['-metric', 'AE', join(out, `before-${what}.png`), join(out, `after-${what}.png`),
                                 join(out, `difference-${what}.png`)], { stdio: ['ignore', 'ignore', 'pipe'] });
        pixels = 0;
    } catch (error) {
        // compare exits 1 when the pictures differ, and says by how many pixels.
        pixels = Number(String(error.stderr).trim());
        if (!Number.isFinite(pixels))
            throw error;
    }
    differing += pixels;
    console.log(`${what}: ${pixels} pixels differ`);
}
console.log(differing === 0 ? 'The pictures are the same.' : `Pictures in ${out}`);
