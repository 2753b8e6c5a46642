// The block view around its workspace, on the devices a class has: the first visit fetches
// none of its files, "Blocks" fetches them and is remembered, and once used it opens without a
// network; axe-core finds nothing with it open; every target around it is a finger's; the
// course's lessons are followed and checked with the blocks shown, and the text stays the
// program byte for byte through a change of language. A new build of the page keeps the
// view offline for a learner who used it.
// Usage: node tests/blocks_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { cpSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Serve } from "../serve.mjs";
import {
    AxeViolations,
    BoxText,
    CloseBox,
    Finish,
    check,
    expect,
    kSeed,
    kWait,
    site,
    work,
} from "./e2e_support.mjs";

const kDevices = {
    tablet: {
        viewport: { width: 820, height: 1180 },
        deviceScaleFactor: 2,
        hasTouch: true,
        isMobile: true,
    },
    phone: {
        viewport: { width: 360, height: 800 },
        deviceScaleFactor: 3,
        hasTouch: true,
        isMobile: true,
    },
    "tablet held sideways": {
        viewport: { width: 1180, height: 820 },
        deviceScaleFactor: 2,
        hasTouch: true,
        isMobile: true,
    },
    chromebook: {
        viewport: { width: 1366, height: 768 },
        deviceScaleFactor: 1,
        hasTouch: false,
        isMobile: false,
        userAgent:
            "Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36",
    },
};

// The files the service worker keeps only once the page has used them: the block view's.
const worker = readFileSync(join(site, "sw.js"), "utf8");
const kOnFirstUse = JSON.parse(/const kOnFirstUse = (\[.*\]);/.exec(worker)[1]);
// Of them, the view's own, which it keeps all together once the view has opened.
const kBlockView = JSON.parse(/const kBlockView = (\[.*\]);/.exec(worker)[1]);
expect(
    kOnFirstUse.some((file) => file.endsWith(".js")),
    "the service worker names no file of the block view",
);

const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});

// A page on a device of its own, with a cold cache, and the files it fetches.
async function Open(device) {
    const context = await browser.newContext({ ...kDevices[device] });
    await context.addInitScript((seconds) => {
        Date.now = () => seconds * 1000;
    }, kSeed);
    const page = await context.newPage();
    page.setDefaultTimeout(kWait);
    const fetched = [];
    page.on("request", (request) => {
        if (request.url().startsWith(address)) fetched.push(request.url().slice(address.length));
    });
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    const touch = kDevices[device].hasTouch;
    const Press = (selector) => (touch ? page.tap(selector) : page.click(selector));
    return { context, page, fetched, errors, Press };
}

// Until the service worker keeps every file, in its cache of that name if named (a page's
// caches answer in promises, which waitForFunction does not wait for).
function Kept(page, only, files) {
    return page.evaluate(
        async ([name, all, wait]) => {
            const Has = async () => {
                if (name && !(await caches.has(name))) return false;
                const cache = name ? await caches.open(name) : caches;
                for (const file of all) if (!(await cache.match(file))) return false;
                return true;
            };
            for (const end = performance.now() + wait; !(await Has());) {
                if (performance.now() > end) throw new Error(`not kept in ${name ?? "a cache"}`);
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
        },
        [only, files, kWait],
    );
}

// The blocks of the program, not the palette's.
const kWorkspaceBlocks = "#blockWorkspace svg.blocklySvg .blocklyBlockCanvas .blocklyDraggable";
let lesson = null;

const ShownBlocks = (page) => page.waitForSelector("#blockView[data-ready]:not([hidden])");
// The blocks in the workspace (not the palette's), each a line of the text.
const BlockCount = (page) =>
    page.evaluate(
        () =>
            [...document.querySelectorAll("#blockWorkspace .blocklyDraggable")].filter(
                (block) => !block.closest(".blocklyFlyout"),
            ).length,
    );
const Caption = (page) => page.evaluate(() => document.getElementById("btnBlocks").firstChild.data);

await check(
    "the first visit fetches no file of the block view; Blocks does, and is remembered",
    async () => {
        const { context, page, fetched, errors, Press } = await Open("tablet");
        const early = fetched.filter((file) => kOnFirstUse.includes(file));
        expect(early.length === 0, `the first visit fetched ${early.join(", ")}`);
        expect((await Caption(page)) === "Blocks", `the toggle reads ${await Caption(page)}`);
        fetched.length = 0;
        await Press("#btnBlocks");
        await ShownBlocks(page);
        expect(
            fetched.some((file) => kOnFirstUse.includes(file)),
            `Blocks fetched ${fetched.join(", ")}`,
        );
        const lines = (await page.inputValue("#memProgram")).split("\n").filter(Boolean).length;
        expect((await BlockCount(page)) === lines, `${await BlockCount(page)} blocks of ${lines}`);
        expect((await Caption(page)) === "Text", `the toggle reads ${await Caption(page)}`);
        await page.reload();
        await page.waitForSelector("body[data-ready=true]");
        await ShownBlocks(page);
        await Press("#btnBlocks");
        await page.waitForSelector("#blockView", { state: "hidden" });
        await page.reload();
        await page.waitForSelector("body[data-ready=true]");
        expect((await Caption(page)) === "Blocks", "the text box alone is not remembered");
        expect(await page.isHidden("#blockView"), "the blocks show again");
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

await check("once used, the block view opens without a network", async () => {
    // Opened at once, before the service worker may have taken the page over.
    const { context, page, Press } = await Open("tablet");
    await Press("#btnBlocks");
    await ShownBlocks(page);
    await Kept(page, null, kBlockView);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await ShownBlocks(page);
    expect((await BlockCount(page)) > 0, "no blocks offline");
    await context.close();
});

await check("a new build keeps the block view offline for a learner who used it", async () => {
    const copy = join(work, "site");
    cpSync(site, copy, { recursive: true });
    const served = await Serve(copy);
    const context = await browser.newContext({ ...kDevices.tablet });
    const page = await context.newPage();
    page.setDefaultTimeout(kWait);
    await page.goto(`http://127.0.0.1:${served.address().port}/`);
    await page.waitForSelector("body[data-ready=true]");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.tap("#btnBlocks");
    await ShownBlocks(page);
    await Kept(page, null, kBlockView);
    // The next build: its worker's cache has another name, and the old one goes.
    const file = join(copy, "sw.js");
    const name = /const kCache = "([^"]+)"/.exec(readFileSync(file, "utf8"))[1];
    writeFileSync(file, readFileSync(file, "utf8").replace(name, `${name}-next`));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await Kept(page, `${name}-next`, kBlockView);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await ShownBlocks(page);
    await context.close();
    served.close();
});

await check(
    "chromebook: by keys alone the toggle opens the blocks, and Tab goes on into them",
    async () => {
        const { context, page } = await Open("chromebook");
        await page.focus("#btnLoad");
        const Focused = () => page.evaluate(() => document.activeElement.id);
        for (let k = 0; k < 5 && (await Focused()) !== "btnBlocks"; ++k)
            await page.keyboard.press("Tab");
        expect((await Focused()) === "btnBlocks", `Tab from Load came to ${await Focused()}`);
        await page.keyboard.press("Enter");
        await ShownBlocks(page);
        expect((await Focused()) === "btnBlocks", "the focus left the toggle");
        // A right click on a block opens the blocks' own menu, not the page's.
        await page.click(`${kWorkspaceBlocks} >> nth=0`, {
            button: "right",
            position: { x: 30, y: 20 },
        });
        await page.waitForSelector(".blocklyContextMenu");
        expect(await page.isHidden("#menu"), "the page's menu opened over the blocks");
        await page.keyboard.press("Escape");
        await page.focus("#btnBlocks");
        await page.keyboard.press("Tab");
        expect(
            await page.evaluate(() =>
                document.getElementById("blockView").contains(document.activeElement),
            ),
            `Tab went to ${await Focused()}, not into the blocks`,
        );
        // The breakpoint key on a block is for that block's line, not the text's caret.
        const Label = () =>
            page.evaluate(() => document.activeElement.getAttribute("aria-label") ?? "");
        for (let k = 0; k < 12 && !(await Label()).startsWith("02"); ++k)
            await page.keyboard.press(/stack|^\d\d/.test(await Label()) ? "ArrowDown" : "Tab");
        expect((await Label()).startsWith("02"), `the keys are on ${await Label()}`);
        await page.keyboard.press("Alt+K");
        await page.waitForSelector("#gutter span");
        const marked = await page.$$eval("#marks > span", (lines) =>
            lines.flatMap((line, i) => (line.className === "breakpoint" ? [i] : [])),
        );
        expect(
            JSON.stringify(marked) === "[2]",
            `the breakpoint went on ${JSON.stringify(marked)}`,
        );
        await page.focus("#btnBlocks");
        await page.keyboard.press("Tab");
        await page.keyboard.press("Shift+Tab");
        expect((await Focused()) === "btnBlocks", `Shift+Tab went to ${await Focused()}`);
        await page.keyboard.press("Space");
        await page.waitForSelector("#blockView", { state: "hidden" });
        await context.close();
    },
);

for (const device of ["chromebook", "phone"]) {
    await check(`${device}: axe-core finds no violation with the block view open`, async () => {
        const { context, page, Press } = await Open(device);
        await Press("#btnBlocks");
        await ShownBlocks(page);
        let violations = await AxeViolations(page);
        expect(violations.length === 0, violations.join("\n"));
        // A lesson beside the blocks, in a language read right to left.
        await Press("#btnOpenChallenge");
        await Press("#btnShippedCourse");
        await page.waitForSelector("#frmCourse:not([hidden]) #lstLessons button");
        await page.fill("#memProgram", "00Go\n01go\n");
        await page.waitForFunction(
            (blocks) => document.querySelectorAll(blocks).length === 2,
            kWorkspaceBlocks,
        );
        await Press("#btnMore");
        await Press('#moreMenu [data-action="language"]');
        await Press("#languageChoices button[lang=ar]");
        await page.waitForFunction(() => document.documentElement.lang === "ar");
        await ShownBlocks(page);
        violations = await AxeViolations(page);
        expect(violations.length === 0, `in a lesson, in Arabic:\n${violations.join("\n")}`);
        await context.close();
    });
}

// Every target around the workspace (the toggle, and the page's own around it) as the page's
// touch checks measure them; what is inside the workspace is the view's own.
for (const device of ["tablet", "phone", "tablet held sideways"]) {
    await check(
        `${device}: with the blocks shown every target around them 44 x 44 px or more, 8 apart`,
        async () => {
            const { context, page, Press } = await Open(device);
            await Press("#btnBlocks");
            await ShownBlocks(page);
            const targets = await page.evaluate(() =>
                [
                    ...document.querySelectorAll(
                        "#controls button, #controls input, #controls textarea, #gutter",
                    ),
                ]
                    .filter(
                        (target) =>
                            !target.closest("#blockWorkspace") &&
                            target.checkVisibility() &&
                            target.getClientRects().length > 0,
                    )
                    .map((target) => {
                        const box = target.getBoundingClientRect();
                        return [
                            target.id || target.textContent.trim(),
                            box.left,
                            box.top,
                            box.right,
                            box.bottom,
                        ];
                    }),
            );
            const small = targets.filter(([, l, t, r, b]) => r - l < 44 || b - t < 44);
            expect(small.length === 0, `under 44 x 44: ${small.map(([name]) => name).join(", ")}`);
            const near = [];
            for (const [i, a] of targets.entries())
                for (const b of targets.slice(i + 1)) {
                    const apart = Math.max(b[1] - a[3], a[1] - b[3], b[2] - a[4], a[2] - b[4]);
                    if (apart < 8 - 0.5) near.push(`${a[0]} and ${b[0]} (${Math.round(apart)} px)`);
                }
            expect(near.length === 0, `closer than 8 px: ${near.join(", ")}`);
            const [toggle, view, text] = await Promise.all(
                ["#btnBlocks", "#blockView", "#memProgram"].map((selector) =>
                    page.locator(selector).boundingBox(),
                ),
            );
            expect(
                toggle.y + toggle.height <= view.y && view.y + view.height <= text.y,
                `the toggle at ${toggle.y}, the blocks at ${view.y}, the text at ${text.y}`,
            );
            const wide = await page.evaluate(() => [
                document.documentElement.scrollWidth,
                innerWidth,
            ]);
            expect(wide[0] <= wide[1], `the page scrolls sideways (${wide[0]} px in ${wide[1]})`);
            await context.close();
        },
    );
}

// The shipped course's first lessons with the blocks shown: each solution put in the text
// box shows as its blocks, Check passes it, and "Next lesson" brings the next lesson's
// starter into both views; a change of language relabels and leaves the text as it was.
await check(
    "tablet: the course's lessons are followed and checked with the blocks shown",
    async () => {
        const { context, page, errors, Press } = await Open("tablet");
        await Press("#btnBlocks");
        await ShownBlocks(page);
        await Press("#btnOpenChallenge");
        await Press("#btnShippedCourse");
        await page.waitForSelector("#frmCourse:not([hidden]) #lstLessons button");
        for (const lesson of ["one-step", "three-cells", "turn-around"]) {
            const solution = readFileSync(
                join(site, "..", "..", "..", "challenges", "examples", `${lesson}.solution.txt`),
                "utf8",
            );
            await page.fill("#memProgram", solution);
            await page.waitForFunction(
                (count) =>
                    [...document.querySelectorAll("#blockWorkspace .blocklyDraggable")].filter(
                        (block) => !block.closest(".blocklyFlyout"),
                    ).length === count,
                solution.split("\n").filter(Boolean).length,
            );
            await Press("#btnCheckProgram");
            await page.waitForFunction(() =>
                document.getElementById("lblCheckResult").textContent.startsWith("Passed"),
            );
            await Press("#btnNextLesson");
            await page.waitForFunction(
                (was) => document.getElementById("memProgram").value !== was,
                solution,
            );
        }
        await page.waitForFunction(
            () => document.getElementById("lblChallengeTitle").textContent === "Walk to a wall",
        );
        const starter = await page.inputValue("#memProgram");
        expect(
            starter === "00Go\n" || starter === "00Go",
            `the lesson starts with ${JSON.stringify(starter)}`,
        );
        await page.waitForFunction(() =>
            [...document.querySelectorAll("#blockWorkspace .blocklyDraggable")].some(
                (block) => !block.closest(".blocklyFlyout"),
            ),
        );
        // The language, and back: the text is the same bytes, and the blocks are still shown.
        const text = await page.inputValue("#memProgram");
        for (const code of ["ar", "en"]) {
            await Press("#btnMore");
            await Press('#moreMenu [data-action="language"]');
            await Press(`#languageChoices button[lang=${code}]`);
            await page.waitForFunction((want) => document.documentElement.lang === want, code);
            expect((await page.inputValue("#memProgram")) === text, `in ${code} the text changed`);
            expect((await BlockCount(page)) > 0, `in ${code} no blocks`);
        }
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        lesson = { context, page, errors };
    },
);

// The lesson "Walk to a wall", its starter 00Go in the blocks, built into its solution by taps
// on the blocks and the palette alone, and checked; what it took, against typing it.
await check(
    "tablet: by taps alone Walk to a wall is built from the palette and passes Check",
    async () => {
        expect(lesson, "the lesson is not open");
        const { context, page, errors } = lesson;
        let touches = 0;
        const Touch = async (target, hold = false) => {
            const box = await (typeof target === "string" ? page.locator(target) : target)
                .first()
                .boundingBox();
            expect(box, `nothing to touch at ${target}`);
            const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
            ++touches;
            if (!hold) return page.touchscreen.tap(x, y);
            // A long press: the finger held until the block's menu opens.
            const cdp = await context.newCDPSession(page);
            await cdp.send("Input.dispatchTouchEvent", {
                type: "touchStart",
                touchPoints: [{ x, y }],
            });
            await page.waitForSelector(".blocklyContextMenu");
            await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        };
        const TextBecomes = (want) =>
            page.waitForFunction(
                (text) => document.getElementById("memProgram").value === text,
                want,
            );
        await page.locator("#blockView").scrollIntoViewIfNeeded();
        await Touch(kWorkspaceBlocks, true);
        await Touch(".blocklyContextMenu .blocklyMenuItem:has-text('Delete Block')");
        await TextBecomes("");
        await Touch(".blocklyToolboxCategory:has-text('Conditional instructions')");
        // The palette's block by its name, the part of it that is in sight beside the palette's list.
        await Touch(".blocklyFlyout .blocklyLabelField text:text-is('CanGo')");
        await TextBecomes("00CanGo(01,01)");
        for (const [field, choice, text] of [
            [0, "00", "00CanGo(00,01)"],
            [1, "-1", "00CanGo(00,-1)"],
        ]) {
            await Touch(`${kWorkspaceBlocks} .blocklyDropdownField >> nth=${field}`);
            await Touch(
                page
                    .locator(".blocklyDropDownDiv .blocklyMenuItem")
                    .filter({ hasText: new RegExp(`^(→ )?${choice}( |$)`) }),
            );
            await TextBecomes(text);
        }
        await page.tap("#btnCheckProgram");
        await page.waitForFunction(() =>
            document.getElementById("lblCheckResult").textContent.startsWith("Passed"),
        );
        const typed = "00CanGo(00,-1)".length;
        console.log(
            `  ${touches} touches on the blocks (one a long press) against ${typed} characters typed`,
        );
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

// A run as the text box shows it, on the blocks too: a breakpoint set by a tap on a block's
// spot, the running line at each step and step back, the blocks held while the run goes on,
// and the checker's words on the block they are about.
await check(
    "tablet: the run's line, breakpoints and the checker's marks show on the blocks",
    async () => {
        const { context, page, errors, Press } = await Open("tablet");
        await page.fill("#memProgram", "00Clean\n01Turn\n02Can(00,00)\n");
        await Press("#btnBlocks");
        await ShownBlocks(page);
        const Breakpoints = () =>
            page.evaluate(() =>
                [...document.querySelectorAll("#marks > span")]
                    .map((line, i) => (line.className === "breakpoint" ? i : -1))
                    .filter((i) => i >= 0),
            );
        const RunningOn = (line) =>
            page.waitForFunction(
                ([want, blocks]) => {
                    const block = document.querySelectorAll(blocks)[want];
                    const text = document.querySelectorAll("#marks > span")[want];
                    return (
                        block?.classList.contains("robotsimRunning") &&
                        text?.className === "running"
                    );
                },
                [line, kWorkspaceBlocks],
            );
        await page.locator("#blockView").scrollIntoViewIfNeeded();
        const spot = page
            .locator(`${kWorkspaceBlocks} >> nth=1`)
            .locator('[aria-label="Toggle breakpoint"]')
            .first();
        const box = await spot.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        await page.waitForSelector("#gutter span");
        expect(JSON.stringify(await Breakpoints()) === "[1]", JSON.stringify(await Breakpoints()));
        // A block tapped in after the first: the later slots move up, and the breakpoint
        // goes with its block.
        const TapOn = async (target) => {
            const at = await target.boundingBox();
            await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
        };
        await TapOn(
            page.locator(`${kWorkspaceBlocks} >> nth=0`).locator(".blocklyLabelField text").first(),
        );
        await TapOn(page.locator(".blocklyToolboxCategory:has-text('Instructions')").first());
        await TapOn(
            page.locator(".blocklyFlyout .blocklyLabelField text:text-is('Clean')").first(),
        );
        await page.waitForFunction(
            () =>
                document.getElementById("memProgram").value ===
                "00Clean\n01Clean\n02Turn\n03Can(00,00)\n",
        );
        expect(
            JSON.stringify(await Breakpoints()) === "[2]",
            `the breakpoint on ${JSON.stringify(await Breakpoints())}`,
        );
        await Press("#btnStart");
        await page.waitForSelector("body[data-run-state=paused]");
        await RunningOn(2);
        // Held: a block tapped in from the palette changes nothing while the run goes on.
        const text = await page.inputValue("#memProgram");
        await page.tap(".blocklyToolboxCategory:has-text('Instructions')");
        const go = page.locator(".blocklyFlyout .blocklyLabelField text:text-is('Go')");
        if (await go.count()) await go.first().tap();
        await Press("#btnStep");
        await RunningOn(3);
        await Press("#btnStepBack");
        await RunningOn(2);
        expect(
            (await page.inputValue("#memProgram")) === text,
            "the blocks were edited during the run",
        );
        await Press("#btnReset");
        await page.waitForFunction(
            (blocks) =>
                ![...document.querySelectorAll(blocks)].some((b) =>
                    b.classList.contains("robotsimRunning"),
                ),
            kWorkspaceBlocks,
        );
        // The Go that crashed, marked on its block as the box said it.
        await page.fill("#memProgram", "00Go\n01Can(00,00)\n");
        await Press("#btnStart");
        expect((await BoxText(page)) === "Game Over!", "no Game Over!");
        await CloseBox(page);
        await page.waitForSelector(`${kWorkspaceBlocks} >> nth=0 >> .blocklyWarningIcon`);
        // The checker's words about a jump to an empty slot, on that jump's block.
        await page.fill("#memProgram", "00Clean\n01Turn\n02Can(05,00)\n");
        await page.waitForSelector(`${kWorkspaceBlocks} >> nth=2 >> .blocklyWarningIcon`);
        expect(
            (await page.locator(`${kWorkspaceBlocks} .blocklyWarningIcon`).count()) === 1,
            "the checker's words are on more than the one block",
        );
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

// The same on a Chromebook by its keys alone, Blockly's keyboard navigation inside the view:
// the keys that move the focus are pressed until it is where a sighted learner sees it go.
await check(
    "chromebook: by keys alone Walk to a wall is built from the palette and passes Check",
    async () => {
        const { context, page, errors } = await Open("chromebook");
        await page.keyboard.press("Alt+Shift+C");
        await page.waitForSelector("#dlgChallenges[open]");
        await page.locator("#shippedChallenges button", { hasText: "Walk to a wall" }).focus();
        await page.keyboard.press("Enter");
        await page.waitForFunction(
            () => document.getElementById("lblChallengeTitle").textContent === "Walk to a wall",
        );
        // The lesson's starter, as the course puts it in the text box.
        await page.fill("#memProgram", "00Go\n");
        await page.focus("#btnBlocks");
        let keys = 0;
        const Press = async (key) => {
            ++keys;
            await page.keyboard.press(key);
        };
        const Focused = () =>
            page.evaluate(() => {
                const at = document.activeElement;
                return `${at.getAttribute("class") ?? ""} ${at.getAttribute("aria-label") ?? ""} ${at.textContent}`;
            });
        const PressUntil = async (key, want) => {
            for (let k = 0; k < 12 && !want.test(await Focused()); ++k) await Press(key);
            expect(
                want.test(await Focused()),
                `${key} did not bring the focus to ${want}: ${await Focused()}`,
            );
        };
        const TextBecomes = (want) =>
            page.waitForFunction(
                (text) => document.getElementById("memProgram").value === text,
                want,
            );
        await Press("Enter");
        await ShownBlocks(page);
        await PressUntil("Tab", /blocklyToolboxCategory/);
        await PressUntil("ArrowDown", /Conditional instructions/);
        await Press("ArrowRight");
        await PressUntil("ArrowDown", /^\S*blocklyPath.* CanGo[ ,]/);
        // Taken from the palette and put down: after the selected block, the lesson's Go.
        await Press("Enter");
        await Press("Enter");
        await TextBecomes("00Go\n01CanGo(02,02)\n");
        await PressUntil("ArrowUp", /00Go:/);
        await Press("Delete");
        await TextBecomes("00CanGo(01,01)\n");
        for (const [field, choice, text] of [
            [0, /^00 /, "00CanGo(00,01)\n"],
            [1, /^-1 /, "00CanGo(00,-1)\n"],
        ]) {
            // A jump's target, from the list of the program's slots.
            for (let fields = -1; fields < field;) {
                await Press("ArrowRight");
                if (/blocklyDropdownField/.test(await Focused())) ++fields;
                expect(keys < 60, `no target field ${field}: ${await Focused()}`);
            }
            await Press("Enter");
            await page.waitForSelector(".blocklyDropDownDiv .blocklyMenuItem");
            // The list as it shows: its items, and the one the keys are on.
            const [items, on] = await page.evaluate(() => {
                const all = [...document.querySelectorAll(".blocklyDropDownDiv .blocklyMenuItem")];
                return [
                    all.map((item) => item.textContent),
                    all.findIndex((item) => item.classList.contains("blocklyMenuItemHighlight")),
                ];
            });
            const wanted = items.findIndex((item) => choice.test(item));
            expect(wanted >= 0 && on >= 0, `no choice ${choice} in ${items.join(" | ")}`);
            for (let k = on; k !== wanted; k += Math.sign(wanted - on))
                await Press(wanted > on ? "ArrowDown" : "ArrowUp");
            await Press("Enter");
            await TextBecomes(text);
        }
        // One history: the text box's undo and redo, by the keys in the blocks.
        await Press("Control+Z");
        await TextBecomes("00CanGo(00,01)\n");
        await Press("Control+Shift+Z");
        await TextBecomes("00CanGo(00,-1)\n");
        await Press("Alt+G");
        await page.waitForFunction(() =>
            document.getElementById("lblCheckResult").textContent.startsWith("Passed"),
        );
        console.log(
            `  ${keys} keys pressed in the blocks (Alt+G for Check too) against ${"00CanGo(00,-1)".length} characters typed`,
        );
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

await browser.close();
server.close();
Finish();
