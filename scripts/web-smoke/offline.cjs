// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's offline copies in a browser profile, as a page of the site sees them: the
// service worker names each "spelling-trainer-<version>" and writes "offline-copy.json" into
// it last, once every file is in.
"use strict";

// [{name, version, complete}] for every copy the page's origin holds.
const offlineCopies = page => page.evaluate(async () => {
    const found = [];
    for (const name of await caches.keys())
        if (name.startsWith("spelling-trainer-"))
            found.push({name, version: name.slice("spelling-trainer-".length),
                        complete: !!(await (await caches.open(name)).match("offline-copy.json"))});
    return found;
}).catch(() => []);

// Waits until the only copy is a complete one of this version (any version: null); returns
// the copies last seen.
async function waitForOfflineCopy(page, version = null, timeout = 90000) {
    const until = Date.now() + timeout;
    let seen = [];
    while (Date.now() < until) {
        seen = await offlineCopies(page);
        if (seen.length === 1 && seen[0].complete && (version === null || seen[0].version === version)) break;
        await new Promise(done => setTimeout(done, 500));
    }
    return seen;
}

const isOnlyCopy = (seen, version) => seen.length === 1 && seen[0].complete && seen[0].version === version;

module.exports = {offlineCopies, waitForOfflineCopy, isOnlyCopy};
