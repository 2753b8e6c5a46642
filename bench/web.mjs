// The browser page's figures, side by side in one run: the core's steps a second as
// WebAssembly in Chromium against the native core (the same ticks), the time from a cold load
// to the first board, and what a first visit downloads, compressed.
// Usage: node bench/web.mjs SITE_DIR NATIVE_STEPS_DRAWN NATIVE_STEPS_UNDRAWN
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { Serve } from "../web/serve.mjs";

const [site, nativeDrawn, nativeUndrawn] = process.argv.slice(2);
const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });

const loads = [];
for (let k = 0; k < 5; ++k) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    loads.push(Number(await page.getAttribute("body", "data-ready-ms")));
    await context.close();
}
loads.sort((a, b) => a - b);

const context = await browser.newContext();
const page = await context.newPage();
await page.goto(address);
await page.waitForSelector("body[data-ready=true]");
const [drawn, undrawn] = await page.evaluate(async () => {
    const core = await (await import("./robotsim_core.js")).default();
    const best = (draw, steps) => Math.max(...[0, 1, 2].map(() => core.defaultProgramStepsPerSecond(steps, draw)));
    return [best(true, 300000), best(false, 3000000)];
});
await browser.close();
server.close();

const firstVisit = ["index.html", "main.js", "style.css", "robotsim_core.js", "robotsim_core.wasm", "sw.js",
                    "manifest.webmanifest"];
const bytes = firstVisit.reduce((sum, file) => sum + gzipSync(readFileSync(join(site, file))).length, 0);
const m = (rate) => (rate / 1e6).toFixed(1);
console.log(`11 the page: the default program on 30x30, drawn, WebAssembly / native: ${(drawn / nativeDrawn).toFixed(2)} x  (target 0.5; ${m(drawn)} M against ${m(nativeDrawn)} M steps a second)`);
console.log(`  undrawn, WebAssembly / native:                                     ${(undrawn / nativeUndrawn).toFixed(2)} x  (target 0.5; ${m(undrawn)} M against ${m(nativeUndrawn)} M)`);
console.log(`  a cold load from 127.0.0.1 to the first board, median of 5:        ${loads[2]} ms  (target 1000)`);
console.log(`  a first visit downloads, gzip-compressed:                           ${(bytes / 1024).toFixed(0)} kB  (target 400)`);
