// The page audited by axe-core in each of its states: at start, with the menu open, with the
// run details and the timeline, with a challenge open after a check with failing boards, with
// a course open and its hand-in dialog, with predict-then-run's panel, in every dialog, in Arabic, and at a phone's size with
// touch. Every violation fails its check, with its rule, its element and axe's own summary.
// Usage: node tests/audit_e2e.mjs SITE_DIR ROBOTSIM_RUN
import { chromium } from "playwright-core";
import { Serve } from "../serve.mjs";
import {
    AxeViolations,
    Finish,
    check,
    expect,
    kAxeVersion,
    kSeed,
    kWait,
    site,
} from "./e2e_support.mjs";

const server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});
let context = null;
let page = null;

async function Open(options = {}) {
    if (context) await context.close();
    context = await browser.newContext(options);
    await context.addInitScript((seconds) => {
        Date.now = () => seconds * 1000;
    }, kSeed);
    page = await context.newPage();
    page.setDefaultTimeout(kWait);
    await page.goto(address);
    await page.waitForSelector("body[data-ready=true]");
}

async function Audited(state) {
    const violations = await AxeViolations(page);
    expect(violations.length === 0, `${state}: ${violations.join(" | ")}`);
}

console.log(`axe-core ${kAxeVersion}`);
await check("at start", async () => {
    await Open();
    await Audited("at start");
});
await check("with the context menu open", async () => {
    await page.click("#imgMain", { button: "right" });
    await Audited("the context menu");
    await page.keyboard.press("Escape");
});
await check("with the More menu open", async () => {
    await page.click("#btnMore");
    await Audited("the More menu");
    await page.keyboard.press("Escape");
});
await check("with the run details and the timeline, a run paused", async () => {
    await page.click("#btnStart");
    await page.click("#btnPause");
    await page.click("#btnRunDetails");
    await page.waitForSelector("#frmRunDetails:not([hidden])");
    await Audited("the run details");
});
await check("with a challenge open, after a check with failing boards", async () => {
    await page.click("#btnOpenChallenge");
    await page.waitForSelector("#dlgChallenges[open]");
    await Audited("the challenges' dialog");
    await page.click("text=2-clean-a-corridor.challenge");
    await page.waitForSelector("#frmChallenge:not([hidden])");
    await page.click("#btnCheckProgram");
    await page.waitForSelector("#lstFailingBoards button");
    await Audited("the challenge after its check");
});
await check("with a course open, and in its hand-in dialog", async () => {
    await page.click("#btnOpenChallenge");
    await page.click("#btnShippedCourse");
    await page.waitForSelector("#frmCourse:not([hidden]) #lstLessons button");
    await Audited("the course");
    await page.click("#btnHandIn");
    await page.waitForSelector("#dlgHandIn[open]");
    await Audited("the hand-in dialog");
    await page.keyboard.press("Escape");
});
await check("with predict, then run on: choosing, and a prediction judged", async () => {
    await page.keyboard.press("F4");
    await page.waitForSelector("#frmPredict:not([hidden])");
    await Audited("choosing a prediction");
    const board = await page.locator("#imgMain").boundingBox();
    await page.mouse.click(board.x + board.width / 2, board.y + board.height / 2);
    await page.click('#grpFacing [data-facing="2"]');
    await page.fill("#memProgram", "00Left\n");
    await page.click("#btnStart");
    await page.waitForSelector("#lblPredict.right, #lblPredict.wrong", { state: "attached" });
    await Audited("a prediction judged");
    await page.keyboard.press("F4");
    await page.waitForSelector("#frmPredict[hidden]", { state: "attached" });
});
await check("in every dialog: the box, Check text, the reference, the language", async () => {
    await page.keyboard.press("F1");
    await page.waitForSelector("#box[open]");
    await Audited("the box");
    await page.click("#boxOk");
    await page.fill("#memProgram", "00go\n");
    await page.waitForSelector("#marks .finding");
    await page.click("#btnCheckText");
    await page.waitForSelector("#frmCheckText[open]");
    await Audited("Check text");
    await page.click("#frmCheckText button[value=close]");
    await page.click("#btnReference");
    await page.waitForSelector("#dlgReference[open] table");
    await Audited("the reference");
    await page.click("#btnCloseReference");
    await page.click("#btnMore");
    await page.click('#moreMenu [data-action="language"]');
    await page.waitForSelector("#dlgLanguage[open]");
    await Audited("the language");
});
await check("in Arabic", async () => {
    await page.click("#languageChoices button[lang=ar]");
    await page.waitForFunction(() => document.documentElement.dir === "rtl");
    await Audited("Arabic");
});
await check("at a phone's size, with touch", async () => {
    await Open({
        viewport: { width: 360, height: 800 },
        deviceScaleFactor: 3,
        hasTouch: true,
        isMobile: true,
    });
    await Audited("a phone");
    // The check's verdict as a banner over the page.
    await page.tap("#btnOpenChallenge");
    await page.tap("text=2-clean-a-corridor.challenge");
    await page.waitForSelector("#frmChallenge:not([hidden])");
    await page.tap("#btnCheckProgram");
    await page.waitForSelector("#lstFailingBoards button");
    await page.waitForSelector("#bnrCheck", { state: "visible" });
    await Audited("a phone, the verdict's banner shown");
});

await browser.close();
server.close();
Finish();
