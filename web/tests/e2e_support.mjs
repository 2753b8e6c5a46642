// What the page's browser checks share: the checks and their count, robotsim-run's pictures
// to compare with, the board's pixels against them, and the window's box.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

export const kSeed = 1765000000; // the clock's seconds the page seeds its board from
// How long any one wait may take before a check fails. Every wait ends as soon as what it waits
// for has come; the limit only stops a check whose page hangs, and is generous because a busy
// machine may take many seconds for what takes one.
export const kWait = 120000;
export const work = mkdtempSync(join(tmpdir(), "robotsim-page-"));
const results = [];

export async function check(name, body) {
    try {
        await body();
        results.push(true);
        console.log(`ok: ${name}`);
    } catch (error) {
        results.push(false);
        console.log(`FAILED: ${name}: ${error.message}`);
    }
}

export function expect(condition, message) {
    if (!condition) throw new Error(message);
}

// Says how the checks went, and ends with exit code 0 when all passed.
export function Finish() {
    rmSync(work, { recursive: true, force: true });
    const passed = results.filter(Boolean).length;
    console.log(`${passed} passed, ${results.length - passed} failed`);
    process.exit(passed === results.length ? 0 : 1);
}

// The site and robotsim-run, as the command line names them.
export const [site, runner] = process.argv.slice(2).map((path) => resolve(path));

// robotsim-run's picture of the program on the page's first board, as a data address.
export function RunnerPicture(program, extra = []) {
    const text = join(work, "program.txt");
    writeFileSync(text, program);
    const png = join(work, "picture.png");
    try {
        execFileSync(runner, [text, "--seed", String(kSeed), "--png", png, ...extra], {
            stdio: "pipe",
        });
    } catch (error) {
        if (error.status !== 0 && error.status !== 3) throw error;
    }
    return `data:image/png;base64,${readFileSync(png).toString("base64")}`;
}

// How many pixels of the page's board differ from a picture (or its size, when they differ).
export function DifferingPixels(page, picture) {
    return page.evaluate(async (source) => {
        const image = new Image();
        image.src = source;
        await image.decode();
        const board = document.getElementById("imgMain");
        if (image.width !== board.width || image.height !== board.height)
            return `a ${board.width} x ${board.height} board against ${image.width} x ${image.height}`;
        const scratch = document.createElement("canvas");
        scratch.width = image.width;
        scratch.height = image.height;
        const context = scratch.getContext("2d");
        context.drawImage(image, 0, 0);
        const want = context.getImageData(0, 0, image.width, image.height).data;
        const got = board.getContext("2d").getImageData(0, 0, board.width, board.height).data;
        let differ = 0;
        for (let i = 0; i < want.length; i += 4) {
            if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2])
                ++differ;
        }
        return differ;
    }, picture);
}

// How many of two pages' PNG pictures (their base64, in their order) differ in their pixels, as
// the browser decodes them: two encoders' pictures of the same pixels differ in their bytes.
export function DifferingPictures(page, ours, theirs) {
    return page.evaluate(
        async ([a, b]) => {
            const pixels = async (png) => {
                const image = new Image();
                image.src = `data:image/png;base64,${png}`;
                await image.decode();
                const canvas = document.createElement("canvas");
                [canvas.width, canvas.height] = [image.width, image.height];
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                return context.getImageData(0, 0, image.width, image.height).data.join(",");
            };
            let differ = 0;
            for (let i = 0; i < a.length; ++i)
                differ += (await pixels(a[i])) === (await pixels(b[i])) ? 0 : 1;
            return differ;
        },
        [ours, theirs],
    );
}

// Whether each element is wholly in the viewport and nothing covers its middle: what a learner
// reads or presses without scrolling.
export async function Hidden(page, selectors) {
    return page.evaluate((all) => {
        const hidden = [];
        for (const selector of all) {
            const target = document.querySelector(selector);
            const box = target?.getBoundingClientRect();
            const inside =
                box &&
                box.width > 0 &&
                box.top >= 0 &&
                box.left >= 0 &&
                box.bottom <= innerHeight + 0.5 &&
                box.right <= innerWidth + 0.5;
            const over =
                inside &&
                document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
            if (!inside || !(over === target || target.contains(over)))
                hidden.push(`${selector} at ${box ? Math.round(box.top) : "nowhere"}`);
        }
        return hidden;
    }, selectors);
}

export async function BoxText(page) {
    await page.waitForSelector("#box[open]", { timeout: kWait });
    return page.textContent("#boxText");
}

export async function CloseBox(page) {
    await page.click("#boxOk");
    await page.waitForSelector("#box:not([open])", { state: "attached" });
}

// axe-core, the accessibility engine web teams audit pages with, as the page is now: every
// violation of WCAG 2.0 to 2.2 at A and AA and of axe's best practices, each as its rule, its
// element and axe's own summary. Empty when there is none.
const kAxe = readFileSync(new URL("../node_modules/axe-core/axe.min.js", import.meta.url), "utf8");
export const kAxeVersion = JSON.parse(
    readFileSync(new URL("../node_modules/axe-core/package.json", import.meta.url), "utf8"),
).version;
export async function AxeViolations(page, options = {}) {
    if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ content: kAxe });
    return page.evaluate(async (settings) => {
        const result = await window.axe.run(document, {
            runOnly: {
                type: "tag",
                values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"],
            },
            ...settings,
        });
        return result.violations.flatMap((violation) =>
            violation.nodes.map(
                (node) =>
                    `${violation.id} (${violation.impact}) at ${node.target.join(" ")}: ${node.failureSummary.replace(/\s+/g, " ")}`,
            ),
        );
    }, options);
}
