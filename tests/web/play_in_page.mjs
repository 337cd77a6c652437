// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web counterpart of tests/support/play_by_clicks.sh: the program's windows found by
// caption (the page's clairdeck.windows()), and where their controls lie in them, clicked with
// real pointer events at the canvas's pixels. When a control moves, change it in both.

import { sleep, waitFor } from './devtools.mjs';

// The cards every deal gives when the clock stands at `seedMs` milliseconds after midnight.
// The generator: state = state * 134775813 + 1 (mod 2^32), draw = high 32 bits of state * 5.
export function dealAt(seedMs) {
    let state = BigInt(seedMs);
    const cards = [];
    for (let k = 0; k < 5; ++k) {
        state = (state * 134775813n + 1n) & 0xffffffffn;
        cards.push(Number((state * 5n) >> 32n));
    }
    return cards;
}

export const startCaption = 'Clairdeck 1.0';
export const gameCaption = 'Clairdeck 1.0...';

export class Player {
    constructor(page, { touch = false } = {}) {
        this.page = page;
        this.touch = touch;
    }

    async windows() {
        return this.page.evaluate('clairdeck.windows()');
    }

    // The shown window with exactly this caption (the front one when there are several).
    async findWindow(caption) {
        return (await this.windows()).find((window) => window.title === caption) ?? null;
    }

    async waitForWindow(caption, timeoutMs = 20000) {
        this.window = await waitFor(`window "${caption}"`, () => this.findWindow(caption), timeoutMs);
        return this.window;
    }

    async waitUntilGone(caption) {
        await waitFor(`window "${caption}" to go`, async () => (await this.findWindow(caption)) === null, 15000);
    }

    // The message box in front, which must be the only one, once it stands.
    async waitForMessageBox() {
        return waitFor('a message box', async () => {
            const boxes = (await this.windows()).filter((window) => window.className === 'QMessageBox');
            if (boxes.length > 1)
                throw new Error(`${boxes.length} message boxes at once`);
            return boxes[0] ?? null;
        });
    }

    async noMessageBox() {
        const boxes = (await this.windows()).filter((window) => window.className === 'QMessageBox');
        if (boxes.length > 0)
            throw new Error(`an unexpected message box is open: ${JSON.stringify(boxes[0].text)}`);
    }

    // Closes the message box in front with Enter and waits for it to go.
    async answerMessageBox() {
        await this.page.key('Enter');
        await waitFor('the message box to go', async () =>
            (await this.windows()).every((window) => window.className !== 'QMessageBox'));
    }

    // A point of the window last waited for, in its client coordinates, where the page shows
    // it (the program's screen may be shown scaled).
    async pagePoint(x, y) {
        return this.page.evaluate(`clairdeck.screen.toPage(${this.window.x + x}, ${this.window.y + y})`);
    }

    async pointAt(x, y) {
        const at = await this.pagePoint(x, y);
        await this.page.mouseMove(at.x, at.y);
    }

    // A click, or with `touch` a tap of a finger.
    async clickAt(x, y) {
        const at = await this.pagePoint(x, y);
        if (this.touch)
            await this.page.tap(at.x, at.y);
        else
            await this.page.click(at.x, at.y);
    }

    // Start screen: the words lie on a panel at 2, 2; each lights up under the pointer, and
    // the press reaches the lit twin lying on top.
    async pressStartWord(x, y, shot) {
        if (!this.touch) {
            await this.pointAt(60, 300);
            await this.pointAt(x, y);
            await sleep(300);
        }
        if (shot)
            await shot();
        await this.clickAt(x, y);
    }

    pressTestAndTrain(shot) {
        return this.pressStartWord(2 + 192 + 58, 2 + 121 + 15, shot);
    }

    pressStartExit(shot) {
        return this.pressStartWord(2 + 318 + 24, 2 + 183 + 13, shot);
    }

    clickNameBox() {
        return this.clickAt(2 + 40 + 92, 2 + 50 + 10);
    }

    // Game window: everything lies on a panel at 2, 2. Card 1 to 5, symbol code 0 to 4: the
    // centre of that 46 x 43 button.
    guess(card, code) {
        const left = [56, 198, 344, 490, 634][card - 1] + [0, 57, 29, 0, 57][code];
        const top = [298, 296, 294, 292, 290][card - 1] + [0, 0, 50, 100, 100][code];
        return this.clickAt(2 + left + 23, 2 + top + 21);
    }

    // Guesses the given cards (all five unless told), the first `right` of them right and the
    // others wrong.
    async guessSpread(cards, right, which = [1, 2, 3, 4, 5]) {
        for (const card of which) {
            const dealt = cards[card - 1];
            await this.guess(card, card <= right ? dealt : (dealt + 1) % 5);
        }
    }

    reveal() {
        return this.clickAt(2 + 457 + 43, 2 + 492 + 12);
    }

    newSpread() {
        return this.clickAt(2 + 572 + 37, 2 + 492 + 12);
    }

    exitGame() {
        return this.clickAt(2 + 679 + 37, 2 + 492 + 12);
    }

    // The save question and the session-name window.
    clickYes() {
        return this.clickAt(2 + 56 + 37, 2 + 93 + 12);
    }

    clickSessionNameBox() {
        return this.clickAt(2 + 50 + 60, 2 + 29 + 10);
    }

    clickSave() {
        return this.clickAt(2 + 29 + 37, 2 + 66 + 12);
    }
}
