// The block view from the inside, in headless Chromium: every target in its workspace (fields,
// blocks, the palette and a list's entries) is a finger's; a tap on the palette, a drag from
// it, a jump's target chosen by a tap on its block, a block of the program dragged (which goes
// back, saying why), and the same by keys alone on a
// Chromebook, each leave the text box with the program the learner means; a deletion marks the
// jump that led to the deleted slot, until Undo; on a phone every block fits its width, left to
// right and right to left; Arabic turns the blocks right to left.
// Usage: node tests/block_view_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { Serve } from "../serve.mjs";
import { Finish, check, expect, kWait, site } from "./e2e_support.mjs";

const kDevices = {
    tablet: {
        viewport: { width: 820, height: 1180 },
        deviceScaleFactor: 2,
        hasTouch: true,
        isMobile: true,
    },
    chromebook: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 },
    phone: {
        viewport: { width: 360, height: 740 },
        deviceScaleFactor: 3,
        hasTouch: true,
        isMobile: true,
    },
};

const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});

// A page on the device with the program in its text box and the blocks shown.
async function Open(device, program, language = "en") {
    const context = await browser.newContext(kDevices[device]);
    await context.addInitScript(
        (code) => localStorage.setItem("robotsim.language", code),
        language,
    );
    const page = await context.newPage();
    page.setDefaultTimeout(kWait);
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    await page.fill("#memProgram", program);
    await page.click("#btnBlocks");
    await page.waitForSelector("#blockView[data-ready]:not([hidden])");
    await page.evaluate(() => document.getElementById("blockWorkspace").scrollIntoView());
    await Lines(page, program.replace(/\n$/, "").split("\n").length);
    return { context, page, errors };
}

// Waits for the program's blocks (not the palette's) to be drawn, as many as lines.
const Lines = (page, count) =>
    page.waitForFunction(
        (n) => document.querySelectorAll("#blockWorkspace .robotsimLine").length === n,
        count,
    );

const TextIs = (page, text) =>
    page.waitForFunction((want) => document.getElementById("memProgram").value === want, text);

// The centre of the first element the selector finds whose text holds the words.
async function Centre(page, selector, words = "") {
    const box = await page.locator(selector, { hasText: words }).first().boundingBox();
    expect(box !== null, `no ${selector} with ${words}`);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function Tap(page, selector, words) {
    const { x, y } = await Centre(page, selector, words);
    await page.touchscreen.tap(x, y);
}

// A finger's drag, as the touch screen sends it.
async function Drag(page, from, to) {
    const touch = await page.context().newCDPSession(page);
    const Send = (type, point) =>
        touch.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [point] : [] });
    await Send("touchStart", from);
    for (let k = 1; k <= 10; ++k)
        await Send("touchMove", {
            x: from.x + ((to.x - from.x) * k) / 10,
            y: from.y + ((to.y - from.y) * k) / 10,
        });
    await Send("touchEnd");
}

const kBlock = "#blockWorkspace .robotsimLine text";
const kPalette = "#blockWorkspace .blocklyFlyout text";
const kCategory = "#blockWorkspace .blocklyToolboxCategory";

await check("tablet: every target inside the block view is 44 x 44 px or more", async () => {
    const { context, page, errors } = await Open(
        "tablet",
        "00Clean\n01CanGo(00,-1)\n02go\n\n03Go\n",
    );
    await Tap(page, kCategory, "Conditional instructions");
    await page.waitForSelector("#blockWorkspace .blocklyFlyout [role=figure]");
    const small = await page.evaluate(() =>
        [
            ...document.querySelectorAll(
                "#blockWorkspace .blocklyEditableField, #blockWorkspace .blocklyImageField," +
                    " #blockWorkspace .blocklyToolboxCategory, #blockWorkspace [role=figure] > .blocklyPath",
            ),
        ]
            .map((target) => [target.getAttribute("class"), target.getBoundingClientRect()])
            .filter(([, box]) => box.width < 44 || box.height < 44)
            .map(([name, box]) => `${name} ${Math.round(box.width)} x ${Math.round(box.height)}`),
    );
    expect(small.length === 0, `under 44 x 44: ${small.join(", ")}`);
    // A jump's list, opened by a tap: each of its entries too.
    await Tap(page, kCategory, "Conditional instructions");
    await Tap(page, `${kBlock}.blocklyDropdownText`, "→ 00");
    await page.waitForSelector(".blocklyDropDownDiv .blocklyMenuItem");
    const entries = await page.evaluate(() =>
        [...document.querySelectorAll(".blocklyDropDownDiv .blocklyMenuItem")].map((entry) => [
            entry.textContent,
            entry.getBoundingClientRect().height,
        ]),
    );
    expect(entries.length === 5, `the list offers ${entries.map(([text]) => text).join(", ")}`);
    expect(
        entries.every(([, height]) => height >= 44),
        `entries: ${JSON.stringify(entries)}`,
    );
    expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
    await context.close();
});

await check(
    "tablet: taps and a drag on the palette, and a jump's target by a tap, edit the text",
    async () => {
        const { context, page, errors } = await Open("tablet", "00Go\n01CanGo(00,-1)\n");
        // After the selected block, the later slot and the jump to it moving up.
        await Tap(page, kBlock, "steps one cell forward");
        await Tap(page, kCategory, "Instructions");
        await Tap(page, kPalette, "Clean");
        await TextIs(page, "00Go\n01Clean\n02CanGo(00,-1)\n");
        // Dragged to the top of the program.
        await Tap(page, kCategory, "Instructions");
        const from = await Centre(page, kPalette, "Right");
        const top = await Centre(page, kBlock, "steps one cell forward");
        await Drag(page, from, { x: top.x, y: top.y - 40 });
        await TextIs(page, "00Right\n01Go\n02Clean\n03CanGo(01,-1)\n");
        // The jump's first target: the list's "Tap the block to jump to", then the Clean block.
        await Tap(page, `${kBlock}.blocklyDropdownText`, "→ 01");
        await Tap(page, ".blocklyDropDownDiv .blocklyMenuItem", "Tap the block to jump to");
        await Tap(page, kBlock, "marks its cell as cleaned");
        await TextIs(page, "00Right\n01Go\n02Clean\n03CanGo(02,-1)\n");
        // A program's block dragged elsewhere goes back, and a note says why.
        const go = await Centre(page, kBlock, "steps one cell forward");
        await Drag(page, go, { x: go.x + 60, y: go.y + 200 });
        await page.waitForSelector(".robotsimNote:not([hidden])");
        const note = await page.textContent(".robotsimNote");
        expect(note.startsWith("Blocks keep their place"), `the note says ${note}`);
        expect(
            (await page.inputValue("#memProgram")) === "00Right\n01Go\n02Clean\n03CanGo(02,-1)\n",
            "the text changed",
        );
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

await check(
    "chromebook: by keys alone a block comes from the palette, goes, and Undo brings it back",
    async () => {
        const { context, page, errors } = await Open("chromebook", "00Go\n");
        await page.focus("#btnBlocks");
        // Into the palette, to its second block, taken and put at the end of the program.
        const Focused = () =>
            page.evaluate(() => document.activeElement.closest("#blockWorkspace") !== null);
        while (!(await Focused())) await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        await page.waitForFunction(
            () => document.getElementById("memProgram").value.split("\n").length === 3,
        );
        const added = await page.inputValue("#memProgram");
        expect(/^0[01]Turn$/m.test(added), `the palette's Turn gave ${JSON.stringify(added)}`);
        // The block the keys left selected, deleted, and the text box's undo brings it back.
        await page.keyboard.press("Delete");
        await TextIs(page, "00Go\n");
        await page.keyboard.press("Control+z");
        await TextIs(page, added);
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

await check(
    "chromebook: after a deletion by keys the focus is on the block in its place",
    async () => {
        const { context, page, errors } = await Open("chromebook", "00Go\n01Turn\n02Clean\n");
        const Focus = (want) =>
            page.waitForFunction(
                (label) => document.activeElement?.getAttribute("aria-label")?.startsWith(label),
                want,
            );
        await page.click(`${kBlock}:text("01")`);
        // The next block, else the one before, else the workspace itself: never the page's body.
        for (const [key, text, focused] of [
            ["Delete", "00Go\n01Clean\n", "01Clean:"],
            ["Backspace", "00Go\n", "00Go:"],
            ["Delete", "", "0 stacks of blocks"],
        ]) {
            await page.keyboard.press(key);
            await TextIs(page, text);
            await Focus(focused);
        }
        // Still in the blocks, the keys go on: the text box's undo brings the line back.
        await page.keyboard.press("Control+z");
        await TextIs(page, "00Go\n");
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

await check(
    "chromebook: a deleted block's slot is named on the jump that led to it, until Undo",
    async () => {
        const { context, page, errors } = await Open(
            "chromebook",
            "00Go\n01Turn\n02CanGo(01,00)\n",
        );
        await page.click(`${kBlock}:text("01")`);
        await page.keyboard.press("Delete");
        await TextIs(page, "00Go\n01CanGo(01,00)\n");
        // The warning is drawn on the jump's block, which the note names too.
        const sentence = "This jump led to slot 01, which was deleted: choose its target again.";
        await page.waitForSelector("#blockWorkspace .robotsimLine .blocklyWarningIcon");
        const [jump, icon] = await Promise.all(
            [".robotsimLine:has(> .blocklyWarningIcon) > .blocklyPath", ".blocklyWarningIcon"].map(
                (part) => page.locator(`#blockWorkspace ${part}`).first().boundingBox(),
            ),
        );
        expect(
            icon.y >= jump.y && icon.y + icon.height <= jump.y + jump.height,
            `the warning at ${JSON.stringify(icon)} is not on the jump at ${JSON.stringify(jump)}`,
        );
        expect(
            (await page.locator("#blockWorkspace .blocklyWarningIcon").count()) === 1,
            "more than the jump's block is marked",
        );
        const note = await page.textContent(".robotsimNote:not([hidden])");
        expect(note === `01CanGo(01,00): ${sentence}`, `the note says ${note}`);
        await page.click(`${kBlock}:text("01")`);
        const label = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
        expect(label?.includes(sentence), `a screen reader hears ${label}`);
        // Undone, the deletion leaves no mark.
        await page.keyboard.press("Control+z");
        await TextIs(page, "00Go\n01Turn\n02CanGo(01,00)\n");
        await Lines(page, 3);
        expect(
            (await page.locator("#blockWorkspace .blocklyWarningIcon").count()) === 0,
            "the mark stayed after Undo",
        );
        expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
        await context.close();
    },
);

// The words each row of a block shows on the phone, in a left to right and a right to left
// language, and a row of them on a wider workspace.
const kPhoneRows = {
    en: ["steps forward if the", "way ahead is open", "half the time each"],
    ar: ["يرمي قطعة نقود", "يتقدم إذا كان الطريق"],
};
const kOneRow = {
    en: "steps forward if the way ahead is open",
    ar: "يتقدم إذا كان الطريق أمامه مفتوحًا",
};
for (const [language, rows] of Object.entries(kPhoneRows))
    await check(
        `phone in ${language}: every block fits the workspace, its words in rows`,
        async () => {
            const { context, page, errors } = await Open(
                "phone",
                "00Go\n01CanGo(00,-1)\n02Rnd(00,01)\n03Turn\n",
                language,
            );
            const [workspace, blocks] = await page.evaluate(() => [
                document
                    .querySelector("#blockWorkspace .blocklySvg")
                    .getBoundingClientRect()
                    .toJSON(),
                [...document.querySelectorAll("#blockWorkspace .robotsimLine > .blocklyPath")].map(
                    (path) => path.getBoundingClientRect().toJSON(),
                ),
            ]);
            const Inside = (box) => box.x >= workspace.left && box.x + box.width <= workspace.right;
            expect(
                blocks.length === 4 && blocks.every(Inside),
                `the blocks span ${blocks.map((box) => `${Math.round(box.left)} to ${Math.round(box.right)}`).join(", ")}, the workspace ${workspace.left} to ${workspace.right}`,
            );
            // The words are all there, each row in view, and the jump's targets are a finger's.
            for (const words of rows) {
                const row = await page.locator(kBlock, { hasText: words }).first().boundingBox();
                expect(row !== null && Inside(row), `"${words}" is not in view`);
            }
            const targets = page.locator(
                "#blockWorkspace .robotsimLine .blocklyDropdownField > rect",
            );
            expect((await targets.count()) === 4, `${await targets.count()} jump targets shown`);
            const target = await targets.first().boundingBox();
            expect(
                target.width >= 44 && target.height >= 44,
                `a target is ${JSON.stringify(target)}`,
            );
            // Turned on its side, the phone's wider workspace has each block's words on one row.
            await page.setViewportSize({ width: 740, height: 360 });
            await page.waitForSelector(`${kBlock}:text("${kOneRow[language]}")`);
            expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
            await context.close();
        },
    );

await check("tablet in Arabic: the blocks run right to left in the reference's words", async () => {
    const { context, page, errors } = await Open("tablet", "00Clean\n01CanGo(00,-1)\n", "ar");
    expect(
        (await page.locator("#blockWorkspace .blocklyRTL").count()) > 0,
        "the workspace is not right to left",
    );
    await page.waitForSelector(`${kBlock}:text("يعلّم خليته بأنها نظيفة")`);
    const [spot, slot] = await Promise.all(
        [".blocklyImageField", ".blocklyLabelField"].map((field) =>
            page.locator(`#blockWorkspace .blocklyBlockCanvas ${field}`).first().boundingBox(),
        ),
    );
    expect(spot.x > slot.x, "the breakpoint spot is not at the block's right, where a line starts");
    expect(
        (await page.inputValue("#memProgram")) === "00Clean\n01CanGo(00,-1)\n",
        "the text changed",
    );
    expect(errors.length === 0, `the page raised ${errors.join("; ")}`);
    await context.close();
});

await browser.close();
server.close();
Finish();
