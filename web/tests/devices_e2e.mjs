// The page on the devices a class has, in Chromium's device emulation: a tablet and a phone
// with touch (taps only), and a Chromebook whose keyboard has no F-keys (keys without them
// only). Every action of the keys table is done so and its result read as the page's other
// checks read it; every target is 44 x 44 px or more on a touch screen, nothing scrolls
// sideways, the layouts put board, controls and text where they belong, and the board on the
// screen is robotsim-run's picture with each pixel a block of n x n device pixels.
// Usage: node tests/devices_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Serve } from "../serve.mjs";
import {
    BoxText,
    CloseBox,
    DifferingPixels,
    Finish,
    RunnerPicture,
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
    chromebook: {
        viewport: { width: 1366, height: 768 },
        deviceScaleFactor: 1,
        hasTouch: false,
        isMobile: false,
    },
    "tablet held sideways": {
        viewport: { width: 1180, height: 820 },
        deviceScaleFactor: 2,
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
let context = null;
let page = null;
let touch = false;

async function Open(device) {
    if (context) await context.close();
    context = await browser.newContext({ ...kDevices[device], acceptDownloads: true });
    touch = kDevices[device].hasTouch;
    await context.addInitScript((seconds) => {
        Date.now = () => seconds * 1000;
    }, kSeed);
    page = await context.newPage();
    page.setDefaultTimeout(kWait);
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
}

// A tap where the device has touch, a click where it has a mouse.
const Press = (selector) => (touch ? page.tap(selector) : page.click(selector));
const Steps = async () => Number(await page.getAttribute("#imgMain", "data-steps"));
const Box = (selector) => page.locator(selector).boundingBox();

// Every target a learner can tap or click that is in sight (within scope, an open menu over
// the rest), with its place.
function Targets(scope) {
    return page.evaluate(
        (within) =>
            [
                ...document
                    .querySelector(within)
                    .querySelectorAll(
                        "button, input, textarea, canvas#imgMain, #gutter, [role=menuitem], a[href]",
                    ),
            ]
                .filter((target) => target.checkVisibility() && target.getClientRects().length > 0)
                .map((target) => {
                    const box = target.getBoundingClientRect();
                    return {
                        name: target.id || target.textContent.trim().slice(0, 20) || target.tagName,
                        left: box.left,
                        top: box.top,
                        right: box.right,
                        bottom: box.bottom,
                    };
                }),
        scope,
    );
}

async function CheckTargets(device, scope = "body") {
    const targets = await Targets(scope);
    const small = targets.filter((t) => t.right - t.left < 44 || t.bottom - t.top < 44);
    expect(
        small.length === 0,
        `${device}: under 44 x 44: ${small.map((t) => `${t.name} ${Math.round(t.right - t.left)}x${Math.round(t.bottom - t.top)}`).join(", ")}`,
    );
    const near = [];
    for (let i = 0; i < targets.length; ++i) {
        for (let j = i + 1; j < targets.length; ++j) {
            const [a, b] = [targets[i], targets[j]];
            const apart = Math.max(
                b.left - a.right,
                a.left - b.right,
                b.top - a.bottom,
                a.top - b.bottom,
            );
            if (apart < 8 - 0.5) near.push(`${a.name} and ${b.name} (${Math.round(apart)} px)`);
        }
    }
    expect(near.length === 0, `${device}: closer than 8 px: ${near.join(", ")}`);
    const wide = await page.evaluate(() => [
        document.documentElement.scrollWidth,
        window.innerWidth,
    ]);
    expect(
        wide[0] <= wide[1],
        `${device}: the page scrolls sideways (${wide[0]} px in ${wide[1]})`,
    );
    return targets.length;
}

// An action as the device does it: a tap on its control (in the More menu for the less
// frequent ones), or on the Chromebook the key without an F-key.
// Both from the one table of actions: the More menu's, and the Chromebook's key for each action
// that has one (its key without an F-key, else the page's), as Playwright names it.
const kTable = JSON.parse(
    readFileSync(join(import.meta.dirname, "../../data/actions.json"), "utf8"),
).actions;
const kMore = new Set(
    kTable.filter((action) => action.shows.page.includes("More menu")).map((action) => action.name),
);
const kKeys = Object.fromEntries(
    kTable
        .map((action) => [action.name, [...action.keys.withoutFKeys, ...action.keys.page][0]])
        .filter(([, key]) => key !== undefined)
        .map(([name, key]) => [name, key.replace("Ctrl+", "Control+")]),
);
async function Do(device, action) {
    if (device === "chromebook" && kKeys[action]) {
        await page.locator("#imgMain").focus();
        await page.keyboard.press(kKeys[action]);
        return;
    }
    if (kMore.has(action)) {
        await Press("#btnMore");
        await Press(`#moreMenu [data-action="${action}"]`);
    } else {
        await Press(`#bars [data-action="${action}"], #frmChallenge [data-action="${action}"]`);
    }
}

async function EveryAction(device) {
    await Open(device);
    // The run: start, pause, a step, a step back, each read by the steps and the picture.
    await page.fill("#memProgram", "00Clean\n01Turn\n02Can(00,00)\n");
    await Do(device, "start");
    await page.waitForSelector("body[data-run-state=running]");
    await Do(device, "pause");
    await page.waitForSelector("body[data-run-state=paused]");
    expect(
        (await page.textContent("#lblRunState")) === "Paused",
        await page.textContent("#lblRunState"),
    );
    expect((await page.textContent("#btnPause")) === "Resume", "Pause does not read Resume");
    const at = await Steps();
    await Do(device, "step");
    await page.waitForFunction(
        (before) => Number(document.getElementById("imgMain").dataset.steps) === before + 1,
        at,
    );
    const picture = RunnerPicture("00Clean\n01Turn\n02Can(00,00)\n", [
        "--max-steps",
        String(at + 1),
    ]);
    expect(
        (await DifferingPixels(page, picture)) === 0,
        `step ${at + 1} is not robotsim-run's picture`,
    );
    await Do(device, "stepBack");
    await page.waitForFunction(
        (before) => Number(document.getElementById("imgMain").dataset.steps) === before,
        at,
    );
    await Do(device, "pause");
    await page.waitForSelector("body[data-run-state=running]");
    await Do(device, "pause");
    // What the page tells: the robot's state, the note, the run details.
    await Do(device, "robotState");
    await page.waitForFunction(() =>
        document.getElementById("announcer").textContent.startsWith("The robot is in column"),
    );
    await Do(device, "note");
    expect((await BoxText(page)).startsWith("Robot simulation"), "the note");
    await CloseBox(page);
    await Do(device, "runDetails");
    await page.waitForSelector("#frmRunDetails:not([hidden])");
    // The text: a breakpoint on the cursor's line, the checker's list, the reference.
    await page.fill("#memProgram", "00Turn\n01go\n");
    await page.locator("#memProgram").evaluate((memo) => memo.setSelectionRange(0, 0));
    await Do(device, "breakpoint");
    await page.waitForSelector("#marks .breakpoint");
    await page.waitForSelector("#marks > span:nth-child(2) .finding"); // the checker has looked
    await Do(device, "checkText");
    await page.waitForSelector("#frmCheckText[open]");
    expect(
        (await page.textContent("#lstFindings")).includes("'go' is no instruction"),
        `Check text lists ${await page.textContent("#lstFindings")}`,
    );
    await Press("#frmCheckText button[value=close]");
    await Do(device, "reference");
    await page.waitForSelector("#dlgReference[open]");
    expect(
        (await page.textContent("#reference")).includes("What the robot does"),
        "the reference is empty",
    );
    await Press("#btnCloseReference");
    // The board: a tap (or a click) on a wall's place, undone and done again.
    const before = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
    await EditWall(device);
    const edited = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
    expect(edited !== before, "the wall's place changed nothing");
    await Do(device, "undo");
    await page.waitForFunction(
        (want) => document.getElementById("imgMain").toDataURL() === want,
        before,
    );
    await Do(device, "redo");
    await page.waitForFunction(
        (want) => document.getElementById("imgMain").toDataURL() === want,
        edited,
    );
    await Do(device, "showShutOff");
    expect(
        (await page.getAttribute('#moreMenu [data-action="showShutOff"]', "aria-checked")) ===
            "true",
        "no hatch",
    );
    // Predict, then run: on, its panel under the board; off again, the board's taps its own.
    await Do(device, "predict");
    await page.waitForSelector("#frmPredict:not([hidden])");
    expect(
        (await page.getAttribute('#moreMenu [data-action="predict"]', "aria-checked")) === "true",
        "the mode is not checked",
    );
    await Do(device, "predict");
    await page.waitForSelector("#frmPredict[hidden]", { state: "attached" });
    // Files: a board opened, the saves as downloads, the link.
    const board = join(work, "room.board");
    writeFileSync(
        board,
        "robotsim board 1\nsize 4 2\nrobot 0 0 east\n+---+---+---+---+\n|               |\n+   +---+---+   +\n|               |\n+---+---+---+---+\n",
    );
    const [chooser] = await Promise.all([
        page.waitForEvent("filechooser"),
        Do(device, "openBoard"),
    ]);
    await chooser.setFiles(board);
    await page.waitForFunction(() => document.getElementById("imgMain").width === 101);
    for (const [action, name] of [
        ["saveProgram", "program.txt"],
        ["saveBoard", "board.board"],
        ["savePicture", "board.png"],
        ["saveAnimation", "run.gif"],
    ]) {
        const [download] = await Promise.all([page.waitForEvent("download"), Do(device, action)]);
        expect(
            download.suggestedFilename() === name,
            `${action} saved ${download.suggestedFilename()}`,
        );
        if (action === "saveProgram")
            expect(
                readFileSync(await download.path(), "utf8") === "00Turn\n01go\n",
                "the saved program",
            );
    }
    await Do(device, "copyLink");
    await page.waitForSelector("#notice[data-link]", { state: "attached" });
    // The chooser of courses, opened and closed.
    await Do(device, "openCourse");
    await page.waitForSelector("#dlgChallenges[open]");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#dlgChallenges:not([open])", { state: "attached" });
    // A challenge, checked.
    await Do(device, "openChallenge");
    await page.waitForSelector("#dlgChallenges[open]");
    await Press("text=2-clean-a-corridor.challenge");
    await page.waitForSelector("#frmChallenge:not([hidden])");
    await Do(device, "checkProgram");
    await page.waitForFunction(() =>
        document.getElementById("lblCheckResult").textContent.startsWith("Not passed"),
    );
    // The language, and back.
    await Do(device, "language");
    await page.waitForSelector("#dlgLanguage[open]");
    await Press("#languageChoices button[lang=de]");
    await page.waitForFunction(() => document.documentElement.lang === "de");
    expect(
        (await page.textContent("#btnStepBack")) === "Schritt zurück",
        await page.textContent("#btnStepBack"),
    );
    await Do(device, "language");
    await Press("#languageChoices button[lang=en]");
    await page.waitForFunction(() => document.documentElement.lang === "en");
}

// A wall by a tap on the line between cells 1 and 2 of row 1, or a click on the Chromebook; a
// finger lands beside the line, further than a mouse's reach of 3 picture pixels (8 CSS px at
// 2 CSS px a pixel, 6 picture pixels on a board shown smaller).
async function EditWall(device) {
    await page.locator("#imgMain").scrollIntoViewIfNeeded();
    const box = await Box("#imgMain");
    const scale = box.width / (await page.evaluate(() => document.getElementById("imgMain").width));
    const x = box.x + 50 * scale + (device === "chromebook" ? 0 : Math.min(8, 6 * scale));
    const y = box.y + 37 * scale;
    if (device === "chromebook") await page.mouse.click(x, y);
    else await page.touchscreen.tap(x, y);
}

for (const device of ["tablet", "phone", "chromebook"]) {
    await check(
        `${device}: every action of the keys table, by ${device === "chromebook" ? "keys without F-keys" : "taps"}`,
        () => EveryAction(device),
    );
    await check(
        `${device}: every target ${kDevices[device].hasTouch ? "44 x 44 px or more, 8 apart" : "in sight"}, nothing sideways`,
        async () => {
            await Open(device);
            if (kDevices[device].hasTouch) {
                const count = await CheckTargets(device);
                await page.tap("#btnMore");
                await CheckTargets(`${device}'s More menu`, "#moreMenu");
                console.log(`  ${count} targets in sight`);
            } else {
                const wide = await page.evaluate(() => [
                    document.documentElement.scrollWidth,
                    window.innerWidth,
                ]);
                expect(
                    wide[0] <= wide[1],
                    `the page scrolls sideways (${wide[0]} px in ${wide[1]})`,
                );
            }
        },
    );
}

// A course by taps on a phone: opened, a lesson checked, its hint, each control of the course
// a target a finger hits.
await check(
    "phone: a course's lesson checked and its hint opened by taps, every target 44 x 44 px or more",
    async () => {
        await Open("phone");
        await Do("phone", "openCourse");
        await page.waitForSelector("#dlgChallenges[open]");
        await Press("#btnShippedCourse");
        await page.waitForSelector("#frmCourse:not([hidden]) #lstLessons button");
        await page.waitForFunction(
            () => document.getElementById("lblChallengeTitle").textContent === "One step forward",
        );
        await page.fill("#memProgram", "00Go\n01Go\n");
        await Press("#btnCheckProgram");
        await page.waitForFunction(() =>
            document.querySelector("#lstLessons button").textContent.endsWith("tried once"),
        );
        await Press("#btnHint");
        await page.waitForFunction(() =>
            document.getElementById("lblHints").textContent.startsWith("Hint 1:"),
        );
        await CheckTargets("phone's lesson", "#lesson");
        // The course's and the chooser's dialogs, a finger's targets too.
        await Press("#btnHandIn");
        await CheckTargets("phone's hand-in dialog", "#dlgHandIn");
        await page.keyboard.press("Escape");
        await page.waitForSelector("#dlgHandIn:not([open])", { state: "attached" });
        await Press("#btnOpenChallenge");
        await CheckTargets("phone's challenges dialog", "#dlgChallenges");
        await page.keyboard.press("Escape");
    },
);

await check(
    "a phone shows the board, then the controls, then the text; a tablet held sideways side by side",
    async () => {
        await Open("phone");
        const [board, start, text] = [
            await Box("#imgMain"),
            await Box("#btnStart"),
            await Box("#memProgram"),
        ];
        expect(
            board.y + board.height <= start.y && start.y + start.height <= text.y,
            `board ${board.y}, Start ${start.y}, text ${text.y}`,
        );
        await Open("tablet held sideways");
        const [wideBoard, wideText] = [await Box("#imgMain"), await Box("#memProgram")];
        expect(
            wideText.x >= wideBoard.x + wideBoard.width,
            `the text at ${wideText.x}, the board to ${wideBoard.x + wideBoard.width}`,
        );
    },
);

// The board on the screen, in device pixels, against robotsim-run's picture with each pixel
// made an n x n block.
async function BlocksDiffer(picture) {
    const shot = (await page.locator("#imgMain").screenshot()).toString("base64");
    return page.evaluate(
        async ([want, got]) => {
            const pixels = async (source) => {
                const image = new Image();
                image.src = source;
                await image.decode();
                const canvas = document.createElement("canvas");
                [canvas.width, canvas.height] = [image.width, image.height];
                const context = canvas.getContext("2d");
                context.drawImage(image, 0, 0);
                return {
                    width: image.width,
                    height: image.height,
                    data: context.getImageData(0, 0, image.width, image.height).data,
                };
            };
            const [a, b] = [await pixels(want), await pixels(`data:image/png;base64,${got}`)];
            const n = b.width / a.width;
            if (!Number.isInteger(n) || b.height !== a.height * n)
                return `a ${b.width} x ${b.height} screenshot of a ${a.width} x ${a.height} picture`;
            let differ = 0;
            for (let y = 0; y < b.height; ++y) {
                for (let x = 0; x < b.width; ++x) {
                    const i = (y * b.width + x) * 4;
                    const j = (Math.floor(y / n) * a.width + Math.floor(x / n)) * 4;
                    if (
                        a.data[j] !== b.data[i] ||
                        a.data[j + 1] !== b.data[i + 1] ||
                        a.data[j + 2] !== b.data[i + 2]
                    )
                        ++differ;
                }
            }
            return differ;
        },
        [picture, shot],
    );
}

await check(
    "the board on the screen is robotsim-run's picture, each pixel n x n, at two scales",
    async () => {
        const picture = RunnerPicture("00Go\n", ["--max-steps", "0"]);
        for (const [device, want] of [
            ["chromebook", "2"],
            ["tablet", "4"],
        ]) {
            await Open(device);
            expect(
                (await page.getAttribute("#imgMain", "data-scale")) === want,
                `${device}: ${await page.getAttribute("#imgMain", "data-scale")} device pixels a pixel, not ${want}`,
            );
            const differ = await BlocksDiffer(picture);
            expect(differ === 0, `${device}: ${differ} device pixels differ`);
        }
    },
);

await check(
    "a wall added by a tap on a grid line at 2 CSS px a pixel is undone by Undo",
    async () => {
        await Open("tablet");
        const box = await Box("#imgMain");
        expect(Math.round(box.width) === 752, `the board is ${box.width} px wide, not 752`);
        const before = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
        await EditWall("tablet");
        await page.waitForFunction(
            (was) => document.getElementById("imgMain").toDataURL() !== was,
            before,
        );
        expect(await page.isEnabled("#btnUndo"), "Undo is greyed after the edit");
        await page.tap("#btnUndo");
        await page.waitForFunction(
            (was) => document.getElementById("imgMain").toDataURL() === was,
            before,
        );
    },
);

await browser.close();
server.close();
Finish();
