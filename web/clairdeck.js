// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: starts the program in its canvas, and runs the panel beside it over the folder the
// program keeps its saved sessions in (Emscripten's file system, kept in IndexedDB).
'use strict';

(() => {
    const canvas = document.getElementById('qtcanvas');
    const loading = document.getElementById('loading');
    const list = document.getElementById('session-list');
    const empty = document.getElementById('panel-empty');
    const importInput = document.getElementById('import-input');
    const reportButton = document.getElementById('report-button');
    const status = document.getElementById('panel-status');
    const importLabel = document.querySelector('label[for="import-input"]');
    const record = document.getElementById('record');
    const recordActions = document.getElementById('record-actions');
    const holder = document.getElementById('panel-holder');

    // What the page knows of the running program, for the panel and for tests.
    const clairdeck = { module: null, folder: null, ended: false, sessions: [], record: false };
    window.clairdeck = clairdeck;

    function say(text, problem = false) {
        status.textContent = text;
        status.classList.toggle('problem', problem);
    }

    function loadScript(source) {
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = source;
            script.onload = resolve;
            script.onerror = () => reject(new Error(`${source} could not be loaded`));
            document.head.appendChild(script);
        });
    }

    // Compiled once per page, so that a second run of a module only instantiates it.
    const compiled = new Map();
    function compileOnce(wasmFile) {
        if (!compiled.has(wasmFile)) {
            compiled.set(wasmFile, WebAssembly.compileStreaming(fetch(wasmFile)).catch((error) => {
                compiled.delete(wasmFile);
                throw error;
            }));
        }
        return compiled.get(wasmFile);
    }
    function instantiateFrom(wasmFile) {
        return (imports, receive) => {
            compileOnce(wasmFile)
                .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
                .catch((error) => console.error(`${wasmFile}: ${error}`));
            return {};
        };
    }

    // The program's screen fitted to the page. The windows keep the desktop's pixel geometry,
    // and the largest of them, the game window, needs 804 x 585. Where the canvas is smaller
    // (a phone, a netbook), Qt is told of a screen that large (the canvas's size divided by a
    // scale) and the browser shows its picture at that scale, as a desktop shows a page at a
    // lower zoom. Qt measures the canvas with getBoundingClientRect() (its screen's size and
    // the origin of touches and the wheel) and places the mouse at the pointer events'
    // offsetX/offsetY; these are given to Qt in the screen's pixels. The scale is worked out
    // from the canvas's size each time, so that it is always the one of the size Qt is given.
    const programScreen = { width: 804, height: 585 };

    function screenScale(width, height) {
        if (!(width > 0 && height > 0))
            return 1;
        return Math.min(1, width / programScreen.width, height / programScreen.height);
    }

    function fitScreenToPage() {
        const pageRect = () => Element.prototype.getBoundingClientRect.call(canvas);
        const scaleNow = () => {
            const box = pageRect();
            return { box, scale: screenScale(box.width, box.height) };
        };
        canvas.getBoundingClientRect = () => {
            const { box, scale } = scaleNow();
            return new DOMRect(box.left, box.top, box.width / scale, box.height / scale);
        };
        // Each event's own value, shadowing the browser's for Qt's handlers that come after.
        const give = (object, name, value) => Object.defineProperty(object, name, { value, configurable: true });
        const onCanvas = (event) => event.target === canvas || canvas.contains(event.target);
        for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointerenter', 'pointerleave', 'pointercancel']) {
            window.addEventListener(type, (event) => {
                if (!onCanvas(event))
                    return;
                const { scale } = scaleNow();
                if (scale === 1)
                    return;
                give(event, 'offsetX', event.offsetX / scale);
                give(event, 'offsetY', event.offsetY / scale);
            }, true);
        }
        const fromOrigin = (object, box, scale) => {
            give(object, 'clientX', box.left + (object.clientX - box.left) / scale);
            give(object, 'clientY', box.top + (object.clientY - box.top) / scale);
        };
        for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
            window.addEventListener(type, (event) => {
                if (!onCanvas(event))
                    return;
                const { box, scale } = scaleNow();
                if (scale === 1)
                    return;
                // The three lists hold different objects for the same touch.
                const seen = new Set();
                for (const list of [event.touches, event.changedTouches, event.targetTouches]) {
                    for (const touch of list) {
                        if (!seen.has(touch)) {
                            seen.add(touch);
                            fromOrigin(touch, box, scale);
                        }
                    }
                }
            }, true);
        }
        window.addEventListener('wheel', (event) => {
            if (!onCanvas(event))
                return;
            const { box, scale } = scaleNow();
            if (scale !== 1)
                fromOrigin(event, box, scale);
        }, { capture: true, passive: true });
    }

    // What the program's screen is in the page: its scale, and a point of it (the windows'
    // places in clairdeck.windows()) in the page's coordinates.
    clairdeck.screen = {
        scale() {
            const box = Element.prototype.getBoundingClientRect.call(canvas);
            return screenScale(box.width, box.height);
        },
        toPage(x, y) {
            const box = Element.prototype.getBoundingClientRect.call(canvas);
            const scale = screenScale(box.width, box.height);
            return { x: box.left + x * scale, y: box.top + y * scale };
        },
    };
    fitScreenToPage();

    // Text the player types, as the program takes it. Keys reach Qt at the canvas, but text
    // that the browser gives whole, without keys (a phone keyboard's words and corrections, an
    // input method's compositions, a paste), needs a text field: the canvas is none, and on a
    // phone Qt's own hidden field keeps only the last character of each change. While the
    // program's focused control takes text, the page's own field beside the canvas has the
    // browser's focus; its keys are passed on to the canvas, and its text is given to the
    // control whole (PageKeyboardWeb.cpp): a composition shown as composing, the rest
    // committed.
    const textField = document.createElement('input');
    textField.type = 'text';
    textField.tabIndex = -1;
    textField.autocomplete = 'off';
    textField.spellcheck = false;
    textField.setAttribute('autocapitalize', 'off');
    textField.setAttribute('aria-label', 'Text for Clairdeck');
    textField.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;padding:0;border:0;opacity:0;pointer-events:none';
    canvas.after(textField);

    // Qt's hidden field carries a plain "contenteditable" property, which no field of the page
    // has.
    const isQtField = (target) => target instanceof HTMLInputElement && target.contenteditable === 'true';

    function isProgramInput(target) {
        return target === canvas || target === textField || canvas.contains(target) || isQtField(target);
    }

    function takeTypedText() {
        const give = (name, text) => {
            const module = clairdeck.module;
            if (module && !clairdeck.ended && module[name])
                module[name](text);
        };
        // What the browser wrote into the field stays out of it: the next change is then the
        // new text alone.
        const forget = (target) => {
            if (target instanceof HTMLInputElement)
                target.value = '';
            else
                for (const node of [...target.childNodes])
                    if (!(node instanceof HTMLInputElement))
                        node.remove();
        };
        let textWanted = false;
        window.addEventListener('clairdeck-text-field', (event) => {
            textWanted = event.detail?.wanted === true;
            if (textWanted && document.activeElement === canvas)
                textField.focus({ preventScroll: true });
            else if (!textWanted && document.activeElement === textField)
                canvas.focus({ preventScroll: true });
        });
        canvas.addEventListener('focus', () => {
            if (textWanted)
                textField.focus({ preventScroll: true });
        });
        // The field's keys are the canvas's: Qt's handlers there take them, and what they
        // take the field does not type.
        for (const type of ['keydown', 'keyup']) {
            textField.addEventListener(type, (event) => {
                if (event.isComposing || event.keyCode === 229)
                    return;
                const copy = new KeyboardEvent(type, {
                    key: event.key, code: event.code, location: event.location, repeat: event.repeat,
                    ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
                    keyCode: event.keyCode, charCode: event.charCode, which: event.which,
                    bubbles: true, cancelable: true,
                });
                canvas.dispatchEvent(copy);
                if (copy.defaultPrevented)
                    event.preventDefault();
            });
        }
        window.addEventListener('focusin', (event) => {
            if (isQtField(event.target))
                textField.focus({ preventScroll: true });
        }, true);
        const keysOfEdits = { deleteContentBackward: 'Backspace', deleteContentForward: 'Delete',
                              insertLineBreak: 'Enter', insertParagraph: 'Enter' };
        window.addEventListener('beforeinput', (event) => {
            if (!isProgramInput(event.target) || event.isComposing || event.inputType === 'insertCompositionText')
                return;
            event.preventDefault();
            if (/^insert(Text|ReplacementText|FromDrop)$/.test(event.inputType))
                give('clairdeckCommitText', event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
            else if (keysOfEdits[event.inputType])
                give('clairdeckPressKey', keysOfEdits[event.inputType]);
        }, true);
        window.addEventListener('input', (event) => {
            if (!isProgramInput(event.target))
                return;
            event.stopImmediatePropagation();
            if (!event.isComposing)
                forget(event.target);
        }, true);
        window.addEventListener('compositionstart', (event) => {
            if (isProgramInput(event.target))
                event.stopImmediatePropagation();
        }, true);
        window.addEventListener('compositionupdate', (event) => {
            if (!isProgramInput(event.target))
                return;
            event.stopImmediatePropagation();
            give('clairdeckComposeText', event.data ?? '');
        }, true);
        window.addEventListener('compositionend', (event) => {
            if (!isProgramInput(event.target))
                return;
            event.stopImmediatePropagation();
            give('clairdeckCommitText', event.data ?? '');
            const target = event.target;
            setTimeout(() => forget(target), 0);
        }, true);
        // The keys of a composition are the input method's, not the player's text.
        for (const type of ['keydown', 'keyup']) {
            window.addEventListener(type, (event) => {
                if (isProgramInput(event.target) && (event.isComposing || event.keyCode === 229))
                    event.stopImmediatePropagation();
            }, true);
        }
        // A paste, which Qt would take from the page's clipboard event as Ctrl+V.
        window.addEventListener('paste', (event) => {
            if (!isProgramInput(event.target))
                return;
            event.stopImmediatePropagation();
            event.preventDefault();
            give('clairdeckCommitText', event.clipboardData?.getData('text/plain') ?? '');
        }, true);
    }
    takeTypedText();

    // The keyboard between the program and the page: Tab on the program's last control
    // (Shift+Tab on its first) comes here, and the page's first (last) control takes the
    // focus; Tab into the canvas gives the program's first (last) control the focus. Controls
    // out of the Tab order (the screen readers' mirror of the windows) are passed over.
    function passKeyboardToPage() {
        const pageControls = () => [...document.querySelectorAll(
            'a[href], button, input, select, textarea, [tabindex]:not([tabindex="-1"])')]
            .filter((element) => !isProgramInput(element) && !element.disabled && element.tabIndex >= 0 &&
                    !element.closest('[hidden]') && element.getClientRects().length > 0);
        window.addEventListener('clairdeck-keyboard-leaves', (event) => {
            const controls = pageControls();
            const target = event.detail?.backwards ? controls.at(-1) : controls[0];
            if (target) {
                target.focus();
            } else {
                canvas.blur();
            }
        });
        let lastTab = null;
        window.addEventListener('keydown', (event) => {
            if (event.key === 'Tab')
                lastTab = { backwards: event.shiftKey, at: performance.now() };
        }, true);
        // Qt takes the canvas's presses for itself, and the browser's focus would stay where it
        // was (the panel): a press in the program brings the keyboard with it.
        for (const type of ['pointerdown', 'touchstart']) {
            window.addEventListener(type, (event) => {
                if (isProgramInput(event.target) && !isProgramInput(document.activeElement))
                    canvas.focus({ preventScroll: true });
            }, { capture: true, passive: true });
        }
        canvas.addEventListener('focus', (event) => {
            const byTab = lastTab !== null && performance.now() - lastTab.at < 1000;
            const fromPage = event.relatedTarget !== null && !isProgramInput(event.relatedTarget);
            if (byTab && (fromPage || event.relatedTarget === null) && clairdeck.module?.clairdeckKeyboardEnters)
                clairdeck.module.clairdeckKeyboardEnters(lastTab.backwards);
            lastTab = null;
        });
    }
    passKeyboardToPage();

    // Qt's qtloader.js would fetch the program's script as text and run it with eval(), which
    // this page's policy forbids; the script is loaded as a script instead, and the module is
    // given what qtloader gives it: the canvas to draw into and the font resolution.
    // The benchmarks (bench/web.sh) load another build's module into the same page.
    const program = new URLSearchParams(location.search).get('program')?.match(/^[A-Za-z_]+$/)?.[0] ?? 'Clairdeck';

    async function startProgram() {
        try {
            await loadScript(`${program}.js`);
            clairdeck.module = await createQtAppInstance({
                qtContainerElements: [canvas],
                qtFontDpi: 96,
                locateFile: (file) => file,
                instantiateWasm: instantiateFrom(`${program}.wasm`),
                setStatus: (text) => {
                    if (text.startsWith('Running'))
                        loading.hidden = true;
                },
                print: (text) => console.log(text),
                printErr: (text) => console.warn(text),
                onAbort: (text) => programEnded(`Clairdeck stopped: ${text}`),
                // Emscripten says 0 also when main() hands over to the event loop, which goes
                // on; qtloader.js does not take that for an end either.
                quit: (code) => {
                    if (code !== 0)
                        endedWith(code);
                },
            });
            clairdeck.folder = clairdeck.module.clairdeckFolder ?? clairdeck.module.FS.cwd();
            loading.hidden = true;
            refreshList();
            // The program saves sessions of its own; the list follows.
            setInterval(refreshList, 1000);
        } catch (error) {
            loading.hidden = false;
            loading.textContent = `Clairdeck could not be started: ${error.message ?? error}`;
        }
    }

    function programEnded(text, again = 'Reload the page to start it again.') {
        clairdeck.ended = true;
        loading.textContent = `${text} ${again}`;
        loading.hidden = false;
        canvas.hidden = true;
    }

    function fileSystem() {
        if (!clairdeck.module)
            throw new Error('Clairdeck has not started yet.');
        return clairdeck.module.FS;
    }

    function pathOf(name) {
        return `${clairdeck.folder}/${name}`;
    }

    // The folder's storage (app/StartUpWeb.js): only the tab whose program holds the folder
    // writes to it; any other tab reads what is stored, afresh each time.
    function storage() {
        return clairdeck.module?.clairdeckStorage ?? null;
    }

    function holdsFolder() {
        return storage()?.state === 'held';
    }

    const whyNotHeld = {
        refused: 'Clairdeck is running in another tab of this browser, and only that tab saves, deletes and brings in sessions. This tab lists what is stored and downloads it.',
        ended: 'Clairdeck has ended in this tab, so nothing is saved, deleted or brought in here. What is stored is listed and can be downloaded; reload the page to start Clairdeck again.',
        lost: 'Another tab of this browser took over the saved sessions while this tab was in the background, so Clairdeck has stopped here and writes nothing. What is stored is listed and can be downloaded.',
        unavailable: 'This browser does not let the page store anything here (a private window, or storage not allowed for this site): sessions cannot be saved, deleted or brought in. Allow the site to store data and reload the page.',
    };

    const recordName = 'played.cdk';
    const isSessionName = (name) => /\.txt$/i.test(name);
    const listed = (name) => isSessionName(name) || name === recordName;

    // What the folder lists: the saved sessions (its .txt files; the log, mid.cdk, is not one)
    // and whether it holds the record of play. The tab that holds the folder reads its own
    // copy, which every write goes through; any other tab reads the storage.
    async function storedNames() {
        if (holdsFolder()) {
            const FS = fileSystem();
            return FS.readdir(clairdeck.folder)
                .filter(listed)
                .filter((name) => FS.isFile(FS.stat(pathOf(name)).mode));
        }
        return Object.keys(await storage().stored(listed, false));
    }

    // The bytes and the time of stored files, by name.
    async function storedFiles(names) {
        if (holdsFolder()) {
            const FS = fileSystem();
            return Object.fromEntries(names.map((name) => {
                const path = pathOf(name);
                return [name, { bytes: FS.readFile(path), time: FS.stat(path).mtime }];
            }));
        }
        const wanted = new Set(names);
        return storage().stored((name) => wanted.has(name), true);
    }

    // Tells what failed without quoting the bytes of a file: a file that is not a session may
    // hold anything.
    function plain(text) {
        return String(text).replace(/[\u0000-\u0008\u000b-\u001f\u007f-\u009f]/g, '\ufffd');
    }

    // An error's own words, without their full stop: they are quoted inside a sentence.
    function errorText(error) {
        return plain(error?.message ?? error).replace(/\.$/, '');
    }

    let refreshing = false;
    let shown = null;
    async function refreshList() {
        const state = storage()?.state;
        if (!clairdeck.module || state === undefined || state === 'starting' || refreshing)
            return;
        refreshing = true;
        try {
            const names = (await storedNames()).sort((a, b) => a.localeCompare(b));
            const held = holdsFolder();
            const key = `${storage().state}\n${names.join('\n')}`;
            if (key !== shown)
                render(names, held);
            shown = key;
        } catch (error) {
            say(`The saved sessions cannot be read: ${errorText(error)}`, true);
        } finally {
            refreshing = false;
        }
    }

    function render(names, held) {
        const sessions = names.filter(isSessionName);
        clairdeck.sessions = sessions;
        clairdeck.record = names.includes(recordName);
        list.replaceChildren(...sessions.map((name) => sessionItem(name, held)));
        empty.hidden = sessions.length > 0;
        record.hidden = !clairdeck.record;
        recordActions.replaceChildren(...(clairdeck.record ? recordButtons(held) : []));
        importLabel.hidden = !held;
        importInput.disabled = !held;
        const why = held ? null : whyNotHeld[storage().state] ?? whyNotHeld.unavailable;
        holder.hidden = why === null;
        holder.textContent = why ?? '';
    }

    function button(text, title, action) {
        const element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        element.title = title;
        element.addEventListener('click', action);
        return element;
    }

    // A session saved under the empty name is the file ".txt"; it is shown by its file name.
    function sessionLabel(name) {
        return name.replace(/\.txt$/i, '') || name;
    }

    function sessionItem(name, held) {
        const item = document.createElement('li');
        const label = document.createElement('span');
        label.className = 'session-name';
        label.textContent = sessionLabel(name);
        item.append(label, button('Download', `Download ${name}`, () => downloadFile(name)));
        if (held)
            item.append(button('Delete', `Delete ${name}`, () => deleteSession(name)));
        return item;
    }

    function recordButtons(held) {
        const buttons = [button('Download', `Download ${recordName}`, () => downloadFile(recordName))];
        if (held)
            buttons.push(button('Delete', `Delete ${recordName}`, () => deleteRecord()));
        return buttons;
    }

    function offerDownload(bytes, name, type) {
        const url = URL.createObjectURL(new Blob([bytes], { type }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    async function downloadFile(name) {
        try {
            const file = (await storedFiles([name]))[name];
            if (!file)
                throw new Error('it is no longer stored');
            // The bytes as the program saved them: its line ends and its character set.
            offerDownload(file.bytes, name, 'application/octet-stream');
            say(`${name} downloaded.`);
        } catch (error) {
            say(`${name} cannot be read: ${errorText(error)}`, true);
        }
    }

    // Takes a file out of the folder and out of the storage, or leaves both as they were.
    async function removeStored(name) {
        const path = pathOf(name);
        fileSystem().unlink(path);
        try {
            await storage().keep([path]);
        } catch (error) {
            await storage().restore([path]).catch((reading) => console.error(`${name} could not be read back: ${reading}`));
            throw error;
        }
    }

    async function deleteSession(name) {
        if (!window.confirm(`Delete the saved session "${sessionLabel(name)}" from this browser? It cannot be brought back.`))
            return;
        try {
            await removeStored(name);
            say(`${name} deleted.`);
        } catch (error) {
            say(`${name} could not be deleted: ${errorText(error)}`, true);
        }
        refreshList();
    }

    async function deleteRecord() {
        if (!window.confirm('Delete the record of play from this browser? The record of all play starts again with the next spread revealed: the chance report no longer counts any spread played before. It cannot be brought back.'))
            return;
        try {
            await removeStored(recordName);
            say('The record of play is deleted; it starts again with the next spread revealed.');
        } catch (error) {
            say(`The record of play could not be deleted: ${errorText(error)}`, true);
        }
        refreshList();
    }

    // As the chance report bounds a saved session (report/reading/Inputs.h).
    const largestSession = 16 * 1024 * 1024;

    // Why a file's bytes are not a saved session, as the report's reader tells one: text with
    // a spread line first, or the closing block of a session without spreads; null when they
    // are one.
    function notASession(bytes) {
        const blank = (b) => b === 0x20 || (b >= 0x09 && b <= 0x0d);
        if (bytes.every(blank))
            return 'it is empty';
        if (bytes.includes(0))
            return 'it is not text';
        const head = new TextDecoder('utf-8').decode(bytes.subarray(0, 65536));
        const [first, second = ''] = head.split('\n', 2).map((line) => line.replace(/\r$/, ''));
        if (/^\d{1,10} Score: -?\d{1,10} %$/.test(first))
            return null;
        if (first === '' && /^[\s\S]* has scored \d{1,3} % overall\. Time: [\s\S]*\. Date [\s\S]*\.$/.test(second))
            return null;
        return 'it is not a saved Clairdeck session (one begins with a line such as "1 Score: 40 %")';
    }

    // Sessions saved by the desktop programs, brought in byte for byte with their file times
    // (the report falls back on them when a date cannot be read): all of them or none. Every
    // file is read and looked at before anything is stored, and they are stored in one
    // transaction.
    async function importSessions(files) {
        if (!holdsFolder()) {
            say(`Nothing was brought in: ${whyNotHeld[storage()?.state] ?? 'Clairdeck has not started yet.'}`, true);
            return;
        }
        const problems = [];
        const accepted = [];
        for (const file of files) {
            const why = !isSessionName(file.name) || file.name.includes('/') || file.name.includes('\0')
                ? 'not a saved session (.txt)'
                : file.size > largestSession ? 'larger than 16 MiB, far larger than any saved session' : null;
            if (why) {
                problems.push(`${file.name}: ${why}`);
                continue;
            }
            let bytes;
            try {
                bytes = new Uint8Array(await file.arrayBuffer());
            } catch (error) {
                problems.push(`${file.name}: it cannot be read (${errorText(error)})`);
                continue;
            }
            const notOne = notASession(bytes);
            if (notOne)
                problems.push(`${file.name}: ${notOne}`);
            else
                accepted.push({ file, bytes });
        }
        if (problems.length > 0) {
            say(`Nothing was brought in. ${plain(problems.join('; '))}.`, true);
            return;
        }
        const FS = fileSystem();
        const written = [];
        for (const { file, bytes } of accepted) {
            const path = pathOf(file.name);
            const exists = FS.analyzePath(path).exists;
            if (exists && !window.confirm(`A session "${sessionLabel(file.name)}" is already stored. Replace it?`))
                continue;
            const previous = exists ? { bytes: FS.readFile(path), time: FS.stat(path).mtime.getTime() } : null;
            written.push({ name: file.name, path, bytes, time: file.lastModified, previous });
        }
        if (written.length === 0) {
            say('Nothing was brought in.');
            return;
        }
        try {
            for (const entry of written) {
                FS.writeFile(entry.path, entry.bytes);
                FS.utime(entry.path, entry.time, entry.time);
            }
            await storage().keep(written.map((entry) => entry.path));
            say(`Brought in: ${plain(written.map((entry) => entry.name).join(', '))}.`);
        } catch (error) {
            // What the browser would not store is not shown as stored.
            for (const entry of written) {
                if (entry.previous) {
                    FS.writeFile(entry.path, entry.previous.bytes);
                    FS.utime(entry.path, entry.previous.time, entry.previous.time);
                } else if (FS.analyzePath(entry.path).exists) {
                    FS.unlink(entry.path);
                }
            }
            say(`The browser would not store the sessions (${errorText(error)}); nothing was brought in.`, true);
        }
        refreshList();
    }

    // The chance report, built for the browser from the report's own code, over a copy of the
    // stored sessions and the record of play; its page opens in a new tab from memory.
    async function chanceReport() {
        // The tab is opened at the click: opened later, after the report's work, a pop-up
        // blocker would take it for one the player did not ask for.
        const tab = window.open('', '_blank');
        if (!tab) {
            say('The browser blocked the new tab for the chance report. Allow pop-ups for this page and press "Chance report" again.', true);
            return;
        }
        tab.document.title = 'Chance report';
        tab.document.body.textContent = 'Working out the chance report…';
        try {
            const { html, messages } = await runReport(await storedFiles(await storedNames()));
            const url = URL.createObjectURL(new Blob([html], { type: 'text/html;charset=utf-8' }));
            tab.location.replace(url);
            say(messages.length > 0 ? `Chance report opened. ${plain(messages.join(' '))}` : 'Chance report opened in a new tab.');
        } catch (error) {
            tab.close();
            say(`The chance report could not be made: ${errorText(error)}`, true);
        }
    }

    // The report reads its folder as the Linux tool reads the program's: the sessions with the
    // record of play beside them.
    let reportScript = null;
    async function runReport(files) {
        reportScript ??= loadScript('clairdeck-report.js').catch((error) => {
            reportScript = null;
            throw error;
        });
        await reportScript;
        const messages = [];
        const report = await createChanceReport({
            locateFile: (file) => file,
            instantiateWasm: instantiateFrom('clairdeck-report.wasm'),
            print: () => {},
            printErr: (text) => messages.push(text),
        });
        report.FS.mkdir('/sessions');
        for (const [name, { bytes, time }] of Object.entries(files)) {
            report.FS.writeFile(`/sessions/${name}`, bytes);
            report.FS.utime(`/sessions/${name}`, time.getTime(), time.getTime());
        }
        report.FS.chdir('/');
        const code = report.callMain(['sessions', '--html', 'report.html']);
        if (!report.FS.analyzePath('/report.html').exists)
            throw new Error(messages.join(' ') || `the report ended with status ${code}`);
        return { html: report.FS.readFile('/report.html'), messages };
    }

    // The program's own end (its Exit): its windows are gone, and the page says so.
    function endedWith(code) {
        if (storage()?.state === 'refused')
            programEnded('Clairdeck is already running in another tab of this browser.', 'Go on there, or close that tab and reload this one.');
        else if (storage()?.state !== 'lost')
            programEnded(code === 0 ? 'Clairdeck has ended.' : `Clairdeck has ended with status ${code}.`);
    }
    window.addEventListener('clairdeck-exit', (event) => endedWith(event.detail?.status ?? 0));
    // The folder held, refused, let go or taken over (app/StartUpWeb.js): the panel follows.
    window.addEventListener('clairdeck-folder', (event) => {
        if (event.detail?.state !== 'held')
            say('');
        if (event.detail?.state === 'lost')
            programEnded('Another tab of this browser took over the saved sessions while this one was in the background, so Clairdeck has stopped in this tab.', 'Go on in that tab.');
        refreshList();
    });

    importInput.addEventListener('change', () => {
        const files = [...importInput.files];
        importInput.value = '';
        importSessions(files).catch((error) => say(`The sessions could not be brought in: ${errorText(error)}`, true));
    });
    reportButton.addEventListener('click', () => {
        chanceReport().catch((error) => say(`The chance report could not be made: ${errorText(error)}`, true));
    });

    // The program's shown windows, the one in front first, where each stands in the canvas
    // (WindowList.cpp).
    clairdeck.windows = () => {
        const module = clairdeck.module;
        const text = module.UTF8ToString
            ? module.UTF8ToString(module._clairdeckWindows())
            : (() => {
                const start = module._clairdeckWindows();
                const end = module.HEAPU8.indexOf(0, start);
                return new TextDecoder().decode(module.HEAPU8.subarray(start, end));
            })();
        return JSON.parse(text);
    };
    clairdeck.refreshList = refreshList;
    // "starting", "held", "refused", "ended", "lost" or "unavailable" (app/StartUpWeb.js).
    Object.defineProperty(clairdeck, 'state', { get: () => storage()?.state ?? 'starting' });

    // Once the program runs, the browser keeps the site's files (service-worker.js), so that
    // the page starts again without the network; registered only then, so that keeping them
    // does not slow the first start. Browsers have workers on secure origins only.
    function keepForOffline() {
        if (!clairdeck.module || program !== 'Clairdeck' || !('serviceWorker' in navigator))
            return;
        navigator.serviceWorker.register('service-worker.js')
            .catch((error) => console.warn(`The page cannot be kept for use offline: ${error.message ?? error}`));
    }
    startProgram().then(keepForOffline);
})();
