// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked before the program (--pre-js). The program's folder is /clairdeck, a file system in
// memory whose copy lives in the browser's storage (IndexedDB, one database per site and
// folder): loaded before main() runs, made the current folder, and kept after every write
// (StorageWeb.cpp). A storage that cannot be read (IndexedDB not allowed) leaves the folder
// empty and the program starts: its first write then fails as on a full disk.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    var folder = "/clairdeck";
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.chdir(folder);
    addRunDependency("clairdeck-folder");
    FS.syncfs(true, function (error) {
        if (error)
            console.error("Clairdeck: the browser's storage could not be read: " + error);
        Module["clairdeckStorageError"] = error || null;
        removeRunDependency("clairdeck-folder");
    });
});
