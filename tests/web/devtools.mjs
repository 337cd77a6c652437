// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small client of Chromium's DevTools protocol, enough to drive the program's page with real
// pointer and key events; no packages.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

import { SimpleWebSocket } from './websocket.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `check` returns a value other than undefined, null or false, and returns it.
export async function waitFor(what, check, timeoutMs = 20000, everyMs = 100) {
    const deadline = Date.now() + timeoutMs;
    let last;
    for (;;) {
        try {
            // A check that never answers (a tab held by a dialog) counts as a timeout too.
            let timer;
            const silence = new Promise((resolve, reject) => {
                timer = setTimeout(() => reject(new Error('no answer')), Math.max(deadline - Date.now(), 0) + 1000);
            });
            const value = await Promise.race([check(), silence]).finally(() => clearTimeout(timer));
            if (value !== undefined && value !== null && value !== false)
                return value;
        } catch (error) {
            last = error;
        }
        if (Date.now() > deadline)
            throw new Error(`timed out waiting for ${what}${last ? ` (last error: ${last.message})` : ''}`);
        await sleep(everyMs);
    }
}

class Connection {
    constructor(socket) {
        this.socket = socket;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        socket.onmessage = (data) => {
            const message = JSON.parse(data);
            if (message.id !== undefined) {
                const waiting = this.pending.get(message.id);
                this.pending.delete(message.id);
                if (!waiting)
                    return;
                if (message.error)
                    waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
                else
                    waiting.resolve(message.result);
            } else {
                for (const listener of this.listeners)
                    listener(message);
            }
        };
        socket.onclose = () => {
            for (const waiting of this.pending.values())
                waiting.reject(new Error(`${waiting.method}: the browser closed the connection`));
            this.pending.clear();
        };
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject, method });
            this.socket.send(JSON.stringify(message));
        });
    }
}

// One tab of the browser, attached through its own session of the browser's connection.
export class Page {
    constructor(browser, targetId, sessionId) {
        this.browser = browser;
        this.targetId = targetId;
        this.sessionId = sessionId;
        this.console = [];
        this.exceptions = [];
        this.dialogs = [];
        this.requests = [];
        browser.connection.listeners.push((message) => {
            if (message.sessionId !== sessionId)
                return;
            if (message.method === 'Runtime.consoleAPICalled') {
                const text = message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
                this.console.push(`${message.params.type}: ${text}`);
            } else if (message.method === 'Runtime.exceptionThrown') {
                const details = message.params.exceptionDetails;
                this.exceptions.push(details.exception?.description ?? details.text);
            } else if (message.method === 'Network.requestWillBeSent') {
                this.requests.push(message.params.request.url);
            } else if (message.method === 'Log.entryAdded') {
                // The browser's own messages: a policy's refusal, a failed request.
                const entry = message.params.entry;
                this.console.push(`${entry.source} ${entry.level}: ${entry.text}${entry.url ? ` (${entry.url})` : ''}`);
            } else if (message.method === 'Page.javascriptDialogOpening') {
                this.dialogs.push(message.params);
                if (this.answerDialogs !== undefined)
                    this.send('Page.handleJavaScriptDialog', { accept: this.answerDialogs }).catch(() => {});
            }
        });
    }

    send(method, params = {}) {
        return this.browser.connection.send(method, params, this.sessionId);
    }

    // The value of a JavaScript expression in the page, awaited when it is a promise.
    async evaluate(expression) {
        const result = await this.send('Runtime.evaluate', {
            expression, awaitPromise: true, returnByValue: true, userGesture: true,
        });
        if (result.exceptionDetails) {
            const details = result.exceptionDetails;
            throw new Error(`in the page: ${details.exception?.description ?? details.text}`);
        }
        return result.result.value;
    }

    async navigate(url) {
        await this.send('Page.navigate', { url });
    }

    async reload() {
        await this.send('Page.reload', { ignoreCache: false });
    }

    async mouseMove(x, y) {
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y, button: 'none', buttons: 0 });
    }

    // A left click as the hand makes it: the pointer goes there, presses and lets go.
    async click(x, y) {
        await this.mouseMove(x, y);
        await sleep(30);
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
        await sleep(30);
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
        await sleep(60);
    }

    // A tap of one finger, as a touch screen gives it.
    async tap(x, y) {
        await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
        await sleep(50);
        await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(80);
    }

    // Printable text, one key at a time, as a keyboard types it.
    async type(text) {
        for (const character of text) {
            const upper = character.toUpperCase();
            const letter = /^[a-z]$/i.test(character);
            const code = letter ? `Key${upper}` : /^[0-9]$/.test(character) ? `Digit${character}` : '';
            const keyCode = letter ? upper.charCodeAt(0) : character.charCodeAt(0);
            const common = { key: character, code, windowsVirtualKeyCode: keyCode,
                             modifiers: letter && character === upper ? 8 : 0 };
            await this.send('Input.dispatchKeyEvent', { type: 'keyDown', text: character, unmodifiedText: character, ...common });
            await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
            await sleep(20);
        }
    }

    // A named key: Enter, Escape, Tab, Backspace.
    async key(name, modifiers = 0) {
        const keys = {
            Enter: { code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' },
            Escape: { code: 'Escape', windowsVirtualKeyCode: 27 },
            Tab: { code: 'Tab', windowsVirtualKeyCode: 9 },
            Backspace: { code: 'Backspace', windowsVirtualKeyCode: 8 },
        };
        const { text, ...known } = keys[name];
        await this.send('Input.dispatchKeyEvent', { type: 'keyDown', key: name, modifiers, ...known, ...(text ? { text } : {}) });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: name, modifiers, ...known });
        await sleep(60);
    }

    // Hands files to a file input as if the player had chosen them in the browser's dialog.
    async chooseFiles(selector, files) {
        const { root } = await this.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await this.send('DOM.querySelector', { nodeId: root.nodeId, selector });
        if (!nodeId)
            throw new Error(`no ${selector} in the page`);
        await this.send('DOM.setFileInputFiles', { nodeId, files });
    }

    // The document's own bytes as the tab received them (not the DOM the browser made of them).
    async documentSource() {
        const { frameTree } = await this.send('Page.getResourceTree');
        const { content, base64Encoded } = await this.send('Page.getResourceContent', {
            frameId: frameTree.frame.id, url: frameTree.frame.url,
        });
        return base64Encoded ? Buffer.from(content, 'base64') : Buffer.from(content, 'utf8');
    }

    // Answers every dialog (alert, confirm) the page opens from now on, with OK or Cancel.
    answerDialogsWith(accept) {
        this.answerDialogs = accept;
    }

    async screenshot(file) {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
        writeFileSync(file, Buffer.from(data, 'base64'));
    }

    // The colour of one pixel of the page's rendering, as [r, g, b].
    async pixel(x, y) {
        const { data } = await this.send('Page.captureScreenshot', {
            format: 'png', clip: { x, y, width: 1, height: 1, scale: 1 },
        });
        return decodeOnePixelPng(Buffer.from(data, 'base64'));
    }

    async close() {
        await this.browser.connection.send('Target.closeTarget', { targetId: this.targetId });
    }
}

// A one-pixel PNG as Chromium writes it: one IDAT, zlib, filter byte then RGB(A).
function decodeOnePixelPng(png) {
    let offset = 8;
    const idat = [];
    let colourType = 2;
    while (offset < png.length) {
        const length = png.readUInt32BE(offset);
        const type = png.toString('latin1', offset + 4, offset + 8);
        const body = png.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR')
            colourType = body[9];
        if (type === 'IDAT')
            idat.push(body);
        offset += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(idat));
    if (colourType !== 2 && colourType !== 6)
        throw new Error(`unexpected PNG colour type ${colourType}`);
    return [raw[1], raw[2], raw[3]];
}

// A headless Chromium of its own: a fresh profile, no network of its own, the DevTools
// protocol on a port it chooses.
export class Browser {
    static async launch({ width = 1280, height = 900, extraArguments = [] } = {}) {
        const profile = mkdtempSync(join(tmpdir(), 'clairdeck-chromium-'));
        const args = [
            '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-default-apps', '--disable-extensions', '--no-default-browser-check',
            '--enable-unsafe-swiftshader',
            `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
            '--remote-debugging-port=0', ...extraArguments, 'about:blank',
        ];
        // Chromium's sandbox cannot run as root; anyone else keeps it.
        if (process.getuid && process.getuid() === 0)
            args.unshift('--no-sandbox');
        const chromium = process.env.CLAIRDECK_CHROMIUM || '/usr/bin/chromium';
        const child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe'] });
        let errors = '';
        const address = await new Promise((resolve, reject) => {
            const timer = setTimeout(() => reject(new Error(`Chromium did not start:\n${errors}`)), 30000);
            child.stderr.on('data', (chunk) => {
                errors += chunk;
                const found = /DevTools listening on (ws:\/\/\S+)/.exec(errors);
                if (found) {
                    clearTimeout(timer);
                    resolve(found[1]);
                }
            });
            child.on('exit', (status) => {
                clearTimeout(timer);
                reject(new Error(`Chromium ended with status ${status}:\n${errors}`));
            });
        });
        const socket = await SimpleWebSocket.connect(address);
        return new Browser(child, profile, new Connection(socket), width, height);
    }

    constructor(child, profile, connection, width, height) {
        this.child = child;
        this.profile = profile;
        this.connection = connection;
        this.width = width;
        this.height = height;
        this.child.stderr.resume();
        this.events = [];
        connection.listeners.push((message) => {
            if (!message.sessionId)
                this.events.push(message);
        });
    }

    // Downloads land in `folder`, and their progress is told as events.
    async downloadInto(folder) {
        await this.connection.send('Browser.setDownloadBehavior', {
            behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true,
        });
    }

    // The downloads that ended, as { guid, suggestedFilename, state }.
    downloads() {
        const started = new Map();
        for (const event of this.events) {
            if (event.method === 'Browser.downloadWillBegin')
                started.set(event.params.guid, event.params.suggestedFilename);
        }
        return this.events
            .filter((event) => event.method === 'Browser.downloadProgress' && event.params.state !== 'inProgress')
            .map((event) => ({ guid: event.params.guid, state: event.params.state,
                               suggestedFilename: started.get(event.params.guid) }));
    }

    // A new tab on `url`, attached, with its console, exceptions and dialogs recorded.
    async newPage(url = 'about:blank') {
        const { targetId } = await this.connection.send('Target.createTarget', { url: 'about:blank' });
        return this.attach(targetId, url);
    }

    async attach(targetId, url = undefined) {
        const { sessionId } = await this.connection.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, targetId, sessionId);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.send('Log.enable');
        await page.send('Network.enable');
        await page.send('Emulation.setDeviceMetricsOverride', {
            width: this.width, height: this.height, deviceScaleFactor: 1, mobile: false,
        });
        if (url)
            await page.navigate(url);
        return page;
    }

    // The tabs the browser has open, as DevTools lists them.
    async tabs() {
        const { targetInfos } = await this.connection.send('Target.getTargets');
        return targetInfos.filter((target) => target.type === 'page');
    }

    async close() {
        const ended = this.child.exitCode !== null || this.child.signalCode !== null
            ? Promise.resolve()
            : new Promise((resolve) => this.child.once('exit', resolve));
        this.connection.send('Browser.close').catch(() => {});
        await Promise.race([ended, sleep(5000)]);
        if (this.child.exitCode === null && this.child.signalCode === null) {
            this.child.kill('SIGKILL');
            await ended;
        }
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    }
}

export { sleep };
