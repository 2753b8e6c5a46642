// The page as a learner uses it, in Debian's Chromium (headless), driven by playwright-core:
// its pictures are pixel for pixel robotsim-run's, its boxes say the window's words, and its
// run keeps the window's pace. Each check says what it found; the last line counts them.
// Usage: node tests/page_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { deflateRawSync } from "node:zlib";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Serve } from "../serve.mjs";
import {
    BoxText,
    CloseBox,
    DifferingPictures,
    DifferingPixels,
    Finish,
    RunnerPicture,
    check,
    expect,
    kSeed,
    kWait,
    runner,
    site,
    work,
} from "./e2e_support.mjs";

const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});
let context = null;
let page = null;
const pageErrors = [];

// The page as new, in a browser profile of its own: nothing kept from an earlier check.
async function Open(at = address, locale = "en-US") {
    if (context) await context.close();
    context = await browser.newContext({ locale });
    await context.addInitScript((seconds) => {
        Date.now = () => seconds * 1000;
    }, kSeed);
    page = await context.newPage();
    page.setDefaultTimeout(kWait);
    page.on("pageerror", (error) => pageErrors.push(error.message));
    await page.goto(at);
    await page.waitForSelector("body[data-ready=true]", { timeout: kWait });
}

// A shipped challenge, chosen from the menu's "Open challenge…" as a learner chooses it.
async function OpenShippedChallenge(name) {
    await page.click("#imgMain", { button: "right" });
    await page.click("#mitOpenChallenge");
    await page.click(`text=${name}`);
    await page.waitForSelector("#frmChallenge:not([hidden])");
}

async function Reload() {
    await page.reload();
    await page.waitForSelector("body[data-ready=true]", { timeout: kWait });
}

async function SetProgram(text) {
    await page.fill("#memProgram", text);
}

await check(
    "the first board is robotsim-run's board of the same seed, pixel for pixel",
    async () => {
        await Open();
        const differ = await DifferingPixels(page, RunnerPicture("00Go\n", ["--max-steps", "0"]));
        expect(differ === 0, `${differ} pixels differ`);
        const text = await page.inputValue("#memProgram");
        expect(
            text.startsWith("00Reset\n01Clean\n02Add\n") && text.endsWith("10Been(03,01)"),
            "the text box does not start with the default program",
        );
    },
);

await check('a run into a wall ends with "Game Over!" and robotsim-run\'s picture', async () => {
    await Open();
    await SetProgram("00Clean\n01Go\n02Can(00,00)\n");
    for (let k = 0; k < 4; ++k) await page.click("#btnFaster");
    await page.click("#btnStart");
    expect((await BoxText(page)) === "Game Over!", 'no "Game Over!"');
    const differ = await DifferingPixels(page, RunnerPicture("00Clean\n01Go\n02Can(00,00)\n"));
    expect(differ === 0, `${differ} pixels differ from robotsim-run's`);
    await CloseBox(page);
    expect((await page.getAttribute("#marks .failing", "class")) === "failing", "no failing line");
});

await check("a text that cannot be loaded gets the window's error box", async () => {
    await Open();
    await SetProgram("5Go\n");
    await page.click("#btnStart");
    expect((await BoxText(page)) === "'5G' is not a valid integer value.", "another message");
    expect((await page.getAttribute("#box", "class")) === "error", "not an error box");
    await CloseBox(page);
});

await check(
    "in a German browser the core's texts are German, the program text as typed",
    async () => {
        await Open(address, "de-DE");
        expect((await page.getAttribute("html", "data-core-language")) === "de", "not German");
        await SetProgram("5Go\n");
        await page.click("#btnStart");
        const said = await BoxText(page);
        expect(said === "'5G' ist keine gültige ganze Zahl.", `the box says ${said}`);
        await CloseBox(page);
        expect((await page.inputValue("#memProgram")) === "5Go\n", "the text changed");
        await SetProgram("00Clean\n01Go\n02Can(00,00)\n");
        for (let k = 0; k < 4; ++k) await page.click("#btnFaster");
        await page.click("#btnStart");
        expect((await BoxText(page)) === "Spiel vorbei!", 'no "Spiel vorbei!"');
        await CloseBox(page);
        // The page's own captions, its menu and its instruction reference are German too.
        expect((await page.title()) === "Robotersimulation", `the title is ${await page.title()}`);
        expect((await page.textContent("#btnReset")) === "Leeren", "Reset is not German");
        expect(
            (await page.getAttribute("#btnFaster", "aria-label")) === "Schneller",
            "++ is not German",
        );
        await page.click("#imgMain", { button: "right" });
        expect(
            (await page.textContent("#mitStepBack")).startsWith("Schritt zurück"),
            "the menu is not German",
        );
        expect(
            (await page.textContent("#mitLanguage")) === "Sprache (Language)",
            "no way back to English",
        );
        await page.keyboard.press("Escape");
        await page.keyboard.press("Shift+F1");
        await page.waitForSelector("#dlgReference[open] table");
        const reference = await page.textContent("#reference");
        expect(
            reference.includes("Was der Roboter tut") &&
                reference.includes("CanGo(a,b)") &&
                reference.includes("Die Tasten der Seite"),
            "the reference is not German",
        );
    },
);

await check(
    '"Language" puts the page in Arabic, mirrored but for the board and the text',
    async () => {
        await Open();
        const before = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
        await page.click("#imgMain", { button: "right" });
        await page.click("#mitLanguage");
        await page.click("#languageChoices button[lang=ar]");
        await page.waitForSelector("html[dir=rtl]");
        expect((await page.textContent("#btnReset")) === "مسح", "Reset is not Arabic");
        expect(
            (await page.evaluate(
                () => getComputedStyle(document.getElementById("editor")).direction,
            )) === "ltr",
            "the program text is mirrored",
        );
        const after = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
        expect(after === before, "the board's picture changed");
        // The choice is kept with the learner's work, and English takes every text back.
        await Reload();
        expect((await page.getAttribute("html", "lang")) === "ar", "the choice was not kept");
        await page.click("#imgMain", { button: "right" });
        await page.click("#mitLanguage");
        expect(
            (await page.getAttribute("#languageChoices button[lang=ar]", "aria-pressed")) ===
                "true",
            "Arabic is not checked",
        );
        await page.click("#languageChoices button[lang=en]");
        await page.waitForSelector("html[dir=ltr]");
        expect((await page.textContent("#btnReset")) === "Reset", "Reset is not English again");
        expect(
            (await page.getAttribute("#btnFaster", "aria-label")) === "Faster",
            "++ is not English again",
        );
    },
);

await check("the size boxes read a text that is no number as the minimum, and clamp", async () => {
    await Open();
    await page.fill("#spinCols", "abc");
    await page.fill("#spinRows", "99");
    await page.click("#btnGenerate");
    expect((await page.inputValue("#spinCols")) === "2", "Cols does not show 2");
    expect((await page.inputValue("#spinRows")) === "30", "Rows does not show 30");
    const size = await page.evaluate(() => {
        const board = document.getElementById("imgMain");
        return [board.width, board.height];
    });
    expect(size[0] < size[1] / 10, `a board of ${size[0]} x ${size[1]} pixels is not 2 x 30 cells`);
});

await check(
    "in Arabic a task line that begins with an instruction reads right to left, the code left to right",
    async () => {
        await Open(address, "ar");
        await OpenShippedChallenge("2-clean-a-corridor.challenge");
        const laid = await page.evaluate(() => {
            const paragraph = [...document.querySelectorAll("#lblChallengeTask p")].find((p) =>
                p.textContent.includes("Clean"),
            );
            const text = paragraph.firstChild;
            const rectOf = (from, to) => {
                const range = document.createRange();
                range.setStart(text, from);
                range.setEnd(text, to);
                return range.getBoundingClientRect();
            };
            const clean = text.data.indexOf("Clean");
            const canGo = text.data.indexOf("CanGo");
            return {
                direction: getComputedStyle(paragraph).direction,
                right: paragraph.getBoundingClientRect().right,
                clean: rectOf(clean, clean + 5).toJSON(),
                rest: rectOf(clean + 6, canGo - 1).toJSON(),
                can: rectOf(canGo, canGo + 3).toJSON(),
                go: rectOf(canGo + 3, canGo + 5).toJSON(),
            };
        });
        expect(laid.direction === "rtl", `the task is laid out ${laid.direction}`);
        expect(
            Math.abs(laid.clean.right - laid.right) < 2 && laid.rest.right <= laid.clean.left + 1,
            `"Clean" is not at the line's right end: ${JSON.stringify(laid)}`,
        );
        expect(laid.can.right <= laid.go.left + 1, '"CanGo" does not read left to right');
    },
);

await check(
    "in ar-EG the size boxes show and read Arabic-Indic digits, from 15 x 9 to 20 x 12",
    async () => {
        await Open(address, "ar-EG");
        expect((await page.getAttribute("html", "lang")) === "ar", "the page is not in Arabic");
        const size = () =>
            page.evaluate(() => {
                const board = document.getElementById("imgMain");
                return [board.width, board.height];
            });
        expect(
            (await page.inputValue("#spinCols")) === "\u0661\u0665" &&
                (await page.inputValue("#spinRows")) === "\u0669",
            "the boxes do not say 15 x 9 in Arabic-Indic digits",
        );
        const [width15, height9] = await size();
        await page.fill("#spinCols", "");
        await page.type("#spinCols", "\u0662\u0660");
        await page.fill("#spinRows", "");
        await page.type("#spinRows", "\u06F1\u06F2");
        await page.click("#btnGenerate");
        expect(
            (await page.inputValue("#spinCols")) === "\u0662\u0660" &&
                (await page.inputValue("#spinRows")) === "\u0661\u0662",
            "the boxes do not say 20 x 12 in Arabic-Indic digits",
        );
        // The interval says its milliseconds in the same digits; the program's text keeps its own.
        const interval = await page.textContent("#lblInterval");
        expect(/^[\u0660-\u0669]+ /.test(interval ?? ""), `the interval says ${interval}`);
        // Five more columns and three more rows, of cells of one size.
        const [width20, height12] = await size();
        const cell = (width20 - width15) / 5;
        expect(
            cell > 0 && height12 - height9 === 3 * cell && width15 - height9 === 6 * cell,
            `boards of ${width15} x ${height9} and ${width20} x ${height12} pixels are not 15 x 9 and 20 x 12 cells`,
        );
    },
);

await check("F1 shows the window's note", async () => {
    await Open();
    await page.keyboard.press("F1");
    const text = await BoxText(page);
    expect(text.startsWith("Robot simulation\nRight-click for more"), text);
    await CloseBox(page);
});

await check("200 moves at 10 ms take 2 s within 5 %", async () => {
    await Open();
    await SetProgram("00Turn\n01CanGo(00,00)\n");
    for (let k = 0; k < 4; ++k) await page.click("#btnFaster");
    const seconds = await page.evaluate(
        () =>
            new Promise((resolve) => {
                const board = document.getElementById("imgMain");
                const start = performance.now();
                document.getElementById("btnStart").click();
                const watch = (now) => {
                    if (Number(board.dataset.steps) >= 200) resolve((now - start) / 1000);
                    else requestAnimationFrame(watch);
                };
                requestAnimationFrame(watch);
            }),
    );
    console.log(`  200 moves took ${seconds.toFixed(3)} s`);
    expect(Math.abs(seconds - 2) <= 0.1, `${seconds.toFixed(3)} s`);
});

await check(
    "F10, Shift+F8 and F10 again each give robotsim-run's picture of that step",
    async () => {
        await Open();
        const program = await page.inputValue("#memProgram");
        const at = (steps) => RunnerPicture(program, ["--max-steps", String(steps)]);
        await page.click("#memProgram");
        for (let k = 0; k < 7; ++k) await page.keyboard.press("F10");
        const steps = await page.getAttribute("#imgMain", "data-steps");
        const differ = await DifferingPixels(page, at(7));
        expect(differ === 0, `step 7 differs in ${differ} pixels, at step ${steps}`);
        await page.keyboard.press("Shift+F8");
        await page.keyboard.press("Shift+F8");
        expect((await DifferingPixels(page, at(5))) === 0, "two steps back differ from step 5");
        await page.keyboard.press("F10");
        expect((await DifferingPixels(page, at(6))) === 0, "step 6 again differs");
        // The tint lies under the line it marks in the text box: its tenth.
        const [text, offset] = await page.evaluate(() => {
            const running = document.querySelector("#marks .running");
            const memo = document.getElementById("memProgram");
            const style = getComputedStyle(memo);
            const firstLine =
                memo.getBoundingClientRect().top +
                parseFloat(style.borderTopWidth) +
                parseFloat(style.paddingTop);
            return [
                running?.textContent,
                ((running?.getBoundingClientRect().top ?? 0) - firstLine) /
                    parseFloat(style.lineHeight),
            ];
        });
        expect(
            text === "09Go" && offset === 9,
            `the running line is ${JSON.stringify(text)}, ${offset} lines down`,
        );
    },
);

await check(
    "a breakpoint pauses the run before its line, once, and stays with its line",
    async () => {
        await Open();
        await SetProgram("00Clean\n01Turn\n02Can(01,01)\n");
        // A line typed above the breakpoint's moves it down with its line, and taking that line
        // away again moves it back up.
        await page.click("#memProgram");
        await page.keyboard.press("Control+Home");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("F9");
        await page.keyboard.press("Control+Home");
        await page.keyboard.type("99Go\n");
        await page.evaluate(() => {
            document.getElementById("memProgram").value = "00Clean\n01Turn\n02Can(01,01)\n";
        });
        await page.locator("#memProgram").dispatchEvent("input");
        expect(
            (await page.textContent("#marks .breakpoint")) === "01Turn",
            "the breakpoint left its line",
        );
        for (let k = 0; k < 4; ++k) await page.click("#btnFaster");
        await page.click("#btnStart");
        await page.waitForSelector("body[data-run-state=paused]", { timeout: kWait });
        expect(
            (await page.getAttribute("#imgMain", "data-steps")) === "1",
            "it did not pause before line 2",
        );
        expect(
            (await page.textContent("#announcer")) === "Paused at slot 01",
            await page.textContent("#announcer"),
        );
        await page.keyboard.press("F8");
        await page.waitForFunction(
            () => Number(document.getElementById("imgMain").dataset.steps) > 1,
        );
        // The gutter takes it away again.
        const box = await page.locator("#gutter").boundingBox();
        const line = await page.evaluate(() =>
            parseFloat(getComputedStyle(document.getElementById("memProgram")).lineHeight),
        );
        await page.mouse.click(box.x + 7, box.y + 5 + line + line / 2);
        expect(
            (await page.locator("#marks .breakpoint").count()) === 0,
            "the click left the breakpoint",
        );
    },
);

await check(
    "the run details follow the run, and the timeline goes back to robotsim-run's step",
    async () => {
        await Open();
        const program = await page.inputValue("#memProgram");
        await page.click("#memProgram");
        for (let k = 0; k < 12; ++k) await page.keyboard.press("F10");
        await page.keyboard.press("F6");
        await page.waitForSelector("#frmRunDetails:not([hidden])");
        const value = (caption) => page.textContent(`#detailRows td[data-caption="${caption}"]`);
        expect((await value("State")) === "paused", await value("State"));
        expect((await value("Steps")) === "12", await value("Steps"));
        expect((await value("Step interval")) === "50 ms", await value("Step interval"));
        await page.fill("#spinTimelineStep", "4");
        await page.press("#spinTimelineStep", "Enter");
        expect((await value("Steps")) === "4", `the timeline went to ${await value("Steps")}`);
        const differ = await DifferingPixels(page, RunnerPicture(program, ["--max-steps", "4"]));
        expect(differ === 0, `step 4 differs in ${differ} pixels`);
        expect(
            (await page.getAttribute("#sldTimeline", "max")) === "12",
            "the steps after it are out of reach",
        );
    },
);

await check("an endless loop is named in the run details", async () => {
    await Open();
    await SetProgram("00Turn\n01Can(00,00)\n");
    for (let k = 0; k < 4; ++k) await page.click("#btnFaster");
    await page.keyboard.press("F6");
    await page.click("#btnStart");
    await page.waitForSelector("#lblLoopNotice:not([hidden])", { timeout: kWait });
    const said = await page.textContent("#lblLoopNotice");
    expect(
        /^Since step \d+ this run repeats itself every \d+ steps: it will never finish$/.test(said),
        said,
    );
});

await check("Pause and Resume from the menu stop and go on", async () => {
    await Open();
    await page.click("#btnStart");
    await page.click("#imgMain", { button: "right" });
    await page.click("#mitPause");
    expect((await page.getAttribute("body", "data-run-state")) === "paused", "not paused");
    const steps = await page.getAttribute("#imgMain", "data-steps");
    // Only the absence of a step shows the pause: this look cannot fail for a busy machine.
    await page.waitForTimeout(300);
    expect(
        (await page.getAttribute("#imgMain", "data-steps")) === steps,
        "it went on while paused",
    );
    await page.click("#imgMain", { button: "right" });
    expect(
        (await page.textContent("#mitPause")).startsWith("Resume"),
        "the item does not say Resume",
    );
    await page.click("#mitPause");
    await page.waitForFunction(
        (before) => document.getElementById("imgMain").dataset.steps !== before,
        steps,
        { timeout: kWait },
    );
});

await check(
    "a board file opened is robotsim-run's board, and a broken one names its place",
    async () => {
        await Open();
        const file = join(work, "room.board");
        execFileSync(
            runner,
            [
                join(site, "programs", "prog1.txt"),
                "--seed",
                "42",
                "--cols",
                "7",
                "--rows",
                "5",
                "--max-steps",
                "0",
                "--save-board",
                file,
            ],
            { stdio: "pipe" },
        );
        await page.setInputFiles("#fileBoard", file);
        await page.waitForFunction(() => document.getElementById("imgMain").width < 250);
        const png = join(work, "room.png");
        execFileSync(
            runner,
            [
                join(site, "programs", "prog1.txt"),
                "--board",
                file,
                "--max-steps",
                "0",
                "--png",
                png,
            ],
            { stdio: "pipe" },
        );
        const differ = await DifferingPixels(
            page,
            `data:image/png;base64,${readFileSync(png).toString("base64")}`,
        );
        expect(differ === 0, `${differ} pixels differ`);
        expect((await page.inputValue("#spinCols")) === "7", "Cols does not follow the board");
        const broken = join(work, "broken.board");
        writeFileSync(broken, "robotsim board 1\nsize 3\n");
        await page.setInputFiles("#fileBoard", broken);
        const text = await BoxText(page);
        let said = "";
        try {
            execFileSync(runner, [join(site, "programs", "prog1.txt"), "--board", "broken.board"], {
                cwd: work,
                stdio: "pipe",
            });
        } catch (error) {
            said = error.stderr.toString().trim();
        }
        // The error box closes a message with a full stop where its last character asks for one.
        expect(
            said !== "" && (text === said || text === `${said}.`),
            `"${text}" is not the runner's "${said}"`,
        );
        await CloseBox(page);
    },
);

await check("a reload keeps the text and the board, and another tab's save is told", async () => {
    await Open();
    await page.fill("#memProgram", "00Turn\n01Go\n");
    await page.fill("#spinCols", "5");
    await page.click("#btnGenerate");
    const board = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
    // Kept within a second of a change: the entry holds the text and the new board.
    await page.waitForFunction(
        () => {
            const kept = localStorage.getItem("robotsim.work") ?? "";
            return kept.includes("00Turn\\n01Go") && kept.includes("size 5 9");
        },
        null,
        { timeout: kWait },
    );
    await Reload();
    expect((await page.inputValue("#memProgram")) === "00Turn\n01Go\n", "the text is lost");
    expect(
        (await page.evaluate(() => document.getElementById("imgMain").toDataURL())) === board,
        "the board is not the same",
    );
    const other = await context.newPage();
    await other.goto(address);
    await other.waitForSelector("body[data-ready=true]");
    await other.fill("#memProgram", "00Left\n");
    await page.waitForSelector("#notice:not([hidden])", { timeout: kWait });
    expect(
        (await page.textContent("#notice")).startsWith("Another tab saved its work"),
        "not told",
    );
    expect((await page.inputValue("#memProgram")) === "00Turn\n01Go\n", "this tab's text changed");
    await other.close();
});

await check("a share link opens the same program and board in a fresh profile", async () => {
    await Open();
    const text = Array.from(
        { length: 20 },
        (_, k) => `${String(k).padStart(2, "0")}CanGo(${String(k).padStart(2, "0")},-1)`,
    ).join("\n");
    await page.fill("#memProgram", text);
    await page.click("#btnGenerate");
    const board = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
    await page.click("#imgMain", { button: "right" });
    await page.click("#mitCopyLink");
    await page.waitForSelector("#notice[data-link]", { state: "attached" });
    const link = await page.getAttribute("#notice", "data-link");
    console.log(
        `  a 20-line program on a 15 x 9 board: a link of ${link.length - address.length} characters after the address`,
    );
    await Open(link);
    await page.waitForFunction(
        (want) => document.getElementById("memProgram").value === want,
        text,
    );
    expect(
        (await page.evaluate(() => document.getElementById("imgMain").toDataURL())) === board,
        "the board is not the same",
    );
    expect(!page.url().includes("#"), "the fragment stays in the address");
});

await check("a damaged link says so and changes nothing", async () => {
    await Open();
    const before = await page.inputValue("#memProgram");
    await page.goto(`${address}#w1=AAAA-not-a-link`); // pasted into the open page's address
    const said = await BoxText(page);
    expect(said.startsWith("This link is damaged"), said);
    await CloseBox(page);
    expect((await page.inputValue("#memProgram")) === before, "the text changed");
});

await check(
    "a link that inflates without bound, or carries 5 MB, is refused and the work kept",
    async () => {
        await Open();
        await SetProgram("00Turn\n");
        await page.waitForFunction(
            () => (localStorage.getItem("robotsim.work") ?? "").includes("00Turn"),
            null,
            { timeout: kWait },
        );
        const kept = await page.evaluate(() => localStorage.getItem("robotsim.work"));
        const links = {
            "a deflate bomb of 300 MB": deflateRawSync(Buffer.alloc(300 * 1024 * 1024, 0x20)),
            "a 5 MB program": deflateRawSync(
                Buffer.from(JSON.stringify(["00Go\n".repeat(1024 * 1024), ""])),
            ),
        };
        for (const [name, bytes] of Object.entries(links)) {
            const started = Date.now();
            await page.goto(`${address}#w1=${bytes.toString("base64url")}`);
            const said = await BoxText(page);
            console.log(
                `  ${name} (a fragment of ${Math.round(bytes.length / 1024)} kB): refused after ${Date.now() - started} ms`,
            );
            expect(said === "Text exceeds memo capacity.", `${name}: ${said}`);
            expect(!page.url().includes("#"), `${name}: the fragment stays in the address`);
            expect((await page.evaluate(() => 6 * 7)) === 42, `${name}: the tab does not answer`);
            await CloseBox(page);
            expect(
                (await page.evaluate(() => localStorage.getItem("robotsim.work"))) === kept,
                `${name}: the kept work changed`,
            );
            // The link left the address before it was inflated: a reload opens the page as kept.
            await Reload();
            expect(
                (await page.inputValue("#memProgram")) === "00Turn\n",
                `${name}: the text after a reload`,
            );
        }
    },
);

await check('"Save picture…" saves robotsim-run\'s picture as PNG', async () => {
    await Open();
    await page.click("#imgMain", { button: "right" });
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        page.click("#mitSavePicture"),
    ]);
    const saved = join(work, "saved.png");
    await download.saveAs(saved);
    const differ = await DifferingPixels(
        page,
        `data:image/png;base64,${readFileSync(saved).toString("base64")}`,
    );
    expect(differ === 0, `${differ} pixels differ`);
    expect(
        (await DifferingPixels(page, RunnerPicture("00Go\n", ["--max-steps", "0"]))) === 0,
        "the board is not robotsim-run's",
    );
});

await check(
    "a screen reader hears steps, the crash's place, the board's cells and edits",
    async () => {
        await Open();
        const said = () => page.textContent("#announcer");
        await page.click("#memProgram");
        await page.keyboard.press("F10");
        const first = await said();
        expect(
            /^Step 1, slot 00, Reset: the robot is in column \d+, row \d+, facing \w+; 0 cells cleaned\. Paused at slot 01$/.test(
                first,
            ),
            first,
        );
        await page.keyboard.press("F10");
        const second = await said();
        expect(
            /^Step 2, slot 01, Clean: .*; 1 cell cleaned\. Paused at slot 02$/.test(second),
            second,
        );
        const label = await page.getAttribute("#imgMain", "aria-label");
        expect(
            /^15 by 9 cells; the robot is in column \d+, row \d+, facing \w+; 1 cell cleaned$/.test(
                label,
            ),
            label,
        );

        await page.focus("#imgMain");
        await page.keyboard.press("ArrowRight");
        const cell = await page.textContent("#lblCursor");
        expect(
            /^column 1, row 0; (no walls|an? .*walls? .*); (the robot, facing \w+; )?(not )?cleaned$/.test(
                cell,
            ),
            cell,
        );
        await page.keyboard.press("ArrowUp"); // the top row: the frame is north
        await page.keyboard.press("Shift+ArrowUp");
        expect((await said()) === "the frame stays north of column 1, row 0", await said());
        await page.keyboard.press("F2");
        expect((await said()).startsWith("The robot is in column "), await said());

        await SetProgram("00Go\n01Can(00,00)\n");
        for (let k = 0; k < 4; ++k) await page.click("#btnFaster");
        await page.click("#btnStart");
        expect((await BoxText(page)) === "Game Over!", 'no "Game Over!"');
        await CloseBox(page);
        expect(
            /^Game Over! The robot crashed in column \d+, row \d+, facing \w+; \d+ cells? cleaned$/.test(
                await said(),
            ),
            await said(),
        );
    },
);

await check("installed once, the page opens with the network gone", async () => {
    await Open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload(); // now under the worker
    await page.waitForSelector("body[data-ready=true]");
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]", { timeout: kWait });
    expect((await page.inputValue("#memProgram")) !== "", "no text");
    const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    expect(
        manifest.name === "Robot simulation" && manifest.display === "standalone",
        "no manifest",
    );
    await context.setOffline(false);
});

await check(
    "a shipped challenge checks its wrong program and opens a failing board with it",
    async () => {
        await Open();
        await OpenShippedChallenge("2-clean-a-corridor.challenge");
        expect((await page.textContent("#lblChallengeTitle")) === "Clean a corridor", "no title");
        const wrong = readFileSync(
            join(site, "..", "..", "..", "challenges", "examples", "2-clean-a-corridor.wrong.txt"),
            "utf8",
        );
        await SetProgram(wrong);
        await page.keyboard.press("F7");
        await page.waitForFunction(() =>
            document.getElementById("lblCheckResult").textContent.startsWith("Not passed"),
        );
        // The verdict names the likely mistake that the first failing board shows.
        expect(
            (await page.textContent("#lblCheckResult")) ===
                "Not passed: 0 of 4 boards passed. On board boards/corridor-short.board, at step 1, " +
                    "the robot stepped before cleaning, so the cell it started on stays white (line 00).",
            await page.textContent("#lblCheckResult"),
        );
        const failures = await page.locator("#lstFailingBoards button").allTextContents();
        expect(
            failures.length === 4 &&
                failures[0] === "boards/corridor-short.board: halted with 1 reachable cell left",
            failures.join(" | "),
        );
        await SetProgram("00Turn\n");
        await page.click("#lstFailingBoards li:nth-child(2) button");
        await page.waitForFunction(
            (want) => document.getElementById("memProgram").value === want,
            wrong,
            { timeout: kWait },
        );
        expect(
            (await page.inputValue("#memProgram")) === wrong,
            `the failing program is not back: ${JSON.stringify(await page.inputValue("#memProgram"))}`,
        );
        const board = readFileSync(
            join(site, "challenges", "boards", "corridor-long.board"),
            "utf8",
        );
        const png = join(work, "long.png");
        execFileSync(
            runner,
            [
                join(site, "programs", "prog1.txt"),
                "--board",
                join(site, "challenges", "boards", "corridor-long.board"),
                "--max-steps",
                "0",
                "--png",
                png,
            ],
            { stdio: "pipe" },
        );
        const differ = await DifferingPixels(
            page,
            `data:image/png;base64,${readFileSync(png).toString("base64")}`,
        );
        expect(board.length > 0 && differ === 0, `the failing board differs in ${differ} pixels`);
    },
);

await check("a shipped challenge's task is in the browser's language", async () => {
    await Open(address, "fr-FR");
    await OpenShippedChallenge("2-clean-a-corridor.challenge");
    expect(
        (await page.textContent("#lblChallengeTitle")) === "Nettoie un couloir",
        await page.textContent("#lblChallengeTitle"),
    );
    expect(
        (await page.textContent("#lblChallengeTask")).startsWith(
            "Le robot est à un bout d'un couloir",
        ),
        await page.textContent("#lblChallengeTask"),
    );
});

// The shipped course, followed as a learner follows it: a lesson failed, its hint, passed, the
// next lesson opened with its starter, the progress there again after a reload, and handed in.
async function OpenShippedCourse() {
    await page.click("#btnOpenChallenge");
    await page.click("#btnShippedCourse");
    await page.waitForSelector("#frmCourse:not([hidden])");
    await page.waitForFunction(
        () => document.getElementById("lblChallengeTitle").textContent !== "",
    );
}
const Lessons = () => page.locator("#lstLessons button").allTextContents();
const CheckLesson = async () => {
    const before = await page.textContent("#lblLessonState");
    await page.click("#btnCheckProgram");
    await page.waitForFunction(
        (was) => document.getElementById("lblLessonState").textContent !== was,
        before,
        { timeout: kWait },
    );
};

await check("a check that finds a mistake opens the lesson's hint keyed to it", async () => {
    await Open();
    await OpenShippedCourse();
    for (const [program, next] of [
        ["00Go\n", "Clean three cells"],
        ["00Clean\n01Go\n02Clean\n03Go\n04Clean\n", "Turn around"],
    ]) {
        await SetProgram(program);
        await CheckLesson();
        await page.click("#btnNextLesson");
        await page.waitForFunction(
            (title) => document.getElementById("lblChallengeTitle").textContent === title,
            next,
        );
    }
    await SetProgram("00Left\n");
    await CheckLesson();
    expect(
        (await page.textContent("#lblCheckResult")).includes(
            "the robot turned the wrong number of times",
        ),
        await page.textContent("#lblCheckResult"),
    );
    expect(
        (await page.textContent("#lblHints")).includes(
            "Hint on your mistake: Count the quarter turns",
        ),
        await page.textContent("#lblHints"),
    );
});

await check(
    "a course's lesson is failed, helped, passed, and the next one opens; its progress is kept",
    async () => {
        await Open();
        await OpenShippedCourse();
        expect(
            (await page.textContent("#lblCourseTitle")) === "First steps with the robot",
            await page.textContent("#lblCourseTitle"),
        );
        let lessons = await Lessons();
        expect(
            lessons.length === 12 &&
                lessons[0] === "1. One step forward: not tried" &&
                lessons[1] === "2. Clean three cells: locked",
            lessons.join(" | "),
        );
        expect(
            await page.isDisabled("#lstLessons li:nth-child(2) button"),
            "a locked lesson can be opened",
        );
        expect(
            (await page.textContent("#lblChallengeTitle")) === "One step forward",
            "the first lesson is not open",
        );
        await SetProgram("00Go\n01Go\n");
        await CheckLesson();
        expect((await Lessons())[0] === "1. One step forward: tried once", (await Lessons())[0]);
        expect(
            (await page.textContent("#lblLessonState")).endsWith(
                "\nA hint is ready: press Hint to read it.",
            ) && (await page.getAttribute("#btnHint", "class")) === "ready",
            "a hint is ready, and nothing says so",
        );
        // From the keyboard: the spent button gives the focus to the hint it opened.
        await page.focus("#btnHint");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => document.activeElement?.parentElement?.id === "lblHints");
        expect(
            (await page.textContent("#lblHints")).startsWith(
                "Hint 1: A program is one instruction a line",
            ),
            await page.textContent("#lblHints"),
        );
        expect(await page.isDisabled("#btnHint"), "a second hint is open too soon");
        await SetProgram("00Go\n");
        await CheckLesson();
        lessons = await Lessons();
        expect(
            lessons[0] === "1. One step forward: passed" &&
                lessons[1] === "2. Clean three cells: not tried",
            lessons.join(" | "),
        );
        expect(
            (await page.textContent("#lblLessonState")).includes("Passed! Next: Clean three cells"),
            await page.textContent("#lblLessonState"),
        );
        await page.click("#btnNextLesson");
        await page.waitForFunction(
            () => document.getElementById("lblChallengeTitle").textContent === "Clean three cells",
        );
        expect(
            (await page.inputValue("#memProgram")) === "00Clean\n",
            JSON.stringify(await page.inputValue("#memProgram")),
        );

        // After a reload the course opens by itself where the learner left it.
        await Reload();
        await page.waitForFunction(
            () => document.getElementById("lblChallengeTitle").textContent === "Clean three cells",
        );
        expect(await page.isVisible("#frmCourse"), "the course is not open after a reload");
        expect((await Lessons())[0] === "1. One step forward: passed", (await Lessons())[0]);
        expect(
            (await page.textContent("#lblChallengeTitle")) === "Clean three cells",
            "the lesson to do is not open",
        );

        // A failed check of the second lesson, whose failing board the teacher's page shows.
        await SetProgram("00Clean\n01Go\n");
        await CheckLesson();
        await page.click("#btnHandIn");
        await page.fill("#txtLearnerName", "Ada");
        const [download] = await Promise.all([
            page.waitForEvent("download"),
            page.click("#btnHandInOk"),
        ]);
        expect(download.suggestedFilename() === "Ada.hand-in", download.suggestedFilename());
        const handIn = readFileSync(await download.path(), "utf8");
        expect(
            handIn.startsWith("robotsim hand-in 1\ncourse First steps with the robot\n") &&
                handIn.includes("\nname Ada\n") &&
                /\nlesson one-step\.challenge\nlesson-hash [0-9a-f]{16}\ntries 2\nfailures 1\nhints 1\npassed yes\nprogram 00Go\n/.test(
                    handIn,
                ),
            handIn,
        );
        // The teacher's runner grades it as the learner's page did.
        const handInFile = join(work, "ada.hand-in");
        writeFileSync(handInFile, handIn);
        let graded = "";
        try {
            execFileSync(
                runner,
                [
                    "--course",
                    join(site, "challenges", "first-steps.course"),
                    "--hand-ins",
                    handInFile,
                    "--format",
                    "csv",
                ],
                { stdio: "pipe" },
            );
        } catch (error) {
            expect(error.status === 3, `robotsim-run exited with ${error.status}: ${error.stderr}`);
            graded = error.stdout.toString();
        }
        const row = graded.split("\n")[1] ?? "";
        expect(row === `Ada,${handInFile},one-step.challenge,passed,yes,2,1,0,0,2.0,1,1,,`, graded);

        // The teacher's page, made in the browser in the teacher's own place, is the runner's,
        // picture for picture.
        await page.click("#btnOpenChallenge");
        await page.click("#btnTeacher");
        await page.waitForSelector("#dlgTeacher[open]");
        await page.click("#btnTeacherShippedCourse");
        await page.waitForFunction(() => !document.getElementById("btnTeacherGrade").disabled);
        const [report] = await Promise.all([
            page.waitForEvent("download", { timeout: kWait }),
            page.setInputFiles("#fileTeacherHandIns", handInFile),
        ]);
        expect(report.suggestedFilename() === "course-report.html", report.suggestedFilename());
        const made = readFileSync(await report.path(), "utf8");
        const runnerReport = join(work, "course-report.html");
        try {
            execFileSync(
                runner,
                [
                    "--course",
                    join(site, "challenges", "first-steps.course"),
                    "--hand-ins",
                    "ada.hand-in",
                    "--report",
                    runnerReport,
                ],
                { stdio: "pipe", cwd: work },
            );
        } catch (error) {
            expect(error.status === 3, `robotsim-run exited with ${error.status}: ${error.stderr}`);
        }
        const wanted = readFileSync(runnerReport, "utf8");
        const pictures = /data:image\/png;base64,([A-Za-z0-9+/=]*)/g;
        const withoutPictures = (html) => html.replace(pictures, "data:image/png;base64,PNG");
        expect(
            withoutPictures(made) === withoutPictures(wanted),
            "the page's report differs from the runner's in its text",
        );
        const ours = [...made.matchAll(pictures)].map((m) => m[1]);
        const theirs = [...wanted.matchAll(pictures)].map((m) => m[1]);
        expect(
            ours.length === theirs.length && ours.length > 0,
            `${ours.length} pictures against ${theirs.length}`,
        );
        const differing = await DifferingPictures(page, ours, theirs);
        expect(differing === 0, `${differing} of ${ours.length} pictures differ from the runner's`);
        expect(
            (await page.textContent("#lblTeacherGrading")).startsWith("Graded the hand-ins"),
            await page.textContent("#lblTeacherGrading"),
        );
        expect(
            !(await page.isVisible("#btnGradeHandIns")),
            "the learner's course still offers to grade hand-ins",
        );

        // Dropped on the teacher's dialog, the hand-in is graded the same.
        const dropped = await page.evaluateHandle((text) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([text], "ada.hand-in", { type: "text/plain" }));
            return transfer;
        }, handIn);
        const [again] = await Promise.all([
            page.waitForEvent("download", { timeout: kWait }),
            page.dispatchEvent("#dlgTeacher", "drop", { dataTransfer: dropped }),
        ]);
        expect(
            withoutPictures(readFileSync(await again.path(), "utf8")) === withoutPictures(wanted),
            "the dropped hand-in's report differs from the runner's",
        );
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !document.getElementById("dlgTeacher").open);

        // Exported, then brought into a page that has forgotten the course: nothing is lost.
        const [exported] = await Promise.all([
            page.waitForEvent("download"),
            page.click("#btnExportProgress"),
        ]);
        expect(
            exported.suggestedFilename() === "First-steps-with-the-robot.progress",
            exported.suggestedFilename(),
        );
        expect(
            (await page.textContent("#notice")) ===
                "Exported the progress to First-steps-with-the-robot.progress.",
            await page.textContent("#notice"),
        );
        const progressFile = join(work, "mine.progress");
        writeFileSync(progressFile, readFileSync(await exported.path(), "utf8"));
        await page.evaluate(() => localStorage.clear());
        await Reload();
        await OpenShippedCourse();
        expect((await Lessons())[0] === "1. One step forward: not tried", (await Lessons())[0]);
        await page.setInputFiles("#fileProgress", progressFile);
        await page.waitForFunction(() =>
            document.querySelector("#lstLessons button").textContent.endsWith("passed"),
        );
        expect((await Lessons())[1] === "2. Clean three cells: tried once", (await Lessons())[1]);
        // The import says what it did, and the lesson open shows the program brought in.
        expect(
            (await page.textContent("#notice")) ===
                "Imported the progress from mine.progress: 1 of 12 lessons passed.",
            await page.textContent("#notice"),
        );
        expect(
            (await page.inputValue("#memProgram")) === "00Go\n",
            JSON.stringify(await page.inputValue("#memProgram")),
        );
    },
);

await check(
    "nothing typed is lost: Undo brings back the program from before the course, a reload reopens the lesson with its draft",
    async () => {
        await Open();
        const Type = async (text) => {
            await page.focus("#memProgram");
            await page.keyboard.press("Control+A");
            await page.keyboard.insertText(text);
        };
        await Type("00Left\n01Left\n");
        await OpenShippedCourse();
        const starter = await page.inputValue("#memProgram");
        expect(starter !== "00Left\n01Left\n", "the course did not put in its lesson's text");
        await page.focus("#memProgram");
        await page.keyboard.press("Control+Z");
        expect(
            (await page.inputValue("#memProgram")) === "00Left\n01Left\n",
            `Undo gives ${JSON.stringify(await page.inputValue("#memProgram"))}`,
        );
        // The lesson's draft, then a reload: the lesson opens again with it.
        await Type("00Go\n01Right\n");
        await Reload();
        await page.waitForFunction(
            () => document.getElementById("lblChallengeTitle").textContent === "One step forward",
        );
        expect(
            (await page.inputValue("#memProgram")) === "00Go\n01Right\n",
            `after a reload: ${JSON.stringify(await page.inputValue("#memProgram"))}`,
        );
        expect(
            (await page.getAttribute("#lstLessons li:nth-child(1) button", "aria-current")) ===
                "step",
            "the lesson reopened is not marked as the open one",
        );
        // Closing the lesson leaves the course: the text from before it comes back, and a
        // reload opens no course.
        await page.click("#btnCloseChallenge");
        expect(
            (await page.inputValue("#memProgram")) === "00Left\n01Left\n" &&
                !(await page.isVisible("#frmCourse")),
            `after leaving: ${JSON.stringify(await page.inputValue("#memProgram"))}`,
        );
        await Reload();
        expect(!(await page.isVisible("#frmCourse")), "a course left opens again after a reload");
        // The draft stays for the next time the course is opened.
        await OpenShippedCourse();
        expect(
            (await page.inputValue("#memProgram")) === "00Go\n01Right\n",
            `the course opened again: ${JSON.stringify(await page.inputValue("#memProgram"))}`,
        );
    },
);

await check("a check of 1000 boards can be cancelled and keeps the page responsive", async () => {
    await Open();
    const task = join(work, "many.challenge");
    writeFileSync(
        task,
        "robotsim challenge 1\ntitle Many rooms\ngoal clean\nstep-limit 200000\ngenerate 15 9 24 seeds 1 to 1000\n",
    );
    await page.setInputFiles("#fileChallenge", task);
    await page.waitForSelector("#frmChallenge:not([hidden])");
    // Frames go on while the worker checks: the page is watched frame by frame until the
    // worker has told of a board done, or the check has ended. How long the frames took is
    // bench/run's figure, not a verdict here: a busy machine delays the frames of any page.
    const watched = await page.evaluate(
        () =>
            new Promise((resolve) => {
                let last = performance.now();
                let longest = 0;
                const watch = (now) => {
                    longest = Math.max(longest, now - last);
                    last = now;
                    const text = document.getElementById("lblCheckResult").textContent;
                    const done = /^Checking: (\d+) of/.exec(text);
                    if (!done || Number(done[1]) > 0) resolve({ longest, text });
                    else requestAnimationFrame(watch);
                };
                document.getElementById("btnCheckProgram").click();
                requestAnimationFrame(watch);
            }),
    );
    console.log(`  the longest frame while the worker checks: ${watched.longest.toFixed(1)} ms`);
    expect(
        /^Checking: [1-9]\d* of 1000 boards$/.test(watched.text),
        `the check is not under way: ${watched.text}`,
    );
    await page.click("#btnCancelCheck");
    expect(
        (await page.textContent("#lblCheckResult")).startsWith("Check cancelled after "),
        await page.textContent("#lblCheckResult"),
    );
});

await check("a broken challenge file gets the runner's file:line:column message", async () => {
    await Open();
    const broken = join(work, "broken.challenge");
    writeFileSync(broken, "robotsim challenge 1\ntitle x\ngoal tidy\n");
    await page.setInputFiles("#fileChallenge", broken);
    const text = await BoxText(page);
    expect(text.startsWith("broken.challenge:3:6: 'tidy' is no goal"), text);
    await CloseBox(page);
});

await check(
    "Shift+F1 opens the instruction reference, the learner's guide's own section",
    async () => {
        await Open();
        await page.keyboard.press("Shift+F1");
        await page.waitForSelector("#dlgReference[open]");
        const headings = await page
            .locator("#reference h3, #reference h2, #reference h4")
            .allTextContents();
        expect(
            headings.some((h) => h.includes("Instructions")),
            headings.join(" | "),
        );
        expect(
            (await page.locator("#reference table").count()) > 1,
            "no table of instructions and keys",
        );
        expect(
            (await page.textContent("#reference")).includes(
                "Alt+Shift+C: Chromium keeps Ctrl+Shift+C",
            ),
            "the table of keys does not say which differ",
        );
        await page.click("#btnCloseReference");
    },
);

await check("the board is edited by clicks as the window's, and undone and redone", async () => {
    await Open();
    const start = RunnerPicture("00Go\n", ["--max-steps", "0"]);
    const box = await page.locator("#imgMain").boundingBox();
    // The picture is shown at a whole number of pixels a pixel: a cell is 25 of its pixels.
    const scale = box.width / (await page.evaluate(() => document.getElementById("imgMain").width));
    const cell = (col, row) => [box.x + (25 * col + 12) * scale, box.y + (25 * row + 12) * scale];
    // Inside a cell: the robot goes there.
    await page.mouse.click(...cell(3, 2));
    expect(
        (await page.getAttribute("#imgMain", "aria-label")).includes("column 3, row 2"),
        await page.getAttribute("#imgMain", "aria-label"),
    );
    // On the line between two cells: a wall.
    const [x, y] = cell(5, 5);
    await page.mouse.click(x + 13 * scale, y); // on the line east of the cell
    const edited = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
    expect((await DifferingPixels(page, start)) > 0, "the clicks changed nothing");
    await page.locator("#btnGenerate").focus();
    await page.keyboard.press("Control+Z");
    await page.keyboard.press("Control+Z");
    expect(
        (await DifferingPixels(page, start)) === 0,
        "two undos do not give the first board back",
    );
    await page.keyboard.press("Control+Shift+Z");
    await page.keyboard.press("Control+Shift+Z");
    expect(
        (await page.evaluate(() => document.getElementById("imgMain").toDataURL())) === edited,
        "two redos do not give the edited board back",
    );
});

await check(
    "the checker's findings are marked once typing pauses, and Shift+F7 lists them",
    async () => {
        await Open();
        const text = "00Reset\n01Clean\n02Can(04,03)\n03Trun\n04go\n05Can(01,07)\n";
        await page.click("#memProgram");
        await page.keyboard.press("Control+A");
        await page.keyboard.type(text);
        await page.waitForFunction(() => document.getElementById("lblFindings").textContent !== "");
        const file = join(work, "mistakes.txt");
        writeFileSync(file, text);
        let said = "";
        try {
            execFileSync(runner, ["--check", file], { stdio: "pipe" });
        } catch (error) {
            said = error.stdout.toString();
        }
        const expected = said
            .trim()
            .split("\n")
            .map((line) => {
                const [, row, column, message] = line.match(/:(\d+):(\d+): \w+: (.*)$/);
                return `Line ${row}, column ${column}: ${message}`;
            });
        expect(
            (await page.locator("#marks .finding").count()) === expected.length,
            `${await page.locator("#marks .finding").count()} marks for ${expected.length} findings`,
        );
        await page.keyboard.press("Shift+F7");
        await page.waitForSelector("#frmCheckText[open]");
        const entries = await page.locator("#lstFindings button").allTextContents();
        expect(
            JSON.stringify(entries) === JSON.stringify(expected),
            `${entries.join(" | ")} against ${expected.join(" | ")}`,
        );
        await page.click("#lstFindings li:first-child button");
        const caret = await page.evaluate(
            () => document.getElementById("memProgram").selectionStart,
        );
        expect(caret > 0, "the cursor did not go to the finding");
    },
);

await check(
    "the text box colours a line as the window does, and Ctrl+Space completes a name",
    async () => {
        await Open();
        await page.click("#memProgram");
        await page.keyboard.press("Control+A");
        await page.keyboard.type("00Reset\n01Can(02,03)\n02trun\n03Ca");
        const colours = await page.evaluate(() =>
            [...document.querySelectorAll("#marks [class^=c-]")]
                .map((part) => {
                    const style = getComputedStyle(part);
                    return `${part.className}:${part.textContent}:${style.color}:${style.fontWeight}:${style.fontStyle}`;
                })
                .join(" | "),
        );
        const expected = [
            "c-slot:00:rgb(95, 95, 95):400:normal",
            "c-name:Reset:rgb(0, 76, 153):700:normal",
            "c-slot:01:rgb(95, 95, 95):400:normal",
            "c-name:Can:rgb(0, 76, 153):700:normal",
            "c-target:02:rgb(0, 107, 80):400:normal",
            "c-target:03:rgb(0, 107, 80):400:normal",
            "c-slot:02:rgb(95, 95, 95):400:normal",
            "c-unknown:trun:rgb(156, 47, 0):400:italic",
            "c-slot:03:rgb(95, 95, 95):400:normal",
            "c-unknown:Ca:rgb(156, 47, 0):400:italic",
        ].join(" | ");
        expect(colours === expected, colours);

        await page.keyboard.press("Control+Space");
        await page.waitForSelector("#lstCompletion:not([hidden])");
        const offered = await page.locator("#lstCompletion li").allTextContents();
        expect(offered.join() === "Can,CanGo", offered.join());
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        expect(await page.isHidden("#lstCompletion"), "the list stayed open");
        const text = await page.inputValue("#memProgram");
        expect(text.endsWith("\n03CanGo"), JSON.stringify(text));
        expect(
            (await page.evaluate(
                () => document.querySelector("#marks span:last-child .c-name")?.textContent,
            )) === "CanGo",
            "the name put in is not coloured as one",
        );
        await page.keyboard.press("Control+Z");
        expect(
            (await page.inputValue("#memProgram")).endsWith("\n03Ca"),
            "Ctrl+Z did not take the name back",
        );
        await page.keyboard.press("Control+Space");
        await page.waitForSelector("#lstCompletion:not([hidden])");
        await page.keyboard.press("Escape");
        expect(await page.isHidden("#lstCompletion"), "Escape did not close the list");
    },
);

await check('"Save animation…" saves a GIF with a frame for each step of the run', async () => {
    await Open();
    await page.click("#imgMain", { button: "right" });
    await page.click("#mitSaveAnimation");
    expect((await BoxText(page)).startsWith("There is no run to save yet"), "no word before a run");
    await CloseBox(page);
    await page.click("#memProgram");
    for (let k = 0; k < 6; ++k) await page.keyboard.press("F10");
    await page.click("#imgMain", { button: "right", position: { x: 2, y: 2 } });
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        page.click("#mitSaveAnimation"),
    ]);
    const saved = join(work, "run.gif");
    await download.saveAs(saved);
    const frames = execFileSync("identify", ["-format", "%w %h\n", saved])
        .toString()
        .trim()
        .split("\n");
    expect(frames.length === 7 && frames[0] === "376 226", frames.join(", "));
    // The last frame is the board as it stands, pixel for pixel.
    const last = join(work, "last.png");
    // Plain RGB, no colour profile, so that the browser decodes the very pixels.
    execFileSync("convert", [`${saved}[6]`, "-coalesce", "-strip", `PNG24:${last}`]);
    const differ = await DifferingPixels(
        page,
        `data:image/png;base64,${readFileSync(last).toString("base64")}`,
    );
    expect(differ === 0, `the last frame differs in ${differ} pixels`);
});

await check(
    "the board is edited by keys as by clicks, and the shut-off hatch lies over the picture",
    async () => {
        await Open();
        const board = join(work, "shut.board");
        writeFileSync(
            board,
            "robotsim board 1\nsize 3 2\nrobot 0 0 north\n+---+---+---+\n|       |   |\n" +
                "+   +   +---+\n|           |\n+---+---+---+\n",
        );
        await page.setInputFiles("#fileBoard", board);
        await page.waitForFunction(() => document.getElementById("imgMain").width === 76);
        const before = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
        await page.focus("#imgMain");
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("Space");
        expect(
            (await page.getAttribute("#imgMain", "aria-label")).includes("column 2, row 0"),
            await page.getAttribute("#imgMain", "aria-label"),
        );
        await page.keyboard.press("Shift+ArrowLeft"); // takes the wall west of the robot away
        await page.keyboard.press("Control+Z");
        await page.keyboard.press("Control+Z");
        expect(
            (await page.evaluate(() => document.getElementById("imgMain").toDataURL())) === before,
            "two undos do not give the board back",
        );
        // The hatch: on the screen over the shut-off cell only, never in the picture.
        await page.click("#imgMain", { button: "right", position: { x: 40, y: 25 } });
        await page.click("#mitShowShutOff");
        const hatched = await page.evaluate(() => {
            const overlay = document.getElementById("overlay").getContext("2d");
            const ink = (x, y, w, h) =>
                overlay.getImageData(x, y, w, h).data.some((v, i) => i % 4 === 3 && v > 0);
            return { shut: ink(54, 4, 18, 18), open: ink(4, 4, 18, 18) || ink(29, 29, 18, 18) };
        });
        expect(hatched.shut && !hatched.open, JSON.stringify(hatched));
        expect(
            (await page.evaluate(() => document.getElementById("imgMain").toDataURL())) === before,
            "the hatch went into the picture",
        );
    },
);

await check("the page raised no error of its own", async () => {
    expect(pageErrors.length === 0, pageErrors.join("; "));
});

await browser.close();
server.close();
Finish();
