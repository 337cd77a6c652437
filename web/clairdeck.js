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

    // What the page knows of the running program, for the panel and for tests.
    const clairdeck = { module: null, folder: null, ended: false, sessions: [] };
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
                        programEnded(`Clairdeck has ended with status ${code}.`);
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

    function programEnded(text) {
        clairdeck.ended = true;
        loading.textContent = `${text} Reload the page to start it again.`;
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

    // The saved sessions: the folder's .txt files (the log, mid.cdk, is not one).
    function storedSessions() {
        const FS = fileSystem();
        return FS.readdir(clairdeck.folder)
            .filter((name) => /\.txt$/i.test(name))
            .filter((name) => FS.isFile(FS.stat(pathOf(name)).mode))
            .sort((a, b) => a.localeCompare(b));
    }

    // Writes what the panel changed through to IndexedDB; rejects when the browser refuses.
    function persist() {
        return new Promise((resolve, reject) => {
            fileSystem().syncfs(false, (error) => {
                if (error)
                    reject(new Error(typeof error === 'object' ? (error.message ?? `error ${error.errno}`) : String(error)));
                else
                    resolve();
            });
        });
    }

    function refreshList() {
        if (!clairdeck.module || clairdeck.ended)
            return;
        let names;
        try {
            names = storedSessions();
        } catch (error) {
            say(`The saved sessions cannot be read: ${error.message ?? error}`, true);
            return;
        }
        if (names.join('\n') === clairdeck.sessions.join('\n') && list.childElementCount === names.length)
            return;
        clairdeck.sessions = names;
        list.replaceChildren(...names.map(sessionItem));
        empty.hidden = names.length > 0;
    }

    function sessionItem(name) {
        const item = document.createElement('li');
        const label = document.createElement('span');
        label.className = 'session-name';
        label.textContent = name.replace(/\.txt$/i, '');
        const download = document.createElement('button');
        download.type = 'button';
        download.textContent = 'Download';
        download.title = `Download ${name}`;
        download.addEventListener('click', () => downloadSession(name));
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = 'Delete';
        remove.title = `Delete ${name}`;
        remove.addEventListener('click', () => deleteSession(name));
        item.append(label, download, remove);
        return item;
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

    function downloadSession(name) {
        try {
            // The bytes as the program saved them: its line ends and its character set.
            offerDownload(fileSystem().readFile(pathOf(name)), name, 'application/octet-stream');
            say(`${name} downloaded.`);
        } catch (error) {
            say(`${name} cannot be read: ${error.message ?? error}`, true);
        }
    }

    async function deleteSession(name) {
        if (!window.confirm(`Delete the saved session "${name.replace(/\.txt$/i, '')}" from this browser? It cannot be brought back.`))
            return;
        try {
            fileSystem().unlink(pathOf(name));
            await persist();
            say(`${name} deleted.`);
        } catch (error) {
            say(`${name} could not be deleted: ${error.message ?? error}`, true);
        }
        refreshList();
    }

    // Sessions saved by the desktop programs, brought in byte for byte with their file times
    // (the report falls back on them when a date cannot be read).
    async function importSessions(files) {
        const FS = fileSystem();
        const written = [];
        const refused = [];
        for (const file of files) {
            if (!/\.txt$/i.test(file.name) || file.name.includes('/') || file.name.startsWith('.')) {
                refused.push(file.name);
                continue;
            }
            const path = pathOf(file.name);
            if (FS.analyzePath(path).exists &&
                !window.confirm(`A session "${file.name.replace(/\.txt$/i, '')}" is already stored. Replace it?`))
                continue;
            const bytes = new Uint8Array(await file.arrayBuffer());
            const previous = FS.analyzePath(path).exists ? FS.readFile(path) : null;
            FS.writeFile(path, bytes);
            FS.utime(path, file.lastModified, file.lastModified);
            written.push({ name: file.name, path, previous });
        }
        try {
            if (written.length > 0)
                await persist();
            const names = written.map((entry) => entry.name).join(', ');
            const refusedText = refused.length > 0 ? ` Not sessions (.txt): ${refused.join(', ')}.` : '';
            say(written.length > 0 ? `Brought in: ${names}.${refusedText}` : refusedText.trim(), refused.length > 0);
        } catch (error) {
            // What the browser would not store is not shown as stored.
            for (const entry of written) {
                if (entry.previous)
                    FS.writeFile(entry.path, entry.previous);
                else
                    FS.unlink(entry.path);
            }
            say(`The browser would not store the sessions (${error.message ?? error}); nothing was brought in.`, true);
        }
        refreshList();
    }

    // The chance report, built for the browser from the report's own code, over a copy of the
    // stored sessions; its page opens in a new tab from memory.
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
            const { html, messages } = await runReport(storedSessions());
            const url = URL.createObjectURL(new Blob([html], { type: 'text/html;charset=utf-8' }));
            tab.location.replace(url);
            say(messages.length > 0 ? `Chance report opened. ${messages.join(' ')}` : 'Chance report opened in a new tab.');
        } catch (error) {
            tab.close();
            say(`The chance report could not be made: ${error.message ?? error}`, true);
        }
    }

    let reportScript = null;
    async function runReport(names) {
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
        const FS = fileSystem();
        report.FS.mkdir('/sessions');
        for (const name of names) {
            const path = pathOf(name);
            const { mtime } = FS.stat(path);
            report.FS.writeFile(`/sessions/${name}`, FS.readFile(path));
            report.FS.utime(`/sessions/${name}`, mtime.getTime(), mtime.getTime());
        }
        report.FS.chdir('/');
        const code = report.callMain(['sessions', '--html', 'report.html']);
        if (!report.FS.analyzePath('/report.html').exists)
            throw new Error(messages.join(' ') || `the report ended with status ${code}`);
        return { html: report.FS.readFile('/report.html'), messages };
    }

    // The program's own end (its Exit): its windows are gone, and the page says so.
    window.addEventListener('clairdeck-exit', (event) => {
        const code = event.detail?.status ?? 0;
        programEnded(code === 0 ? 'Clairdeck has ended.' : `Clairdeck has ended with status ${code}.`);
    });

    importInput.addEventListener('change', () => {
        const files = [...importInput.files];
        importInput.value = '';
        importSessions(files).catch((error) => say(`The sessions could not be brought in: ${error.message ?? error}`, true));
    });
    reportButton.addEventListener('click', () => {
        chanceReport().catch((error) => say(`The chance report could not be made: ${error.message ?? error}`, true));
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
    startProgram();
})();
