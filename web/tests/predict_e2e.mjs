// Predict, then run, on a tablet by taps alone: a lesson that asks for predictions says so under
// the board, Start without a prediction asks for one, a tap on a cell and the facing chooser say
// it (drawn as an outline robot on the board, and nothing on the board edited), one right and one
// wrong prediction each get the core's sentence beside the board, a failing check opens the hint
// keyed to its mistake, and after a reload the lesson still has its predictions. Then a
// Chromebook in Arabic by keys alone, and a phone, whose verdicts stay in sight with the board.
// Usage: node tests/predict_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { Serve } from "../serve.mjs";
import { Finish, Hidden, check, expect, kSeed, kWait, site } from "./e2e_support.mjs";

const kTablet = {
    viewport: { width: 820, height: 1180 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
};
// The prediction's outline, as board_view.ts draws it.
const kOutline = [0x96, 0x1e, 0xbe];

const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});
const kPhone = {
    viewport: { width: 360, height: 800 },
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
};
const kChromebook = {
    viewport: { width: 1366, height: 768 },
    deviceScaleFactor: 1,
    userAgent:
        "Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36",
};

// The page of the device the checks use now.
let page;
async function OpenPage(device, locale = "en-US") {
    await page?.context().close();
    // The service worker would answer the course's request before the route could.
    const context = await browser.newContext({ ...device, locale, serviceWorkers: "block" });
    await context.addInitScript((seconds) => {
        Date.now = () => seconds * 1000;
    }, kSeed);
    // The shipped course, whose "Turn around" asks for predictions, as a teacher's copy of it
    // whose lessons open in any order: the check goes to that lesson at once.
    await context.route("**/challenges/first-steps.course", async (route) => {
        const response = await route.fetch();
        const text = (await response.text()).replace("lessons in-turn", "lessons any-order");
        await route.fulfill({ response, body: text });
    });
    page = await context.newPage();
    page.setDefaultTimeout(kWait);
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
}

// The course opened and its lesson "Turn around" (its title in the page's language), by taps
// or clicks.
async function OpenTurnAround(press, title = "Turn around") {
    await press("#btnOpenChallenge");
    await press("#btnShippedCourse");
    await page.waitForSelector("#lstLessons button");
    await press("#lstLessons li:nth-child(3) button");
    await page.waitForFunction(
        (want) => document.getElementById("btnChallengeTitle").textContent === want,
        title,
    );
    await page.waitForSelector("#btnLessonBoard0[aria-current=true]");
    await page.waitForSelector("#frmPredict:not([hidden])");
}

// The board's cell (col, row) of a board cols wide, where a finger taps it.
async function CellPoint(col, row, cols) {
    const box = await page.locator("#imgMain").boundingBox();
    const size = (await page.$eval("#imgMain", (board) => board.width - 1)) / cols;
    const scale = box.width / (cols * size + 1);
    return { x: box.x + (col + 0.5) * size * scale, y: box.y + (row + 0.5) * size * scale };
}

// How many screen pixels of each cell show the outline's colour, as a person sees the board
// (a screenshot of the board and what is drawn over it), row by row.
async function OutlinePixels(cols, rows) {
    const shot = await page.locator("#board-stack").screenshot();
    return page.evaluate(
        async ({ png, cols, rows, colour }) => {
            const image = new Image();
            image.src = `data:image/png;base64,${png}`;
            await image.decode();
            const scratch = document.createElement("canvas");
            scratch.width = image.width;
            scratch.height = image.height;
            const context = scratch.getContext("2d");
            context.drawImage(image, 0, 0);
            const pixels = context.getImageData(0, 0, image.width, image.height).data;
            const counts = Array.from({ length: rows }, () => Array(cols).fill(0));
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const at = (y * image.width + x) * 4;
                    const near = [0, 1, 2].every((k) => Math.abs(pixels[at + k] - colour[k]) < 24);
                    if (!near) continue;
                    const col = Math.min(cols - 1, Math.floor((x * cols) / image.width));
                    const row = Math.min(rows - 1, Math.floor((y * rows) / image.height));
                    ++counts[row][col];
                }
            }
            return counts;
        },
        { png: shot.toString("base64"), cols, rows, colour: kOutline },
    );
}

// Whether the outline in cell (1, 1) of the 4 x 3 board points west: its heading line makes
// the cell's west half show more of its colour than the east half.
async function FacesWest(west) {
    const halves = await OutlinePixels(8, 6);
    const [westHalf, eastHalf] = [2, 3].map((col) => halves[2][col] + halves[3][col]);
    expect(
        westHalf + eastHalf > 200 && westHalf > eastHalf + 200 === west,
        `the outline's west and east halves: ${westHalf} and ${eastHalf} pixels`,
    );
}

const Said = () => page.textContent("#lblPredict");
// The line under the board as it is laid out for a person: its rendered text, none of it cut.
async function Shown() {
    const [text, cut] = await page.$eval("#lblPredict", (line) => [
        line.innerText,
        line.scrollHeight > line.clientHeight + 1 || line.scrollWidth > line.clientWidth + 1,
    ]);
    expect(!cut, `the line is cut: ${text}`);
    return text;
}
const RunState = (state) =>
    page.waitForFunction((want) => document.body.dataset.runState === want, state);

// Taps a program's run with a prediction: the cell, then the facing chooser's button.
async function PredictAndRun(program, facing) {
    await page.fill("#memProgram", program);
    const { x, y } = await CellPoint(1, 1, 4);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() =>
        /^Your prediction/.test(document.getElementById("lblPredict").textContent),
    );
    await page.tap(`#grpFacing [data-facing="${facing}"]`);
    await page.waitForSelector(`#grpFacing [data-facing="${facing}"][aria-pressed=true]`);
    await page.tap("#btnStart");
    await RunState("halted");
    await page.waitForSelector("#lblPredict.right, #lblPredict.wrong");
}

await OpenPage(kTablet);

await check("a lesson that asks for predictions says so beside its board", async () => {
    await OpenTurnAround((selector) => page.tap(selector));
    const said = await Said();
    expect(said.startsWith("This lesson asks for your prediction"), `the panel says: ${said}`);
    const hidden = await Hidden(page, ["#imgMain", "#lblPredict", '#grpFacing [data-facing="3"]']);
    expect(hidden.length === 0, `out of sight: ${hidden.join(", ")}`);
    const targets = await page.$$eval("#grpFacing button", (buttons) =>
        buttons.map((button) => button.getBoundingClientRect()),
    );
    for (const [k, box] of targets.entries()) {
        expect(
            box.width >= 44 && box.height >= 44,
            `facing ${k} is ${box.width} x ${box.height} px`,
        );
        if (k > 0) {
            const gap = box.left - targets[k - 1].right;
            expect(gap >= 8, `${gap} px between facings ${k - 1} and ${k}`);
        }
    }
    const outline = (await OutlinePixels(4, 3)).flat().reduce((a, b) => a + b);
    expect(outline === 0, `${outline} pixels of an outline before any prediction`);
});

await check("Start without a prediction asks for one, and a tap edits nothing", async () => {
    await page.fill("#memProgram", "00Left\n01Left\n");
    await page.tap("#btnStart");
    await page.waitForSelector("#lblPredict.asking");
    expect(
        (await page.evaluate(() => document.body.dataset.runState)) === "idle",
        "the run started",
    );
    expect((await Said()).startsWith("First say what the robot will do."), await Said());
    // A tap on the robot would turn it, and mark the board as the learner's own.
    const { x, y } = await CellPoint(1, 1, 4);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() =>
        document.getElementById("announcer").textContent.startsWith("Your prediction"),
    );
    expect(await page.isHidden("#lblOwnBoard"), "the tap edited the board");
    const said = await Said();
    expect(
        said.startsWith("Your prediction: the robot ends in column 1, row 1, facing east."),
        `the panel says: ${said}`,
    );
    await FacesWest(false);
    const outline = await OutlinePixels(4, 3);
    const elsewhere = outline.flat().reduce((a, b) => a + b) - outline[1][1];
    expect(
        outline[1][1] > 200 && elsewhere === 0,
        `the outline's pixels: ${JSON.stringify(outline)}`,
    );
});

await check(
    "a right and a wrong prediction each get the core's sentence by the board",
    async () => {
        await page.tap("#btnReset");
        await PredictAndRun("00Left\n01Left\n", 3);
        const right = await Shown();
        expect(await page.isVisible("#lblPredict.right"), `not right: ${right}`);
        expect(
            right ===
                "Right: you said the robot would stop in column 1, row 1, facing west; it " +
                    "stopped in column 1, row 1, facing west.\nRight in this lesson: 1 of 1 prediction.",
            `the line reads: ${right}`,
        );
        let hidden = await Hidden(page, ["#lblPredict", "#imgMain"]);
        expect(hidden.length === 0, `out of sight after the run: ${hidden.join(", ")}`);
        // The prediction stays drawn beside what the robot did.
        await FacesWest(true);

        // The lesson's board again, its robot back where the lesson puts it; the prediction
        // and its verdict belong to the board before.
        await page.tap("#btnLessonBoard0");
        await page.waitForFunction(() => document.getElementById("lblPredict").className === "");
        await PredictAndRun("00Left\n", 3);
        const wrong = await Shown();
        expect(await page.isVisible("#lblPredict.wrong"), `not wrong: ${wrong}`);
        expect(
            wrong ===
                "Not right: you said the robot would stop in column 1, row 1, facing west; it " +
                    "stopped in column 1, row 1, facing north.\nRight in this lesson: 1 of 2 predictions.",
            `the line reads: ${wrong}`,
        );
        hidden = await Hidden(page, ["#lblPredict", "#imgMain"]);
        expect(hidden.length === 0, `out of sight after the run: ${hidden.join(", ")}`);
    },
);

await check("a failing check opens the hint keyed to its mistake", async () => {
    await page.tap("#btnReset");
    await page.fill("#memProgram", "00Left\n");
    await page.tap("#btnCheckProgram");
    await page.waitForFunction(() =>
        document.getElementById("lblCheckResult").textContent.startsWith("Not passed"),
    );
    await page.waitForFunction(() =>
        [...document.querySelectorAll("#lblHints p")].some((hint) =>
            hint.textContent.includes("Count the quarter turns"),
        ),
    );
    // Read where it opens, beside the board and the prediction's line.
    const keyed = await page.$$eval("#lblHints p", (hints) =>
        hints.findIndex((hint) => hint.textContent.includes("Count the quarter turns")),
    );
    const hidden = await Hidden(page, [
        `#lblHints p:nth-child(${keyed + 1})`,
        "#imgMain",
        "#lblPredict",
        "#lblCheckResult",
    ]);
    expect(hidden.length === 0, `out of sight after the check: ${hidden.join(", ")}`);
});

await check("after a reload the lesson keeps its predictions", async () => {
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await page.waitForFunction(
        () => document.getElementById("btnChallengeTitle").textContent === "Turn around",
    );
    await page.waitForSelector("#frmPredict:not([hidden])");
    const said = await Said();
    expect(said.includes("Right in this lesson: 1 of 2 predictions."), `the panel says: ${said}`);
    const hidden = await Hidden(page, ["#lblPredict"]);
    expect(hidden.length === 0, `out of sight: ${hidden.join(", ")}`);
});

await check("a Chromebook says a prediction by keys alone, in Arabic right to left", async () => {
    await OpenPage(kChromebook, "ar");
    await OpenTurnAround((selector) => page.click(selector), "استدر");
    await page.fill("#memProgram", "00Left\n01Left\n");
    // The cell cursor starts on the first cell: one right and one down is the robot's.
    await page.locator("#imgMain").focus();
    for (const key of ["ArrowRight", "ArrowDown", "Space", "Shift+ArrowLeft"])
        await page.keyboard.press(key);
    await page.waitForFunction(() =>
        document.getElementById("announcer").textContent.includes("متجهًا إلى الغرب"),
    );
    const said = await page.textContent("#announcer");
    expect(said.includes("العمود 1، الصف 1"), `the screen reader hears: ${said}`);
    await page.keyboard.press("Control+Enter");
    await RunState("halted");
    await page.waitForSelector("#lblPredict.right");
    const shown = await page.$eval("#lblPredict", (line) => [
        line.textContent,
        getComputedStyle(line).direction,
    ]);
    expect(shown[0].includes("صحيح") && shown[1] === "rtl", `the verdict: ${shown.join(" in ")}`);
    // The board and its chooser read left to right, as the board's ways do.
    const arrows = await page.$$eval("#grpFacing button", (buttons) =>
        buttons.map((button) => [button.textContent, button.getBoundingClientRect().left]),
    );
    const order = arrows.sort((a, b) => a[1] - b[1]).map(([arrow]) => arrow);
    expect(order.join("") === "\u2191\u2192\u2193\u2190", `the arrows stand as ${order.join(" ")}`);
    await FacesWest(true);
});

await check("a phone keeps the board, the verdict and the check's banner in sight", async () => {
    await OpenPage(kPhone);
    await OpenTurnAround((selector) => page.tap(selector));
    await PredictAndRun("00Left\n", 3);
    let hidden = await Hidden(page, ["#imgMain", "#lblPredict", '#grpFacing [data-facing="3"]']);
    expect(hidden.length === 0, `out of sight after the run: ${hidden.join(", ")}`);
    await page.tap("#btnCheckProgram");
    await page.waitForFunction(() =>
        document.getElementById("lblCheckResult").textContent.startsWith("Not passed"),
    );
    hidden = await Hidden(page, ["#imgMain", "#lblPredict", "#lblCheckResult"]);
    expect(hidden.length === 0, `out of sight after the check: ${hidden.join(", ")}`);
});

await page.context().close();
await browser.close();
server.close();
Finish();
