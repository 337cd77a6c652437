// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web program's start, linked before it (--pre-js).
// The program's own file, from whose name its title comes (ProgramTitle.cpp), lies in the root
// of the browser's file system, named as the build names it.
Module["thisProgram"] = "/Clairdeck.wasm";
// main() waits for the browser (the folder's lock, its first write) before Qt's exec() hands
// the program to the browser's loop by throwing "unwind", which Emscripten's start catches.
// After such a wait main() goes on in a promise, where nothing catches it: it is the same
// normal end of main(), not an error.
window.addEventListener("unhandledrejection", function (event) {
    if (event.reason === "unwind")
        event.preventDefault();
});
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    FS.writeFile(Module["thisProgram"], new Uint8Array(0));
    // The program's folder is /clairdeck, a file system in memory whose copy lives in the
    // browser's storage (IndexedDB, one database per site and folder): loaded before main()
    // runs, made the current folder, and kept after every write (StorageWeb.cpp). A storage
    // that cannot be read (IndexedDB not allowed) leaves the folder empty and the program
    // starts: its first write then fails as on a full disk.
    // The page's own scripts find it as Module.clairdeckFolder, and its files through Module.FS.
    var folder = "/clairdeck";
    Module["clairdeckFolder"] = folder;
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.chdir(folder);
    addRunDependency("clairdeck-folder");
    FS.syncfs(true, function (error) {
        if (error)
            console.error("Clairdeck: the browser's storage could not be read: " + error);
        Module["clairdeckStorageError"] = error || null;
        // The latest time a kept file carries: every later write is kept with a later one.
        var latest = 0;
        FS.readdir(folder).forEach(function (name) {
            if (name !== "." && name !== "..")
                latest = Math.max(latest, FS.stat(folder + "/" + name).mtime.getTime());
        });
        Module["clairdeckLastStamp"] = latest;
        removeRunDependency("clairdeck-folder");
    });
});
