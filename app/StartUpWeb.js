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

// The program's folder is /clairdeck, a file system in memory whose copy lives in the
// browser's storage: IndexedDB, in the database and the store Emscripten's IDBFS keeps (one
// database per site and folder, a record per file under its path), so that sessions stored by
// earlier versions stay. Every tab of the site sees the same records, and a tab's copy in
// memory may be older than them: so nothing ever writes the whole folder. A write stores the
// records of the files it changed and nothing else, and only the tab that holds the folder
// writes (FolderLockWeb.cpp decides which: the browser's Web Locks, or, where a page has none,
// a lease kept here). The page's own scripts find this as Module.clairdeckStorage, the folder
// as Module.clairdeckFolder, and its files through Module.FS.
Module["clairdeckStorage"] = (function () {
    var folder = "/clairdeck";
    // The lease's record shares the files' store, so that a write and the check that this tab
    // still holds the folder are one transaction. It has no "timestamp", so IDBFS's own listing
    // (its timestamp index) never takes it for a file.
    var holderKey = "clairdeck:holder";
    // A tab renews its lease five times in its length; a tab that crashed lets it lapse in
    // seconds. A renewal keeps a tab's lease only while no other tab has taken the folder, so a
    // background tab that the browser slowed past its lease is never a second writer: it finds
    // the folder taken and stops.
    var leaseMs = 10000;
    var renewMs = 2000;
    var storage = {
        folder: folder,
        // "starting", then "held" (this tab writes), "refused" (another tab holds the folder),
        // "ended" (the program has ended here), "lost" (another tab took the folder over while
        // this one's lease had lapsed) or "unavailable" (the storage cannot be written).
        state: "starting",
        byLease: false,
        id: tabId(),
        renewal: null,
    };

    // A reloaded tab is the same tab: its id comes back from the tab's own session storage,
    // written as the page goes, so that it may take up its own lease at once. It is taken out
    // at start, so that a tab duplicated from a running one does not share its id.
    function tabId() {
        try {
            var kept = window.sessionStorage.getItem("clairdeck-tab");
            if (kept) {
                window.sessionStorage.removeItem("clairdeck-tab");
                return kept;
            }
        } catch (error) {
            // No session storage here: the tab is a new one.
        }
        var bytes = new Uint8Array(16);
        crypto.getRandomValues(bytes);
        return Array.prototype.map.call(bytes, function (b) { return (b + 256).toString(16).slice(1); }).join("");
    }

    function asError(error, what) {
        if (error instanceof Error || (typeof DOMException !== "undefined" && error instanceof DOMException))
            return error;
        return new Error(what + (error ? ": " + error : ""));
    }

    function database() {
        return new Promise(function (resolve, reject) {
            try {
                IDBFS.getDB(folder, function (error, db) {
                    if (error || !db)
                        reject(asError(error, "the browser's storage cannot be opened"));
                    else
                        resolve(db);
                });
            } catch (error) {
                reject(asError(error, "the browser's storage cannot be opened"));
            }
        });
    }

    // One transaction over the files' store. `work(store, done, fail)` makes its requests;
    // the promise holds what it gave done() once the transaction has completed (for a write:
    // once the browser has it on its disk), or rejects with what failed, all of it undone.
    function transact(mode, work) {
        return database().then(function (db) {
            return new Promise(function (resolve, reject) {
                var transaction;
                try {
                    transaction = mode === "readwrite"
                        ? db.transaction([IDBFS.DB_STORE_NAME], mode, { durability: "strict" })
                        : db.transaction([IDBFS.DB_STORE_NAME], mode);
                } catch (error) {
                    reject(asError(error, "the browser's storage cannot be used"));
                    return;
                }
                var result;
                var failure = null;
                var fail = function (error) {
                    if (!failure)
                        failure = asError(error, "the browser did not store it");
                    try {
                        transaction.abort();
                    } catch (ignored) {
                        // Already ending; onabort says why.
                    }
                };
                var guard = function (step) {
                    return function (event) {
                        try {
                            step(event);
                        } catch (error) {
                            fail(error);
                        }
                    };
                };
                transaction.oncomplete = function () { resolve(result); };
                transaction.onabort = function () {
                    reject(failure || asError(transaction.error, "the browser did not store it"));
                };
                try {
                    work(transaction.objectStore(IDBFS.DB_STORE_NAME), function (value) { result = value; }, fail, guard);
                } catch (error) {
                    fail(error);
                }
            });
        });
    }

    function inFolder(path) {
        return path.lastIndexOf(folder + "/", 0) === 0 && path.indexOf("/", folder.length + 1) < 0 &&
            path.length > folder.length + 1;
    }

    // A file name as the program gives it (relative to its current folder, or whole), as the
    // path IDBFS names its record by.
    storage.pathOf = function (name) {
        var path = name.charAt(0) === "/" ? name : FS.cwd() + "/" + name;
        var parts = [];
        path.split("/").forEach(function (part) {
            if (part === "..")
                parts.pop();
            else if (part !== "" && part !== ".")
                parts.push(part);
        });
        return "/" + parts.join("/");
    };

    function fileRecord(path) {
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode))
            throw new Error(path + " is not a file");
        return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
    }

    // A stored file put in the folder in memory as it was stored.
    function putInMemory(path, bytes, mode, time) {
        FS.writeFile(path, bytes);
        FS.chmod(path, mode);
        FS.utime(path, time.getTime(), time.getTime());
    }

    function whyNotHeld() {
        switch (storage.state) {
        case "refused":
            return "Clairdeck is running in another tab of this browser, which keeps the saved sessions";
        case "lost":
            return "another tab of this browser has taken over the saved sessions";
        case "ended":
            return "Clairdeck has ended in this tab";
        case "starting":
            return "Clairdeck is still starting";
        default:
            return "the browser's storage cannot be written";
        }
    }

    function changed(state) {
        storage.state = state;
        window.dispatchEvent(new CustomEvent("clairdeck-folder", { detail: { state: state } }));
    }

    function lost() {
        if (storage.renewal !== null)
            clearInterval(storage.renewal);
        storage.renewal = null;
        if (storage.state === "held")
            changed("lost");
    }

    // Stores the files of `paths` (whole paths in the folder) as the folder in memory has them
    // now, and takes out the records of those it no longer has, in one transaction: all or
    // nothing. Nothing else is touched, whatever this tab's copy of the folder holds.
    storage.keep = function (paths) {
        if (storage.state !== "held")
            return Promise.reject(new Error("nothing is written from this tab: " + whyNotHeld()));
        var changes;
        try {
            changes = paths.map(function (path) {
                if (!inFolder(path))
                    throw new Error(path + " is not a file of the folder " + folder);
                return { path: path, record: FS.analyzePath(path).exists ? fileRecord(path) : null };
            });
        } catch (error) {
            return Promise.reject(error);
        }
        return transact("readwrite", function (store, done, fail, guard) {
            var write = function () {
                changes.forEach(function (change) {
                    if (change.record)
                        store.put(change.record, change.path);
                    else
                        store.delete(change.path);
                });
                done(true);
            };
            if (!storage.byLease) {
                write();
                return;
            }
            var request = store.get(holderKey);
            request.onsuccess = guard(function () {
                var holder = request.result;
                if (!holder || holder.owner !== storage.id) {
                    fail(new Error("another tab of this browser has taken over the saved sessions"));
                    lost();
                    return;
                }
                store.put({ owner: storage.id, expires: Date.now() + leaseMs }, holderKey);
                write();
            });
        });
    };

    // Puts the files of `paths` in memory back as the storage holds them (or takes them out
    // where it holds none): after a refused write, what the folder shows is what is stored.
    storage.restore = function (paths) {
        return transact("readonly", function (store, done, fail, guard) {
            var records = {};
            paths.forEach(function (path) {
                var request = store.get(path);
                request.onsuccess = guard(function () { records[path] = request.result || null; });
            });
            done(records);
        }).then(function (records) {
            Object.keys(records).forEach(function (path) {
                var record = records[path];
                if (record && record.contents) {
                    putInMemory(path, new Uint8Array(record.contents), record.mode, record.timestamp);
                } else if (FS.analyzePath(path).exists) {
                    FS.unlink(path);
                }
            });
        });
    };

    // The stored files of the folder, read afresh: name -> { bytes, time, mode } for the names
    // that `wanted` accepts (all when it is not given), or only the names when `withBytes` is
    // false.
    storage.stored = function (wanted, withBytes) {
        var range = IDBKeyRange.bound(folder + "/", folder + "0", false, true);
        if (withBytes === false) {
            // The names alone, read without the files' contents: the panel asks every second.
            return transact("readonly", function (store, done, fail, guard) {
                var request = store.getAllKeys(range);
                request.onsuccess = guard(function () {
                    var found = {};
                    request.result.forEach(function (key) {
                        var name = String(key).slice(folder.length + 1);
                        if (inFolder(String(key)) && (!wanted || wanted(name)))
                            found[name] = {};
                    });
                    done(found);
                });
            });
        }
        return transact("readonly", function (store, done, fail, guard) {
            var found = {};
            var request = store.openCursor(range);
            request.onsuccess = guard(function () {
                var cursor = request.result;
                if (!cursor) {
                    done(found);
                    return;
                }
                var path = String(cursor.primaryKey);
                var record = cursor.value;
                var name = path.slice(folder.length + 1);
                if (inFolder(path) && record && record.contents && FS.isFile(record.mode) && (!wanted || wanted(name)))
                    found[name] = { bytes: new Uint8Array(record.contents), time: record.timestamp, mode: record.mode };
                cursor.continue();
            });
        });
    };

    // The folder in memory made what the storage holds.
    storage.load = function () {
        return storage.stored(null, true).then(function (files) {
            FS.readdir(folder).forEach(function (name) {
                if (name !== "." && name !== ".." && FS.isFile(FS.stat(folder + "/" + name).mode))
                    FS.unlink(folder + "/" + name);
            });
            Object.keys(files).forEach(function (name) {
                putInMemory(folder + "/" + name, files[name].bytes, files[name].mode, files[name].time);
            });
        });
    };

    function setHeld() {
        changed("held");
        // Read again now that no other tab writes: a tab that had the folder may have saved a
        // session after this one loaded it.
        return storage.load();
    }

    // Under the browser's Web Locks: this tab has the lock, which no other tab has while it
    // runs.
    storage.holdByLock = function () {
        storage.byLease = false;
        return setHeld();
    };

    // Without Web Locks: the lease, taken where no other tab's lease is live. A lease that ends
    // further ahead than a lease is long was written under a clock set back since: lapsed too.
    // Resolves true when taken, false when another tab holds it.
    storage.holdByLease = function () {
        return transact("readwrite", function (store, done, fail, guard) {
            var request = store.get(holderKey);
            request.onsuccess = guard(function () {
                var holder = request.result;
                var now = Date.now();
                var live = holder && holder.owner !== storage.id && typeof holder.expires === "number" &&
                    holder.expires > now && holder.expires <= now + leaseMs;
                if (live) {
                    done(false);
                    return;
                }
                store.put({ owner: storage.id, expires: now + leaseMs }, holderKey);
                done(true);
            });
        }).then(function (taken) {
            if (!taken) {
                changed("refused");
                return false;
            }
            storage.byLease = true;
            storage.renewal = setInterval(renew, renewMs);
            document.addEventListener("visibilitychange", function () {
                if (document.visibilityState === "visible")
                    renew();
            });
            return setHeld().then(function () { return true; });
        });
    };

    function renew() {
        if (storage.state !== "held")
            return;
        transact("readwrite", function (store, done, fail, guard) {
            var request = store.get(holderKey);
            request.onsuccess = guard(function () {
                var holder = request.result;
                if (!holder || holder.owner !== storage.id) {
                    done(false);
                    return;
                }
                store.put({ owner: storage.id, expires: Date.now() + leaseMs }, holderKey);
                done(true);
            });
        }).then(function (kept) {
            if (!kept)
                lost();
        }, function (error) {
            console.error("Clairdeck: the folder's lease could not be renewed: " + error);
        });
    }

    storage.refuse = function () {
        changed("refused");
    };

    storage.unavailable = function () {
        changed("unavailable");
    };

    // The program has ended: nothing more is written from this tab, and a lease is let go.
    storage.release = function () {
        if (storage.state !== "held")
            return;
        if (storage.renewal !== null)
            clearInterval(storage.renewal);
        storage.renewal = null;
        changed("ended");
        if (!storage.byLease)
            return;
        transact("readwrite", function (store, done, fail, guard) {
            var request = store.get(holderKey);
            request.onsuccess = guard(function () {
                if (request.result && request.result.owner === storage.id)
                    store.put({ owner: storage.id, expires: 0 }, holderKey);
            });
        }).catch(function (error) {
            console.warn("Clairdeck: the folder's lease could not be let go; it lapses by itself: " + error);
        });
    };

    // A tab that goes (closed, reloaded) lets its lease go; one that is reloaded gets its id
    // back, in case the letting go did not reach the storage before the page went.
    window.addEventListener("pagehide", function (event) {
        if (!storage.byLease || storage.state !== "held")
            return;
        try {
            window.sessionStorage.setItem("clairdeck-tab", storage.id);
        } catch (error) {
            // No session storage: the lease lapses by itself.
        }
        if (!event.persisted)
            storage.release();
    });
    return storage;
})();

Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    FS.writeFile(Module["thisProgram"], new Uint8Array(0));
    // Loaded before main() runs, and made the current folder. A storage that cannot be read
    // (IndexedDB not allowed) leaves the folder empty and the program starts: its first write
    // then fails as on a full disk.
    var folder = Module["clairdeckStorage"].folder;
    Module["clairdeckFolder"] = folder;
    // Emscripten's reconcile from memory to IndexedDB (FS.syncfs(false), and fsync() of a file
    // in the folder) would store this tab's whole copy of the folder, removing and replacing
    // what other tabs stored. Every write is stored file by file as it is made
    // (clairdeckStorage.keep), so it has nothing to do; a load from the storage stays as it is.
    var reconcile = IDBFS.syncfs;
    IDBFS.syncfs = function (mount, populate, callback) {
        if (populate)
            return reconcile(mount, populate, callback);
        callback(null);
    };
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.chdir(folder);
    addRunDependency("clairdeck-folder");
    Module["clairdeckStorage"].load().then(function () {
        Module["clairdeckStorageError"] = null;
    }, function (error) {
        console.error("Clairdeck: the browser's storage could not be read: " + error);
        Module["clairdeckStorageError"] = error;
    }).then(function () {
        removeRunDependency("clairdeck-folder");
    });
});
