// Serves a folder of static files on this machine alone (127.0.0.1), as any web server would
// serve the page's folder. Used by scripts/web and the page's tests.
import http from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".txt": "text/plain; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".map": "application/json",
};

// Starts serving; resolves to the server, listening on the given port (0: any free one).
export function Serve(folder, port = 0) {
    const root = normalize(folder);
    const server = http.createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const file = normalize(join(root, path.endsWith("/") ? `${path}index.html` : path));
        // Nothing outside the folder, whatever the address says.
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, {
                "content-type": kTypes[extname(file)] ?? "application/octet-stream",
                "cache-control": "no-cache",
            });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await Serve(process.argv[2], Number(process.argv[3] ?? 8080));
    console.log(`Robot simulation is at http://127.0.0.1:${server.address().port}/`);
}
