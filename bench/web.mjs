// The browser page's figures, side by side in one run: the core's steps a second as
// WebAssembly in Chromium against the native core (the same function and steps, taking turns,
// so that a busy moment of the machine falls on both), the time from a cold load to the first
// board, what a first visit downloads, compressed, the block view's first opening and a
// program of 100 lines shown as blocks, the longest frame while a check runs, and a
// course's hand-ins graded into the teacher's page, four and a generated class of 1000, against
// robotsim-run on one thread.
// Usage: node bench/web.mjs SITE_DIR STEP_MEASURE ROBOTSIM_RUN
//        (STEP_MEASURE: robotsim_step_measure)
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { Serve } from "../web/serve.mjs";

const [site, stepMeasure, runner] = process.argv.slice(2);
const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });

// The files a page fetched, by their place in the site.
const Fetched = (page) => {
    const files = new Set();
    page.on("request", (request) => {
        if (request.url().startsWith(address)) files.add(new URL(request.url()).pathname.slice(1) || "index.html");
    });
    return files;
};
const Gzipped = (files) => [...files].reduce((sum, file) => sum + gzipSync(readFileSync(join(site, file))).length, 0);
const Median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const loads = [];
let firstVisit = null;
for (let k = 0; k < 5; ++k) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const files = Fetched(page);
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    loads.push(Number(await page.getAttribute("body", "data-ready-ms")));
    firstVisit ??= new Set([...files, "sw.js", "manifest.webmanifest"]);
    await context.close();
}
loads.sort((a, b) => a - b);

// The block view's first opening on a cold cache, from the tap on "Blocks" to its blocks
// drawn, median of 3; then a program of 100 lines (every slot) shown as blocks, from the text
// put in the text box to the blocks drawn, median of 11, two programs taking turns.
const openings = [];
let blockFiles = null;
let blocksPage = null;
for (let k = 0; k < 3; ++k) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    const files = Fetched(page);
    openings.push(await page.evaluate(() => new Promise((resolve) => {
        const panel = document.getElementById("blockView");
        const start = performance.now();
        new MutationObserver((_, observer) => {
            if (!panel.dataset.ready) return;
            observer.disconnect();
            // Blockly draws the blocks at the next frame.
            requestAnimationFrame(() => resolve(performance.now() - start));
        }).observe(panel, { attributes: true });
        document.getElementById("btnBlocks").click();
    })));
    blockFiles ??= files;
    if (blocksPage) await blocksPage.context().close();
    blocksPage = page;
}
const HundredLines = (jump) => Array.from({ length: 100 }, (_, slot) => {
    const n = (value) => String(value).padStart(2, "0");
    return slot % 4 === 3 ? `${n(slot)}CanGo(${n((slot + jump) % 100)},-1)` : `${n(slot)}${["Go", "Left", "Clean"][slot % 3]}`;
}).join("\n") + "\n";
// Blockly draws the blocks at the next frame: the work is the text's part, then that frame's
// from its start (a callback asked for before the text, so first in the frame) to a callback
// asked for after it (so last), without the wait for the frame.
const shown = await blocksPage.evaluate(async (programs) => {
    const memo = document.getElementById("memProgram");
    const times = [];
    for (let k = 0; k < 11; ++k) {
        let frameStart = 0;
        requestAnimationFrame(() => (frameStart = performance.now()));
        const start = performance.now();
        memo.value = programs[k % 2];
        memo.dispatchEvent(new Event("input"));
        const textPart = performance.now() - start;
        const frameEnd = await new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
        times.push(textPart + frameEnd - frameStart);
    }
    return times;
}, [HundredLines(1), HundredLines(5)]);
// Blocks drawn: each with the outline the frame gave it.
const blocksShown = await blocksPage.evaluate(() =>
    [...document.querySelectorAll("#blockWorkspace .blocklyDraggable > path.blocklyPath")].filter((path) => path.getAttribute("d")).length);
await blocksPage.context().close();

const context = await browser.newContext();
const page = await context.newPage();
await page.goto(address);
await page.waitForSelector("body[data-ready=true]");
// Each side's best of its turns: the run's steps drawn (as the page shows them) and undrawn,
// and the check's.
const wasm = { drawn: 0, undrawn: 0, check: 0 };
const native = { drawn: 0, undrawn: 0, check: 0 };
for (let round = 0; round < 3; ++round) {
    for (const line of execFileSync(stepMeasure).toString().trim().split("\n")) {
        const [name, rate] = line.split(" ");
        native[name] = Math.max(native[name], Number(rate));
    }
    const rates = await page.evaluate(async () => {
        const core = await (await import("./robotsim_core.js")).default();
        const best = (measure) => Math.max(...[0, 1, 2].map(measure));
        return {
            drawn: best(() => core.DefaultProgramStepsPerSecond(300000, true)),
            undrawn: best(() => core.DefaultProgramStepsPerSecond(3000000, false)),
            check: best(() => core.DefaultProgramCheckStepsPerSecond(10000000)),
        };
    });
    for (const name in wasm)
        wasm[name] = Math.max(wasm[name], rates[name]);
}

// "Check program" on 1000 generated boards, from the click to the verdict, every frame timed:
// a program that never cleans a room, so that every board runs to its limit of steps.
const work = mkdtempSync(join(tmpdir(), "robotsim-bench-"));
const task = join(work, "many.challenge");
writeFileSync(task, "robotsim challenge 1\ntitle Many rooms\ngoal clean\nstep-limit 200000\n" +
              "generate 15 9 24 seeds 1 to 1000\n");
await page.setInputFiles("#fileChallenge", task);
await page.waitForSelector("#frmChallenge:not([hidden])");
await page.fill("#memProgram", "00Left\n01Rnd(00,00)\n");
const [longestFrame, checkMs] = await page.evaluate(() => new Promise((resolve) => {
    const result = document.getElementById("lblCheckResult");
    const start = performance.now();
    let last = start;
    let most = 0;
    const watch = (now) => {
        most = Math.max(most, now - last);
        last = now;
        if (result.textContent !== "" && !result.textContent.startsWith("Checking"))
            resolve([most, now - start]);
        else
            requestAnimationFrame(watch);
    };
    document.getElementById("btnCheckProgram").click();
    requestAnimationFrame(watch);
}));
// The four hand-ins of scripts/demo-hand-ins, of the shipped course of twelve lessons, graded
// into the teacher's page: in the page, from the files picked to the page saved, and by
// robotsim-run on one thread as the page's worker has, each side's best of three turns.
const handIns = join(work, "hand-ins");
execFileSync(join(site, "..", "..", "..", "scripts", "demo-hand-ins"), [handIns]);
const handInFiles = ["ada", "bob", "cy", "dee"].map((name) => join(handIns, `${name}.hand-in`));
// Hand-ins are graded in the teacher's own place, with the shipped course chosen there.
await page.click("#btnOpenChallenge");
await page.click("#btnTeacher");
await page.waitForSelector("#dlgTeacher[open]");
await page.click("#btnTeacherShippedCourse");
await page.waitForFunction(() => !document.getElementById("btnTeacherGrade").disabled);
let pageGrading = Infinity;
let nativeGrading = Infinity;
for (let round = 0; round < 3; ++round) {
    const began = performance.now();
    try {
        execFileSync(runner, ["--course", join(site, "challenges", "first-steps.course"), "--hand-ins", ...handInFiles,
                              "--jobs", "1", "--report", join(work, "course.html")], { stdio: "pipe" });
    } catch (error) {
        if (error.status !== 3)
            throw error;
    }
    nativeGrading = Math.min(nativeGrading, performance.now() - began);
    const start = performance.now();
    await Promise.all([page.waitForEvent("download", { timeout: 120000 }), page.setInputFiles("#fileTeacherHandIns", handInFiles)]);
    pageGrading = Math.min(pageGrading, performance.now() - start);
}
// A generated class of 1000 (bench/make-hand-ins) graded the same way once each: the page's
// worker reads the files a group at a time.
const classSize = 1000;
const classFolder = join(work, "class");
execFileSync(join(site, "..", "..", "..", "bench", "make-hand-ins"), [String(classSize), classFolder]);
const classFiles = readdirSync(classFolder).sort().map((name) => join(classFolder, name));
let began = performance.now();
try {
    execFileSync(runner, ["--course", join(site, "challenges", "first-steps.course"), "--hand-ins", classFolder,
                          "--jobs", "1", "--report", join(work, "class.html")], { stdio: "ignore" });
} catch (error) {
    if (error.status !== 3)
        throw error;
}
const nativeClass = performance.now() - began;
began = performance.now();
await Promise.all([page.waitForEvent("download", { timeout: 300000 }), page.setInputFiles("#fileTeacherHandIns", classFiles)]);
const pageClass = performance.now() - began;
rmSync(work, { recursive: true });
await browser.close();
server.close();

const bytes = Gzipped(firstVisit);
const blockBytes = Gzipped(blockFiles);
const blocksAtFirst = [...firstVisit].filter((file) => blockFiles.has(file));
const m = (rate) => (rate / 1e6).toFixed(1);
const ratio = (name) => `${(wasm[name] / native[name]).toFixed(2)} x  (target 0.5; ${m(wasm[name])} M against ${m(native[name])} M steps a second)`;
console.log(`11 the page: the default program on 30x30, drawn, WebAssembly / native: ${ratio("drawn")}`);
console.log(`  the run undrawn, WebAssembly / native:                             ${ratio("undrawn")}`);
console.log(`  a check's run, WebAssembly / native:                               ${ratio("check")}`);
console.log(`  a cold load from 127.0.0.1 to the first board, median of 5:        ${loads[2]} ms  (target 1000)`);
console.log(`  a first visit downloads, gzip-compressed:                           ${(bytes / 1024).toFixed(0)} kB  (target 400)`);
console.log(`  the block view's first opening, cold cache, median of 3:          ${Median(openings).toFixed(0)} ms  (${(blockBytes / 1024).toFixed(0)} kB gzip-compressed in ${blockFiles.size} file${blockFiles.size === 1 ? "" : "s"}${blocksAtFirst.length ? `; the first visit fetched ${blocksAtFirst.join(", ")} too` : ", none of them fetched by the first visit"})`);
console.log(`  a program of 100 lines shown as blocks, median of 11:               ${Median(shown).toFixed(1)} ms  (target 100; ${blocksShown} blocks drawn)`);
console.log(`  the longest frame while 1000 boards are checked:                    ${longestFrame.toFixed(1)} ms  (target 50; the check took ${(checkMs / 1000).toFixed(1)} s)`);
console.log(`  four hand-ins of the shipped course into the teacher's page, page / robotsim-run on one thread: ${(pageGrading / nativeGrading).toFixed(2)} x  (target 3; ${(pageGrading / 1000).toFixed(2)} s against ${(nativeGrading / 1000).toFixed(2)} s)`);
console.log(`  a generated class of ${classSize} hand-ins into the teacher's page, page / robotsim-run on one thread: ${(pageClass / nativeClass).toFixed(2)} x  (${(pageClass / 1000).toFixed(2)} s against ${(nativeClass / 1000).toFixed(2)} s)`);
