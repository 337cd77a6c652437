// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a screen reader has it: Chromium's accessibility tree, read through the
// DevTools protocol. Controls are found by role and name only, and acted on as a reader
// acts: a press is the element's click, text is typed into the focused text box.

import { dealAt } from './play_in_page.mjs';

const symbols = ['Square', 'Circle', 'Cross', 'Waves', 'Star'];

export class Reader {
    constructor(page) {
        this.page = page;
    }

    // The whole tree as it stands: every node by its id, the root first.
    async tree() {
        const { nodes } = await this.page.send('Accessibility.getFullAXTree');
        return { root: nodes[0], byId: new Map(nodes.map((node) => [node.nodeId, node])) };
    }

    // The nodes a reader meets under `node`, in reading order (ignored ones are passed over,
    // their children are not).
    static *within(tree, node) {
        for (const id of node.childIds ?? []) {
            const child = tree.byId.get(id);
            if (!child)
                continue;
            if (!child.ignored)
                yield child;
            yield* Reader.within(tree, child);
        }
    }

    static role(node) {
        return node.role?.value ?? '';
    }

    static nameOf(node) {
        return node.name?.value ?? '';
    }

    static property(node, name) {
        return node.properties?.find((entry) => entry.name === name)?.value;
    }

    static all(tree, role, name = undefined, under = tree.root) {
        return [...Reader.within(tree, under)]
            .filter((node) => Reader.role(node) === role && (name === undefined || Reader.nameOf(node) === name));
    }

    // The one node of that role and name, or null when there is none; more than one is a fault.
    static one(tree, role, name, under = tree.root) {
        const found = Reader.all(tree, role, name, under);
        if (found.length > 1)
            throw new Error(`${found.length} nodes "${name}" (${role})`);
        return found[0] ?? null;
    }

    // The texts read in a node, in order.
    static texts(tree, node) {
        return Reader.all(tree, 'StaticText', undefined, node).map(Reader.nameOf);
    }

    // The window of that caption, once the tree holds it: a dialog, or an alert dialog.
    async waitForWindow(context, name, role = 'dialog') {
        return context.waitFor(`the ${role} "${name}" in the accessibility tree`, async () => {
            const tree = await this.tree();
            const window = Reader.one(tree, role, name);
            return window ? { tree, window } : null;
        });
    }

    async waitUntilGone(context, name, role = 'dialog') {
        await context.waitFor(`the ${role} "${name}" to leave the accessibility tree`,
            async () => Reader.one(await this.tree(), role, name) === null);
    }

    // Waits until `check` holds of the window's texts, and returns the window.
    async waitForTexts(context, name, what, check) {
        let seen = [];
        return context.waitFor(`${what} in "${name}"`, async () => {
            const { tree, window } = await this.waitForWindow(context, name);
            seen = Reader.texts(tree, window);
            return check(seen) ? { tree, window, texts: seen } : null;
        }).catch((error) => {
            throw new Error(`${error.message}; it reads ${JSON.stringify(seen)}`);
        });
    }

    // A control of the window, found by role and name, pressed as a reader presses it.
    async press(context, windowName, role, name) {
        const { tree, window } = await this.waitForWindow(context, windowName,
            windowName === 'Clairdeck' ? 'alertdialog' : 'dialog');
        const control = Reader.one(tree, role, name, window);
        if (!control)
            throw new Error(`no ${role} "${name}" in "${windowName}": ${Reader.texts(tree, window).join(' | ')}`);
        if (Reader.property(control, 'disabled')?.value)
            throw new Error(`the ${role} "${name}" is disabled`);
        // A reader on a control has the focus there.
        await this.page.send('DOM.focus', { backendNodeId: control.backendDOMNodeId });
        const { object } = await this.page.send('DOM.resolveNode', { backendNodeId: control.backendDOMNodeId });
        await this.page.send('Runtime.callFunctionOn', {
            objectId: object.objectId, functionDeclaration: 'function () { this.click(); }', userGesture: true,
        });
    }

    // The element's id in the page.
    async elementId(node) {
        const { object } = await this.page.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
        const { result } = await this.page.send('Runtime.callFunctionOn', {
            objectId: object.objectId, functionDeclaration: 'function () { return this.id; }', returnByValue: true,
        });
        return result.value;
    }

    async typeInto(control, text) {
        await this.page.send('DOM.focus', { backendNodeId: control.backendDOMNodeId });
        await this.page.send('Input.insertText', { text });
    }
}

// The text read after a label: the score after "This spread:", the number after "Session spread:".
function after(texts, label) {
    const at = texts.indexOf(label);
    return at < 0 ? undefined : texts[at + 1];
}

// The guess read after each "Guess:", card by card.
function guessesIn(texts) {
    return texts.filter((text, i) => texts[i - 1] === 'Guess:');
}

// Reads the game window's numbers, and the names of its cards.
function gameState(tree, window) {
    const texts = Reader.texts(tree, window);
    return {
        spread: after(texts, 'Session spread:'),
        name: after(texts, 'Name:'),
        thisSpread: after(texts, 'This spread:'),
        overall: after(texts, 'Session overall:'),
        guesses: guessesIn(texts),
        cards: Reader.all(tree, 'image', undefined, window).map(Reader.nameOf),
    };
}

// A whole session through the accessibility tree alone: "Test & Train", the name typed into
// its text box and "Ok", four guesses, "Reveal cards" refused by an alert with its text and
// "OK", the fifth guess, the score and the cards after the reveal, a second spread, Exit, "Yes",
// the session's name and Enter, and "Exit" at the start. The log the program writes shows that each press was the
// program's own. Nothing drawn changes for the mirror.
export async function screenReader(context, { openProgram, storedFile, seedMs }) {
    const cards = dealAt(seedMs);
    const page = await openProgram(context);
    await page.send('Accessibility.enable');
    const reader = new Reader(page);
    const game = 'Clairdeck 1.0...';

    let { tree, window } = await reader.waitForWindow(context, 'Clairdeck 1.0');
    await context.shot(page, 'start-screen');
    // The canvas is the program, named, where the keys go; the control focused there is its
    // active descendant.
    const canvas = Reader.all(tree, 'application');
    if (canvas.length !== 1 || Reader.nameOf(canvas[0]) !== 'Clairdeck')
        throw new Error(`the canvas is ${JSON.stringify(canvas.map((node) => [Reader.role(node), Reader.nameOf(node)]))}`);
    if (Reader.all(tree, 'Canvas').length > 0)
        throw new Error('an unnamed canvas is still in the tree');
    const focusedAtStart = Reader.property(canvas[0], 'activedescendant')?.relatedNodes?.[0]?.idref;
    const testAndTrain = Reader.one(tree, 'button', 'Test & Train', window);
    for (const [role, name] of [['image', 'Clairdeck'], ['button', 'About'], ['button', 'Exit']]) {
        if (!Reader.one(tree, role, name, window))
            throw new Error(`the start screen has no ${role} "${name}"`);
    }
    if (!testAndTrain || focusedAtStart !== await reader.elementId(testAndTrain))
        throw new Error(`the canvas's active descendant is ${focusedAtStart}, not "Test & Train"`);
    await reader.press(context, 'Clairdeck 1.0', 'button', 'Test & Train');

    ({ tree, window } = await reader.waitForWindow(context, 'Name'));
    await reader.waitUntilGone(context, 'Clairdeck 1.0');
    const nameBox = Reader.all(tree, 'textbox', 'Enter your name:', window);
    if (nameBox.length !== 1 || Reader.texts(tree, window)[0] !== 'Enter your name:')
        throw new Error(`the name window reads ${JSON.stringify(Reader.texts(tree, window))} with ${nameBox.length} text boxes`);
    // The reader is taken to the control the program focused, the name box, and types there.
    await context.waitFor('the focus in the name box', async () => {
        const id = await page.evaluate('document.activeElement.id');
        return id === await reader.elementId(nameBox[0]) ? id : null;
    }).catch(async (error) => {
        throw new Error(`${error.message}; the focus is on ${await page.evaluate('document.activeElement.outerHTML')}`);
    });
    await page.send('Input.insertText', { text: 'Anna' });
    await context.waitFor('the name in the program\'s text box', async () =>
        (await page.evaluate('clairdeck.module.UTF16ToString(clairdeck.module._clairdeckAccessibleTree())')).includes('"value":"Anna"'));
    await context.shot(page, 'name-typed');
    await reader.press(context, 'Name', 'button', 'Ok');
    await reader.waitUntilGone(context, 'Name');

    ({ tree, window } = await reader.waitForTexts(context, game, 'the player\'s name',
        (texts) => after(texts, 'Name:') === 'Anna'));
    let state = gameState(tree, window);
    const expected = { spread: '1', name: 'Anna', thisSpread: '0 %', overall: '0 %', guesses: ['None', 'None', 'None', 'None', 'None'],
                       cards: [1, 2, 3, 4, 5].map((k) => `Card ${k}, face down`) };
    if (JSON.stringify(state) !== JSON.stringify(expected))
        throw new Error(`the game window reads ${JSON.stringify(state)}`);

    // Card 1 and 2 right, the others wrong.
    const guessed = cards.map((dealt, k) => symbols[k < 2 ? dealt : (dealt + 1) % 5]);
    for (let k = 0; k < 4; ++k)
        await reader.press(context, game, 'button', `${guessed[k]}, card ${k + 1}`);
    await reader.waitForTexts(context, game, 'four guesses',
        (texts) => JSON.stringify(guessesIn(texts)) === JSON.stringify([...guessed.slice(0, 4), 'None']));
    await reader.press(context, game, 'button', 'Reveal cards');

    // The missing guess: an alert dialog with its text, in front of a window it blocks.
    ({ tree, window } = await reader.waitForWindow(context, 'Clairdeck', 'alertdialog'));
    const text = 'Please enter guess for fifth card.';
    if (window.description?.value !== text || !Reader.texts(tree, window).includes(text) || !Reader.one(tree, 'button', 'OK', window))
        throw new Error(`the alert says ${JSON.stringify(window.description?.value)}, reads ${JSON.stringify(Reader.texts(tree, window))}`);
    if (Reader.one(tree, 'button', 'Reveal cards'))
        throw new Error('the game window\'s buttons can be pressed while the box stands');
    await context.waitFor('the focus on the box\'s OK', async () =>
        await page.evaluate('document.activeElement.textContent') === 'OK').catch(async (error) => {
        throw new Error(`${error.message}; the focus is on ${(await page.evaluate('document.activeElement.outerHTML')).slice(0, 200)}`);
    });
    await context.shot(page, 'missing-guess-alert');
    await reader.press(context, 'Clairdeck', 'button', 'OK');
    await reader.waitUntilGone(context, 'Clairdeck', 'alertdialog');
    if ((await storedFile(page, 'mid.cdk')).length !== 0)
        throw new Error('the refused reveal wrote to the log');

    await reader.press(context, game, 'button', `${guessed[4]}, card 5`);
    await reader.waitForTexts(context, game, 'the fifth guess', (texts) => guessesIn(texts)[4] === guessed[4]);
    await reader.press(context, game, 'button', 'Reveal cards');
    ({ tree, window } = await reader.waitForTexts(context, game, 'the score', (texts) => after(texts, 'This spread:') === '40 %'));
    state = gameState(tree, window);
    const faces = cards.map((dealt, k) => `Card ${k + 1}, ${symbols[dealt]}`);
    if (state.overall !== '40 %' || JSON.stringify(state.cards) !== JSON.stringify(faces))
        throw new Error(`after the reveal the game window reads ${JSON.stringify(state)}, not the cards ${faces}`);
    if (Reader.property(Reader.one(tree, 'button', 'New spread', window), 'disabled')?.value)
        throw new Error('"New spread" is still disabled after the reveal');
    await context.shot(page, 'spread-1-revealed');

    // Nothing drawn changes for the mirror: the page looks the same without it.
    const shot = async () => (await page.send('Page.captureScreenshot', { format: 'png' })).data;
    const withMirror = await shot();
    await page.evaluate(`(() => {
        clairdeckMirror.region.style.display = 'none';
        const canvas = document.getElementById('qtcanvas');
        window.clairdeckCanvasAttributes = ['role', 'aria-label', 'aria-activedescendant']
            .map((name) => [name, canvas.getAttribute(name)]);
        for (const [name] of clairdeckCanvasAttributes)
            canvas.removeAttribute(name);
    })()`);
    const without = await shot();
    await page.evaluate(`(() => {
        clairdeckMirror.region.style.display = '';
        const canvas = document.getElementById('qtcanvas');
        for (const [name, value] of clairdeckCanvasAttributes)
            if (value !== null)
                canvas.setAttribute(name, value);
    })()`);
    if (withMirror !== without) {
        context.files.writeFileSync(`${context.screens}/without-mirror.png`, Buffer.from(without, 'base64'));
        throw new Error('the page looks different with the mirror (see without-mirror.png)');
    }

    await reader.press(context, game, 'button', 'New spread');
    await reader.waitForTexts(context, game, 'the second spread', (texts) => after(texts, 'Session spread:') === '2');
    const second = cards.map((dealt, k) => symbols[k < 1 ? dealt : (dealt + 1) % 5]);
    for (let k = 0; k < 5; ++k)
        await reader.press(context, game, 'button', `${second[k]}, card ${k + 1}`);
    await reader.waitForTexts(context, game, 'five guesses', (texts) =>
        JSON.stringify(guessesIn(texts)) === JSON.stringify(second));
    await reader.press(context, game, 'button', 'Reveal cards');
    ({ tree, window } = await reader.waitForTexts(context, game, 'the second score',
        (texts) => after(texts, 'This spread:') === '20 %' && after(texts, 'Session overall:') === '30 %'));
    await context.shot(page, 'spread-2-revealed');
    const log = (await storedFile(page, 'mid.cdk')).toString('latin1');
    if (log !== '1 Score: 40 %\r\n2 Score: 20 %\r\n')
        throw new Error(`the log reads ${JSON.stringify(log)}`);

    await reader.press(context, game, 'button', 'Exit');
    ({ tree, window } = await reader.waitForWindow(context, 'Save session?'));
    await context.shot(page, 'save-question');
    await reader.press(context, 'Save session?', 'button', 'Yes');
    // The session's name, and Enter in its box for the window's default button, "Save".
    ({ tree, window } = await reader.waitForWindow(context, 'Save session...'));
    const sessionBox = Reader.all(tree, 'textbox', 'Sessionname:', window);
    if (sessionBox.length !== 1)
        throw new Error(`the save window has ${sessionBox.length} text boxes`);
    await reader.typeInto(sessionBox[0], 'Road');
    await context.waitFor('the session\'s name in the program\'s text box', async () =>
        (await page.evaluate('clairdeck.module.UTF16ToString(clairdeck.module._clairdeckAccessibleTree())')).includes('"value":"Road"'));
    await page.key('Enter');
    await reader.waitUntilGone(context, 'Save session...');
    await reader.waitUntilGone(context, game);
    const saved = (await storedFile(page, 'Road.txt'))?.toString('latin1') ?? '';
    if (!saved.startsWith('1 Score: 40 %\r\n2 Score: 20 %\r\n\r\nAnna has scored 30 % overall.'))
        throw new Error(`Road.txt reads ${JSON.stringify(saved)}`);
    await reader.waitForWindow(context, 'Clairdeck 1.0');
    await reader.press(context, 'Clairdeck 1.0', 'button', 'Exit');
    await context.waitFor('the program to end', () => page.evaluate('clairdeck.ended'));
    tree = await reader.tree();
    const left = Reader.all(tree, 'dialog').concat(Reader.all(tree, 'alertdialog'));
    if (left.length > 0)
        throw new Error(`after the end the tree still holds ${left.map(Reader.nameOf)}`);
    await context.shot(page, 'ended');
}
