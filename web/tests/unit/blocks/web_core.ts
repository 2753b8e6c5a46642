// The core built as WebAssembly (by `scripts/web build`, before these tests), loaded in Node as
// the browser loads it.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import type { Core } from "../../../src/robotsim_core.js";

// vitest runs in web/; a fake DOM gives this module no file URL of its own.
const site = join(process.cwd(), "../build/web/site/");

export async function LoadCore(): Promise<Core> {
    // This emscripten's module, loaded in Node, looks for CommonJS's names and reads its
    // WebAssembly by a path; it is given both, and the bytes.
    Object.assign(globalThis, { __dirname: site, require: createRequire(import.meta.url) });
    const { default: CreateCore } = await import(
        /* @vite-ignore */
        pathToFileURL(join(site, "robotsim_core.js")).href
    );
    return CreateCore({ wasmBinary: readFileSync(join(site, "robotsim_core.wasm")) });
}
