// The page's grading worker's peak memory while it grades a generated class of hand-ins
// (bench/make-hand-ins) into the teacher's page, 1 000 and 10 000 of them, and, given the site
// of another build (the commit before), the same of it, the two taking turns. Each grading is
// in a browser context of its own, after a grading of one hand-in that starts the worker; what
// is measured, by Chromium's DevTools protocol:
// - the worker's WebAssembly memory, read from the memory its module exports (a memory only
//   grows, so its size at the end is its peak);
// - the worker's JavaScript heap at its peak, sampled every 25 ms (V8's heap, Blink's objects
//   and the backing stores of strings and buffers: Runtime.getHeapUsage), garbage not yet
//   collected among it, and what it keeps once the grading is done and its garbage collected;
// - how far the renderer process (the page and its workers) rose above its resident size at
//   the grading's start, its peak read from /proc (VmHWM, reset before the grading).
// Usage: node bench/web_grading.mjs SITE_DIR [BEFORE_SITE_DIR]
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Serve } from "../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const sites = process.argv.slice(2, 4);
const kCounts = [1000, 10000];
const work = mkdtempSync(join(tmpdir(), "robotsim-web-grading-"));
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const servers = await Promise.all(sites.map((site) => Serve(site)));
const browserSession = await browser.newBrowserCDPSession();

// Keeps each WebAssembly memory the worker's module exports, for the bench to read.
const kKeepMemories = `(() => {
    globalThis.benchMemories = [];
    const keep = (made) => {
        for (const value of Object.values((made.instance ?? made).exports))
            if (value instanceof WebAssembly.Memory) globalThis.benchMemories.push(value);
        return made;
    };
    for (const name of ["instantiate", "instantiateStreaming"]) {
        const original = WebAssembly[name];
        WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
    }
})()`;

const Renderers = async () =>
    (await browserSession.send("SystemInfo.getProcessInfo")).processInfo
        .filter((process) => process.type === "renderer")
        .map((process) => process.id);
const Status = (pid, key) =>
    Number(new RegExp(`${key}:\\s+(\\d+) kB`).exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]) * 1024;

// The grade worker's DevTools session, attached before it starts (it waits for it), its
// module's memories kept.
function WorkerSession(cdp) {
    let id = 0;
    let sessionId = null;
    const waiting = new Map();
    cdp.on("Target.receivedMessageFromTarget", (event) => {
        const message = JSON.parse(event.message);
        waiting.get(message.id)?.(message.result);
        waiting.delete(message.id);
    });
    const Send = (method, params = {}) =>
        new Promise((resolve) => {
            waiting.set(++id, resolve);
            cdp.send("Target.sendMessageToTarget", { sessionId, message: JSON.stringify({ id, method, params }) });
        });
    const attached = new Promise((resolve) =>
        cdp.on("Target.attachedToTarget", async (event) => {
            if (!event.targetInfo.url.includes("grade_worker")) return;
            sessionId = event.sessionId;
            await Send("Runtime.evaluate", { expression: kKeepMemories });
            await Send("Runtime.runIfWaitingForDebugger");
            resolve();
        }),
    );
    return { Send, attached };
}

async function Measure(index, files) {
    const before = new Set(await Renderers());
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${servers[index].address().port}/`);
    await page.waitForSelector("body[data-ready=true]");
    const cdp = await context.newCDPSession(page);
    const worker = WorkerSession(cdp);
    await cdp.send("Target.setAutoAttach", { autoAttach: true, waitForDebuggerOnStart: true, flatten: false });
    await page.click("#btnOpenChallenge");
    await page.click("#btnTeacher");
    await page.waitForSelector("#dlgTeacher[open]");
    await page.click("#btnTeacherShippedCourse");
    await page.waitForFunction(() => !document.getElementById("btnTeacherGrade").disabled);
    const Grade = (picked) =>
        Promise.all([page.waitForEvent("download", { timeout: 600000 }), page.setInputFiles("#fileTeacherHandIns", picked, { timeout: 600000 })]);
    await Promise.all([Grade(files.slice(0, 1)), worker.attached]);
    const renderers = (await Renderers()).filter((pid) => !before.has(pid));
    const resident = new Map(renderers.map((pid) => [pid, Status(pid, "VmRSS")]));
    for (const pid of renderers) writeFileSync(`/proc/${pid}/clear_refs`, "5");
    let grading = true;
    let heap = 0;
    const sampling = (async () => {
        while (grading) {
            const usage = await worker.Send("Runtime.getHeapUsage");
            heap = Math.max(heap, usage.usedSize + usage.embedderHeapUsedSize + usage.backingStorageSize);
            await new Promise((resolve) => setTimeout(resolve, 25));
        }
    })();
    const began = performance.now();
    await Grade(files);
    const seconds = (performance.now() - began) / 1000;
    grading = false;
    await sampling;
    const rise = Math.max(...renderers.map((pid) => Status(pid, "VmHWM") - resident.get(pid)));
    await worker.Send("HeapProfiler.collectGarbage");
    const left = await worker.Send("Runtime.getHeapUsage");
    const kept = left.usedSize + left.embedderHeapUsedSize + left.backingStorageSize;
    const memories = await worker.Send("Runtime.evaluate", {
        expression: "globalThis.benchMemories.reduce((sum, memory) => sum + memory.buffer.byteLength, 0)",
        returnByValue: true,
    });
    await context.close();
    return { wasm: memories.result.value, heap, kept, rise, seconds };
}

const figures = sites.map(() => new Map());
for (const count of kCounts) {
    const folder = join(work, String(count));
    execFileSync(join(here, "make-hand-ins"), [String(count), folder]);
    const files = readdirSync(folder).sort().map((name) => join(folder, name));
    // The builds take turns, so that a busy moment of the machine falls on both.
    for (let index = sites.length - 1; index >= 0; --index) figures[index].set(count, await Measure(index, files));
    rmSync(folder, { recursive: true });
}
rmSync(work, { recursive: true });
await browser.close();
for (const server of servers) server.close();

const MB = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;
const [now, before] = figures;
console.log("14 the page's worker grading generated hand-ins into the teacher's page, peak memory:");
for (const count of kCounts) {
    const f = now.get(count);
    const was = before?.get(count);
    const against = (key) => (was ? ` (before ${MB(was[key])}, ${(was[key] / f[key]).toFixed(1)} x as much)` : "");
    console.log(`  ${count} hand-ins in ${f.seconds.toFixed(1)} s${was ? ` (before ${was.seconds.toFixed(1)} s)` : ""}:`);
    console.log(`    the worker's WebAssembly memory ${MB(f.wasm)}${against("wasm")}`);
    console.log(`    the worker's JavaScript heap    ${MB(f.heap)}${against("heap")}`);
    console.log(`      of which kept once done     ${MB(f.kept)}${against("kept")}`);
    console.log(`    the page's renderer rose by     ${MB(f.rise)}${against("rise")}`);
}
const ratio = (figure, key) => (figure.get(kCounts[1])[key] / figure.get(kCounts[0])[key]).toFixed(2);
console.log(
    `  10 000 against 1 000: WebAssembly ${ratio(now, "wasm")} x, JavaScript ${ratio(now, "heap")} x, the renderer ${ratio(now, "rise")} x` +
        (before ? `  (before ${ratio(before, "wasm")} x, ${ratio(before, "heap")} x, ${ratio(before, "rise")} x)` : ""),
);
