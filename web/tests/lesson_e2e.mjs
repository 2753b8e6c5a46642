// A lesson on one screen, on the devices a class has: the shipped course opened as a learner
// opens it puts lesson 1's own board on the board (robotsim-run's picture of it), its task,
// Check and the board are in sight together, Start runs there, the verdict and the hint are
// read where they open, Next lesson brings lesson 2's board, and "Close" gives back the
// learner's own board and text.
// Usage: node tests/lesson_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { Serve } from "../serve.mjs";
import {
    CloseBox,
    DifferingPictures,
    DifferingPixels,
    Finish,
    Hidden,
    check,
    expect,
    kSeed,
    kWait,
    runner,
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
    "tablet held sideways": {
        viewport: { width: 1180, height: 820 },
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
        // A Chromebook says so, and its keyboard has no F-keys without holding Search.
        userAgent:
            "Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36",
    },
};
const kFKey = /\b(?:(?:Ctrl|Alt|Shift)\+)*F(?:1[0-2]|[1-9])\b/;

const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});

// robotsim-run's picture of the board drawn in a shipped challenge, after the program's run on
// it (none: as it is drawn), as a data address.
function DrawnBoardPicture(challenge, programText = "") {
    const text = readFileSync(join(site, "challenges", challenge), "utf8");
    const start = text.indexOf("\nboard\n") + "\nboard\n".length;
    const board = join(work, "lesson.board");
    writeFileSync(board, `robotsim board 1\n${text.slice(start, text.indexOf("\nend\n"))}\n`);
    const program = join(work, "lesson.txt");
    writeFileSync(program, programText);
    const png = join(work, "lesson.png");
    const steps = programText ? [] : ["--max-steps", "0"];
    execFileSync(runner, [program, "--board", board, ...steps, "--png", png], { stdio: "pipe" });
    return `data:image/png;base64,${readFileSync(png).toString("base64")}`;
}

for (const device of Object.keys(kDevices)) {
    const context = await browser.newContext({ ...kDevices[device] });
    await context.addInitScript((seconds) => {
        Date.now = () => seconds * 1000;
    }, kSeed);
    const page = await context.newPage();
    page.setDefaultTimeout(kWait);
    const touch = kDevices[device].hasTouch;
    const Press = (selector) => (touch ? page.tap(selector) : page.click(selector));
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    const ownText = await page.inputValue("#memProgram");
    const ownBoard = await page.evaluate(() => document.getElementById("imgMain").toDataURL());

    await check(
        `${device}: lesson 1 opens on its own board, its task and Check in sight with it`,
        async () => {
            await Press("#btnOpenChallenge");
            await Press("#btnShippedCourse");
            await page.waitForSelector("#btnLessonBoard0[aria-current=true]");
            const differ = await DifferingPixels(page, DrawnBoardPicture("one-step.challenge"));
            expect(differ === 0, `the board is not lesson 1's: ${differ} pixels differ`);
            const hidden = await Hidden(page, [
                "#imgMain",
                "#btnChallengeTitle",
                "#btnCheckProgram",
            ]);
            expect(hidden.length === 0, `out of sight: ${hidden.join(", ")}`);
            const task = await page.locator("#lblChallengeTask").boundingBox();
            expect(
                task.y < kDevices[device].viewport.height - 40,
                `the task starts at ${Math.round(task.y)}`,
            );
            expect(
                (await page.evaluate(() => document.activeElement.id)) === "btnChallengeTitle",
                "the focus is not on the task",
            );
            // On a phone the task is a strip that its title opens and closes.
            const strip = () =>
                page.$eval("#lblChallengeTask", (task) => [task.clientHeight, task.scrollHeight]);
            const [shown, whole] = await strip();
            if (device === "phone") {
                expect(shown < whole, `the strip shows all ${whole} px of the task`);
                await Press("#btnChallengeTitle");
                const [opened] = await strip();
                expect(opened === whole, `the opened task shows ${opened} of ${whole} px`);
                await Press("#btnChallengeTitle");
                expect((await strip())[0] === shown, "the task does not close again");
            } else {
                expect(shown === whole, `the task shows ${shown} of ${whole} px`);
            }
        },
    );

    await check(
        `${device}: Start runs on the lesson's board; the verdict and the hint are in sight`,
        async () => {
            await page.fill("#memProgram", "00Go\n");
            await Press("#btnStart");
            await page.waitForFunction(
                () => document.getElementById("lblRunState").textContent === "Halted",
            );
            expect(
                !(await page.isVisible("#box")),
                `a box says: ${await page.textContent("#boxText")}`,
            );
            const differ = await DifferingPixels(
                page,
                DrawnBoardPicture("one-step.challenge", "00Go\n"),
            );
            expect(
                differ === 0,
                `the run is not robotsim-run's on lesson 1's board: ${differ} pixels differ`,
            );
            await Press("#btnReset");
            // A failed check opens the first hint.
            await page.fill("#memProgram", "00Turn\n");
            await Press("#btnCheckProgram");
            await page.waitForFunction(() =>
                document.getElementById("lblCheckResult").textContent.startsWith("Not passed"),
            );
            let hidden = await Hidden(page, ["#lblCheckResult", "#btnHint", "#imgMain"]);
            expect(hidden.length === 0, `out of sight after the check: ${hidden.join(", ")}`);
            if (device === "phone") {
                // The verdict is a banner under the board, read wherever the page is scrolled,
                // that hides none of the board and goes away with a tap.
                const Banner = () =>
                    page.evaluate(() => {
                        const box = (id) => document.getElementById(id).getBoundingClientRect();
                        const [banner, board, bars] = [
                            box("bnrCheck"),
                            box("imgMain"),
                            box("bars"),
                        ];
                        const close = box("btnDismissCheck");
                        return {
                            inside:
                                banner.height > 0 &&
                                banner.top >= 0 &&
                                banner.bottom <= innerHeight &&
                                banner.left >= 0 &&
                                banner.right <= innerWidth,
                            overBoard: banner.top < board.bottom && banner.bottom > board.top,
                            overBars: banner.top < bars.bottom && banner.bottom > bars.top,
                            target: [close.width, close.height],
                        };
                    });
                for (const to of ["start", "end"]) {
                    await page.evaluate(
                        (end) => scrollTo(0, end ? document.body.scrollHeight : 0),
                        to === "end",
                    );
                    const banner = await Banner();
                    expect(
                        banner.inside && !banner.overBoard && !banner.overBars,
                        `scrolled to the ${to}, the verdict's banner is ${JSON.stringify(banner)}`,
                    );
                    expect(
                        banner.target.every((side) => side >= 44),
                        `the banner's close target is ${banner.target.join(" x ")} px`,
                    );
                }
                await Press("#btnDismissCheck");
                await page.waitForSelector("#bnrCheck", { state: "hidden" });
                // The focus was on the ×, now gone: it goes back to Check, which asked.
                expect(
                    (await page.evaluate(() => document.activeElement.id)) === "btnCheckProgram",
                    `after the banner, the focus is on ${await page.evaluate(() =>
                        document.activeElement.outerHTML.slice(0, 60),
                    )}`,
                );
                expect(
                    (await page.getAttribute("#lblCheckResult", "aria-live")) === "polite" &&
                        (await page.getAttribute("#lblCheckResult", "role")) === "status",
                    "the verdict is not said politely",
                );
                await page.evaluate(() => document.getElementById("btnHint").scrollIntoView());
            }
            await Press("#btnHint");
            await page.waitForSelector("#lblHints p");
            hidden = await Hidden(page, ["#lblHints p", "#imgMain"]);
            expect(hidden.length === 0, `out of sight after Hint: ${hidden.join(", ")}`);
            await page.fill("#memProgram", "00Go\n");
            await Press("#btnCheckProgram");
            await page.waitForFunction(() =>
                document.getElementById("lblCheckResult").textContent.startsWith("Passed"),
            );
            hidden = await Hidden(page, ["#lblCheckResult", "#btnNextLesson"]);
            expect(hidden.length === 0, `out of sight after passing: ${hidden.join(", ")}`);
        },
    );

    if (device === "tablet")
        await check(
            "tablet: turned to a phone's width while a verdict shows, the banner covers nothing",
            async () => {
                await page.setViewportSize({ width: 360, height: 800 });
                // The page has laid itself out for the phone once the board is at the top.
                await page.waitForFunction(
                    () =>
                        getComputedStyle(document.getElementById("bnrCheck")).position === "fixed",
                );
                const overlaps = () =>
                    page.evaluate(() => {
                        const box = (id) => document.getElementById(id).getBoundingClientRect();
                        const banner = box("bnrCheck");
                        const over = ["imgMain", "bars"].filter((id) => {
                            const other = box(id);
                            return banner.top < other.bottom && banner.bottom > other.top;
                        });
                        return banner.height > 0 ? over : ["nothing: it is not shown"];
                    });
                // What follows the new size (the room kept under the board) is laid out once
                // the page has drawn two frames at it.
                await page.evaluate(
                    () =>
                        new Promise((done) =>
                            requestAnimationFrame(() => requestAnimationFrame(done)),
                        ),
                );
                const over = await overlaps();
                await page.setViewportSize(kDevices.tablet.viewport);
                expect(over.length === 0, `the verdict's banner lies over ${over.join(" and ")}`);
            },
        );

    await check(`${device}: the texts name only keys the device has`, async () => {
        await page.fill("#memProgram", "00Fly\n");
        await page.waitForFunction(() => document.getElementById("lblFindings").textContent !== "");
        const findings = await page.textContent("#lblFindings");
        await Press("#btnMore");
        await Press('#moreMenu [data-action="note"]');
        const about = await page.textContent("#boxText");
        await CloseBox(page);
        const gutter = await page.getAttribute("#gutter", "title");
        const menu = await page.$$eval("#menu kbd", (keys) =>
            keys.map((key) => key.textContent).join(" "),
        );
        for (const [what, text] of [
            ["the findings", findings],
            ["the About box", about],
            ["the menu", menu],
            ["the gutter's tip", gutter],
        ])
            expect(!kFKey.test(text), `${what} name an F-key: ${text}`);
        if (device === "chromebook") {
            expect(menu.includes("Alt+P") && menu.includes("Alt+G"), `the menu shows ${menu}`);
            expect(findings.includes("Alt+C"), `the findings say ${findings}`);
        }
        await page.fill("#memProgram", "00Go\n");
    });

    await check(
        `${device}: the run bar keeps its controls in place when Pause reads Resume`,
        async () => {
            const places = () =>
                page.$$eval("#btnStep, #btnStepBack, #btnReset", (all) =>
                    all.map((control) => Math.round(control.getBoundingClientRect().left)),
                );
            const before = await places();
            await Press("#btnStep");
            await page.waitForFunction(
                () => document.getElementById("btnPause").textContent === "Resume",
            );
            const after = await places();
            expect(
                JSON.stringify(before) === JSON.stringify(after),
                `moved from ${before} to ${after}`,
            );
            await Press("#btnReset");
        },
    );

    await check(
        `${device}: Next lesson shows lesson 2's board, and Close gives back the learner's own`,
        async () => {
            await Press("#btnNextLesson");
            await page.waitForFunction(
                () =>
                    document.getElementById("btnChallengeTitle").textContent ===
                    "Clean three cells",
            );
            await page.waitForSelector("#btnLessonBoard0[aria-current=true]");
            const differ = await DifferingPixels(page, DrawnBoardPicture("three-cells.challenge"));
            expect(differ === 0, `the board is not lesson 2's: ${differ} pixels differ`);
            // A board the learner edits is marked as theirs.
            const board = await page.locator("#imgMain").boundingBox();
            await page.mouse.click(board.x + board.width / 6, board.y + board.height * 0.75);
            await page.waitForSelector("#lblOwnBoard:not([hidden])");
            expect(
                !(await page.getAttribute("#btnLessonBoard0", "aria-current")),
                "the lesson's board stays marked",
            );
            await Press("#btnCloseChallenge");
            await page.waitForSelector("#frmChallenge[hidden]", { state: "attached" });
            expect(
                (await page.inputValue("#memProgram")) === ownText,
                "the learner's text is not given back",
            );
            const back = await page.evaluate(() => document.getElementById("imgMain").toDataURL());
            expect(back === ownBoard, "the learner's board is not given back");
        },
    );
    await context.close();
}

await check(
    "the chooser lists the course's lessons by their titles in the learner's language",
    async () => {
        const context = await browser.newContext({ locale: "de-DE" });
        const page = await context.newPage();
        page.setDefaultTimeout(kWait);
        await page.goto(address);
        await page.waitForSelector("body[data-ready=true]");
        await page.click("#btnOpenChallenge");
        const course = readFileSync(join(site, "challenges", "first-steps.course"), "utf8");
        const lessons = [...course.matchAll(/^lesson (\S+)$/gm)].map((match) => match[1]);
        const titles = lessons.map(
            (file) =>
                readFileSync(join(site, "challenges", file), "utf8").match(
                    /^title\[de\] (.*)$/m,
                )[1],
        );
        // Each title comes once its file is fetched.
        await page.waitForFunction(() =>
            [...document.querySelectorAll("#shippedChallenges .chooser-title")].every(
                (title) => title.textContent !== "",
            ),
        );
        const shown = await page.$$eval("#shippedChallenges button", (buttons) =>
            buttons.map((button) => [
                button.querySelector(".chooser-title").textContent,
                button.querySelector("small").textContent,
            ]),
        );
        expect(
            JSON.stringify(shown) === JSON.stringify(lessons.map((file, k) => [titles[k], file])),
            `the chooser shows ${JSON.stringify(shown)}`,
        );
        await page.waitForFunction(
            () =>
                document.querySelector("#btnShippedCourse .chooser-title").textContent ===
                "Erste Schritte mit dem Roboter",
        );
        // The title is the bigger text, the file's name the smaller.
        const sizes = await page.$eval("#btnShippedCourse", (button) =>
            [".chooser-title", "small"].map((part) =>
                parseFloat(getComputedStyle(button.querySelector(part)).fontSize),
            ),
        );
        expect(sizes[1] < sizes[0], `the file's name is ${sizes[1]} px, the title ${sizes[0]} px`);
        await context.close();
    },
);

// A Chromebook's page with the teacher's dialog open on the shipped course, ready to grade.
async function TeacherWithShippedCourse() {
    const context = await browser.newContext({ ...kDevices.chromebook, acceptDownloads: true });
    const page = await context.newPage();
    page.setDefaultTimeout(kWait);
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
    await page.click("#btnOpenChallenge");
    await page.click("#btnTeacher");
    await page.waitForSelector("#dlgTeacher[open]");
    await page.click("#btnTeacherShippedCourse");
    await page.waitForFunction(() => !document.getElementById("btnTeacherGrade").disabled);
    return { context, page };
}

await check(
    "the teacher grades a course's hand-ins without opening the course as a learner",
    async () => {
        const { context, page } = await TeacherWithShippedCourse();
        expect(
            (await page.textContent("#lblTeacherGrading")) === "Course: First steps with the robot",
            await page.textContent("#lblTeacherGrading"),
        );
        const handIn = join(work, "ada.hand-in");
        writeFileSync(
            handIn,
            "robotsim hand-in 1\ncourse First steps with the robot\ncourse-hash 0000000000000000\n" +
                "name Ada\nlesson one-step.challenge\ntries 1\nfailures 0\npassed yes\nprogram 00Go\n",
        );
        const [report] = await Promise.all([
            page.waitForEvent("download"),
            page.setInputFiles("#fileTeacherHandIns", handIn),
        ]);
        expect(report.suggestedFilename() === "course-report.html", report.suggestedFilename());
        expect(
            readFileSync(await report.path(), "utf8").includes("Ada"),
            "the report names no learner",
        );
        await page.waitForFunction(() =>
            document
                .getElementById("lblTeacherGrading")
                .textContent.startsWith("Graded the hand-ins"),
        );
        const lesson = await page.evaluate(() => [
            document.body.dataset.lesson ?? "",
            document.getElementById("frmCourse").hidden,
        ]);
        expect(lesson[0] === "" && lesson[1], "a lesson was opened for the teacher");
        await context.close();
    },
);

await check(
    "a class of 320 is graded a group at a time into the runner's folded report, picture for picture",
    async () => {
        const hands = join(work, "large-class");
        execFileSync(fileURLToPath(new URL("../../bench/make-hand-ins", import.meta.url)), [
            "320",
            hands,
        ]);
        const names = readdirSync(hands).sort();
        const { context, page } = await TeacherWithShippedCourse();
        const [download] = await Promise.all([
            page.waitForEvent("download"),
            page.setInputFiles(
                "#fileTeacherHandIns",
                names.map((name) => join(hands, name)),
            ),
        ]);
        const made = readFileSync(await download.path(), "utf8");
        const wanted = join(work, "large-class.html");
        try {
            execFileSync(
                runner,
                [
                    "--course",
                    join(site, "challenges", "first-steps.course"),
                    "--report",
                    wanted,
                    "--hand-ins",
                    ...names,
                ],
                { stdio: "pipe", cwd: hands },
            );
        } catch (error) {
            expect(error.status === 3, `robotsim-run exited with ${error.status}: ${error.stderr}`);
        }
        const theirs = readFileSync(wanted, "utf8");
        expect(
            theirs.includes("A class this large is folded"),
            "the runner's report is not folded",
        );
        const pictures = /data:image\/png;base64,([A-Za-z0-9+/=]*)/g;
        const withoutPictures = (html) => html.replace(pictures, "data:image/png;base64,PNG");
        expect(
            withoutPictures(made) === withoutPictures(theirs),
            `the page's report (${made.length} characters) differs from the runner's (${theirs.length})`,
        );
        const ours = [...made.matchAll(pictures)].map((m) => m[1]);
        const runners = [...theirs.matchAll(pictures)].map((m) => m[1]);
        expect(ours.length === runners.length && ours.length > 0, `${ours.length} pictures`);
        const differing = await DifferingPictures(page, ours, runners);
        expect(differing === 0, `${differing} of ${ours.length} pictures differ from the runner's`);
        await context.close();
    },
);

await browser.close();
server.close();
Finish();
