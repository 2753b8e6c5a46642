// The page's service worker: every file of the site kept under one cache named by a hash of
// their contents, so that the page opens without a network after its first visit, and a new
// build replaces the old files whole.
const kCache = "robotsim-@HASH@";
const kFiles = @FILES@;
// The files a first visit does not fetch, the block view's: each kept once it has been
// fetched; the view's own (not Blockly's texts in every language) all at once when it opens.
const kOnFirstUse = @ON_FIRST_USE@;
const kBlockView = @BLOCK_VIEW@;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kCache).then(async (cache) => {
        await cache.addAll(kFiles);
        // A learner who used the block view with the build before keeps it offline with this one.
        if (await UsedBlockView()) await cache.addAll(kBlockView);
    }).then(() => self.skipWaiting()));
});

async function UsedBlockView() {
    for (const name of await caches.keys()) {
        if (name === kCache || !name.startsWith("robotsim-")) continue;
        const kept = await (await caches.open(name)).keys();
        if (kept.some((request) => /\/(block_view-\w+\.js|blockly-media\/[^/]+)$/.test(new URL(request.url).pathname)))
            return true;
    }
    return false;
}

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page opened the block view, perhaps before this worker took it over and saw the fetch:
// its files are kept for the next time the page opens without a network.
self.addEventListener("message", (event) => {
    if (event.data === "keep the block view")
        event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kBlockView)));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin)
        return;
    // A file not kept at install (another language's, the teacher's grading, the block view's)
    // is kept once it has been fetched.
    const path = `${url.origin}${url.pathname}`.slice(self.registration.scope.length);
    event.respondWith(caches.open(kCache).then((cache) => cache.match(request, { ignoreSearch: true })
        .then((kept) => kept ?? fetch(request).then((response) => {
            if (response.ok && (kOnFirstUse.includes(path) ||
                                /\/(i18n\/\w+\.json|reference\.\w+\.html|robotsim_grading\.(js|wasm)|grade_worker\.js)$/.test(url.pathname)))
                void cache.put(request, response.clone());
            return response;
        }))));
});
