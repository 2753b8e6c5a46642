// @vitest-environment happy-dom
import { beforeAll, describe, expect, it, vi } from "vitest";
import { KeptWork } from "../../src/kept_work.js";
import { PageMessages } from "../../src/messages.js";
import { LoadPage, MakeRun } from "./page_dom.js";

const core = { FileCapacities: () => ({ text: 1000, board: 1000, challenge: 1000 }) };

describe("the kept work and links", () => {
    beforeAll(() => LoadPage());

    it("keeps the work within a second of a change, and says when the storage is full", () => {
        vi.useFakeTimers();
        const { run } = MakeRun({ BoardText: "robotsim board 1\n" });
        const work = new KeptWork(core as never, run, new PageMessages(() => {}), {
            Text: () => "00Go",
            OpenWork: () => "",
        });
        work.SaveSoon();
        expect(localStorage.getItem("robotsim.work")).toBeNull();
        vi.advanceTimersByTime(1000);
        expect(JSON.parse(localStorage.getItem("robotsim.work")!)).toMatchObject({ text: "00Go" });
        const full = vi.spyOn(localStorage, "setItem").mockImplementation(() => {
            throw new DOMException("full", "QuotaExceededError");
        });
        work.SaveSoon();
        vi.advanceTimersByTime(1000);
        expect(document.getElementById("notice")!.textContent).toMatch(
            /^The browser's storage for this page is full/,
        );
        full.mockRestore();
        vi.useRealTimers();
    });

    it("takes the fragment from the address before it opens a link, and says a damaged one is", async () => {
        const { run } = MakeRun({ BoardText: "" });
        const opened: string[] = [];
        const work = new KeptWork(core as never, run, new PageMessages(() => {}), {
            Text: () => "",
            OpenWork: (text) => {
                opened.push(text);
                return "";
            },
        });
        history.replaceState(null, "", "/#w1=AAAA-damaged");
        const done = work.OpenLink();
        expect(location.hash).toBe("");
        await vi.waitFor(() =>
            expect((document.getElementById("box") as HTMLDialogElement).open).toBe(true),
        );
        expect(document.getElementById("boxText")!.textContent).toMatch(/^This link is damaged/);
        (document.getElementById("box") as HTMLDialogElement).close();
        await done;
        expect(opened).toEqual([]);
    });
});
