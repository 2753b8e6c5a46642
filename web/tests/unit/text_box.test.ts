// @vitest-environment happy-dom
import { beforeAll, describe, expect, it, vi } from "vitest";
import { ChangedStretch, TextBox } from "../../src/text_box.js";
import { LoadPage, MakeRun } from "./page_dom.js";

describe("the text box", () => {
    beforeAll(() => LoadPage());

    it("loads a program without breakpoints, keeps them with their lines, and counts the findings", () => {
        vi.useFakeTimers();
        const core = {
            InstructionNames: () => ["Go", "Turn"],
            CheckText: (text: string) =>
                text.includes("go")
                    ? [{ line: 2, column: 3, length: 2, kind: "unknown-name", message: "" }]
                    : [],
        };
        const { run, calls } = MakeRun({ RunningLine: -1, FailingLine: -1 });
        let shown = 0;
        const box = new TextBox(core as never, run, () => ++shown);
        box.Load("00Go\n01go\n02Turn");
        expect(calls).toEqual(["TextEdited()", "ClearBreakpoints()"]);
        const memo = document.getElementById("memProgram") as HTMLTextAreaElement;
        Object.defineProperty(memo, "clientHeight", { value: 320 }); // the page's box, laid out
        memo.setSelectionRange(11, 11); // on the third line
        box.ToggleBreakpointAtCursor();
        expect(calls.slice(-2)).toEqual(["ClearBreakpoints()", "AddBreakpoint(2)"]);
        // A line typed above moves the breakpoint down with its line.
        memo.value = "00Go\n01go\n01Go\n02Turn";
        memo.dispatchEvent(new Event("input"));
        expect(calls.slice(-2)).toEqual(["ClearBreakpoints()", "AddBreakpoint(3)"]);
        box.Show();
        expect(document.querySelectorAll("#marks > span")).toHaveLength(4);
        expect(document.querySelector("#marks > span:nth-child(4)")!.className).toBe("breakpoint");
        // The checker looks once typing pauses.
        expect(document.getElementById("lblFindings")!.textContent).toBe("");
        vi.advanceTimersByTime(400);
        expect(document.getElementById("lblFindings")!.textContent).toBe(
            "1 finding: Shift+F7 lists them.",
        );
        expect(shown).toBeGreaterThan(0);
        vi.useRealTimers();
    });

    it("replaces the text whole as one edit, leaving the focus where it was", () => {
        vi.useFakeTimers();
        const core = { InstructionNames: () => ["Go"], CheckText: () => [] };
        const { run, calls } = MakeRun({ RunningLine: -1, FailingLine: -1 });
        let shown = 0;
        const box = new TextBox(core as never, run, () => ++shown);
        box.Load("00Go\n01Go\n");
        const memo = document.getElementById("memProgram") as HTMLTextAreaElement;
        memo.setSelectionRange(6, 6);
        box.ToggleBreakpointAtCursor();
        const hint = document.getElementById("btnExportProgress") as HTMLButtonElement;
        hint.focus();
        calls.length = 0;
        shown = 0;
        box.Replace("00Left\n");
        expect(box.Text()).toBe("00Left\n");
        expect(document.activeElement).toBe(hint);
        expect(calls).toEqual(["TextEdited()", "ClearBreakpoints()"]); // no breakpoint stays
        expect(shown).toBe(1);
        box.Replace("00Left\n"); // the same text is no edit
        expect(shown).toBe(1);
        vi.useRealTimers();
    });

    // An edit of the stretch that changed alone, the whole text's replacement put together.
    it.each([
        ["a block added at the end", "00Go\n", "00Go\n01CanGo(02,02)\n", 5, 5],
        [
            "a block inserted, the later slots renumbered",
            "00Go\n01Turn\n",
            "00Go\n01Left\n02Turn\n",
            7,
            7,
        ],
        ["all taken away", "00Go\n", "", 0, 5],
        ["a repeated letter taken away", "aab", "ab", 1, 2],
        ["another text", "a\nb\n", "x\ny", 0, 4],
    ])("changes only the stretch that differs: %s", (_, before, after, from, to) => {
        const stretch = ChangedStretch(before, after);
        expect([stretch.from, stretch.to]).toEqual([from, to]);
        expect(before.slice(0, from) + stretch.text + before.slice(to)).toBe(after);
    });
});
