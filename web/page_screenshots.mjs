// The README's pictures of the page as a class sees it: on a Chromebook, a tablet and a phone,
// each a few steps into the first program, so that the robot has cleaned a few cells; then the
// guide's pictures of the shipped course's first lesson on each, after a failed check and its
// hint, and that lesson on a Chromebook in Arabic and in Spanish; last a prediction judged on a
// tablet. The clock is held, so that
// each device shows the board of the same seed.
// Usage: node page_screenshots.mjs SITE_DIR OUT_DIR
import { chromium } from "playwright-core";
import { join, resolve } from "node:path";
import { Serve } from "./serve.mjs";

const kShots = {
    chromebook: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 },
    tablet: {
        viewport: { width: 820, height: 1180 },
        deviceScaleFactor: 1,
        hasTouch: true,
        isMobile: true,
    },
    phone: {
        viewport: { width: 360, height: 800 },
        deviceScaleFactor: 1,
        hasTouch: true,
        isMobile: true,
    },
};
const kSteps = 8;
const kSeed = 1765000000;

const [site, out] = process.argv.slice(2).map((path) => resolve(path));
const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});
try {
    for (const [device, settings] of Object.entries(kShots)) {
        const context = await browser.newContext(settings);
        await context.addInitScript((seconds) => {
            Date.now = () => seconds * 1000;
        }, kSeed);
        const page = await context.newPage();
        await page.goto(address);
        await page.waitForSelector("body[data-ready=true]");
        for (let step = 1; step <= kSteps; ++step) {
            await (settings.hasTouch ? page.tap("#btnStep") : page.click("#btnStep"));
            await page.waitForFunction(
                (steps) => Number(document.getElementById("imgMain").dataset.steps) === steps,
                step,
            );
        }
        const file = join(out, `page-${device}.png`);
        await page.screenshot({ path: file });
        console.log(`wrote ${file}`);
        const press = (selector) => (settings.hasTouch ? page.tap(selector) : page.click(selector));
        await press("#btnOpenChallenge");
        await press("#btnShippedCourse");
        await page.waitForSelector("#btnLessonBoard0[aria-current=true]");
        await page.fill("#memProgram", "00Go\n01Go\n");
        await press("#btnCheckProgram");
        await page.waitForFunction(() => !document.getElementById("btnHint").disabled);
        await press("#btnHint");
        await page.waitForSelector("#lblHints p");
        const lesson = join(out, `page-lesson-${device}.png`);
        await page.screenshot({ path: lesson });
        console.log(`wrote ${lesson}`);
        await context.close();
    }
    // The first lesson in Arabic, mirrored, and in Spanish, on a Chromebook, as the browser's
    // language chooses it.
    for (const locale of ["ar", "es"]) {
        const context = await browser.newContext({ ...kShots.chromebook, locale });
        await context.addInitScript((seconds) => {
            Date.now = () => seconds * 1000;
        }, kSeed);
        const page = await context.newPage();
        await page.goto(address);
        await page.waitForSelector(`body[data-ready=true]`);
        await page.waitForSelector(`html[lang=${locale}]`);
        await page.click("#btnOpenChallenge");
        await page.click("#btnShippedCourse");
        await page.waitForSelector("#btnLessonBoard0[aria-current=true]");
        await page.fill("#memProgram", "00Go\n01Go\n");
        await page.click("#btnCheckProgram");
        await page.waitForFunction(() => !document.getElementById("btnHint").disabled);
        await page.click("#btnHint");
        await page.waitForSelector("#lblHints p");
        const file = join(out, `page-lesson-${locale}.png`);
        await page.screenshot({ path: file, fullPage: true });
        console.log(`wrote ${file}`);
        await context.close();
    }
    // Predict, then run on a tablet: a small room of the learner's, a prediction one cell too
    // far, and the run's end outlined beside it with the verdict under the board.
    {
        const context = await browser.newContext(kShots.tablet);
        const page = await context.newPage();
        await page.goto(address);
        await page.waitForSelector("body[data-ready=true]");
        await page.setInputFiles("#fileBoard", {
            name: "room.board",
            mimeType: "text/plain",
            buffer: Buffer.from(
                "robotsim board 1\nsize 5 3\nrobot 0 1 east\n" +
                    "+---+---+---+---+---+\n|                   |\n+   +   +   +   +   +\n" +
                    "|                   |\n+   +   +   +   +   +\n|                   |\n" +
                    "+---+---+---+---+---+\n",
            ),
        });
        await page.waitForFunction(() => document.getElementById("spinCols").value === "5");
        await page.fill("#memProgram", "00Go\n01Go\n02Right\n");
        await page.tap("#btnMore");
        await page.tap('#moreMenu [data-action="predict"]');
        await page.waitForSelector("#frmPredict:not([hidden])");
        const box = await page.locator("#imgMain").boundingBox();
        await page.touchscreen.tap(box.x + box.width * 0.7, box.y + box.height / 2);
        await page.tap("#btnStart");
        await page.waitForSelector("#lblPredict.wrong", { state: "attached" });
        const file = join(out, "page-predict-tablet.png");
        await page.screenshot({ path: file });
        console.log(`wrote ${file}`);
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}
