// The page's service worker: every file of the site kept under one cache named by a hash of
// their contents, so that the page opens without a network after its first visit, and a new
// build replaces the old files whole.
const kCache = "robotsim-@HASH@";
const kFiles = @FILES@;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    // A file not kept at install (another language's, the teacher's grading) is kept once it
    // has been fetched.
    event.respondWith(caches.open(kCache).then((cache) => cache.match(request, { ignoreSearch: true })
        .then((kept) => kept ?? fetch(request).then((response) => {
            if (response.ok && /\/(i18n\/\w+\.json|reference\.\w+\.html|robotsim_grading\.(js|wasm)|grade_worker\.js)$/.test(new URL(request.url).pathname))
                void cache.put(request, response.clone());
            return response;
        }))));
});
