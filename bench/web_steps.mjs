// The page's three step figures of several builds side by side in one run: for each, the
// default program's steps a second as WebAssembly in Chromium (drawn, undrawn, and as a check
// runs a board) against the same function built natively, every build taking its turn in each
// round so that a busy moment of the machine falls on all of them, each keeping its best.
// Usage: node bench/web_steps.mjs ROUNDS LABEL=SITE_DIR:STEP_MEASURE [LABEL=...]
//        (SITE_DIR: a build/web/site; STEP_MEASURE: that commit's robotsim_step_measure)
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { execFileSync } from "node:child_process";
import { Serve } from "../web/serve.mjs";

const kFigures = ["drawn", "undrawn", "check"];
const rounds = Number(process.argv[2]);
const builds = process.argv.slice(3).map((argument) => {
    const [label, paths] = argument.split("=");
    const [site, measure] = paths.split(":");
    return { label, site, measure, wasm: {}, native: {} };
});
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
for (const build of builds) {
    build.server = await Serve(build.site);
    build.page = await (await browser.newContext()).newPage();
    await build.page.goto(`http://127.0.0.1:${build.server.address().port}/`);
    await build.page.waitForSelector("body[data-ready=true]");
}
const Keep = (best, name, rate) => (best[name] = Math.max(best[name] ?? 0, rate));
for (let round = 0; round < rounds; ++round) {
    for (const build of builds) {
        for (const line of execFileSync(build.measure).toString().trim().split("\n")) {
            const [name, rate] = line.split(" ");
            Keep(build.native, name, Number(rate));
        }
        const rates = await build.page.evaluate(async () => {
            const core = await (await import("./robotsim_core.js")).default();
            // An earlier build's binding named its functions in camelCase.
            const steps = core.DefaultProgramStepsPerSecond ?? core.defaultProgramStepsPerSecond;
            const check = core.DefaultProgramCheckStepsPerSecond ?? core.defaultProgramCheckStepsPerSecond;
            const best = (measure) => Math.max(...[0, 1, 2].map(measure));
            return {
                drawn: best(() => steps(300000, true)),
                undrawn: best(() => steps(3000000, false)),
                check: best(() => check(10000000)),
            };
        });
        for (const name of kFigures) Keep(build.wasm, name, rates[name]);
    }
}
const M = (rate) => (rate / 1e6).toFixed(1);
for (const build of builds) {
    const figures = kFigures.map(
        (name) =>
            `${name} ${(build.wasm[name] / build.native[name]).toFixed(2)} x (${M(build.wasm[name])} M against ${M(build.native[name])} M)`,
    );
    console.log(`${build.label}: ${figures.join(", ")}`);
    build.server.close();
}
await browser.close();
