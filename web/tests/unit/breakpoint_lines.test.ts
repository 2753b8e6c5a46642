import { describe, expect, it } from "vitest";
import { LineAt, MovedBreakpoints, WithoutNumbers } from "../../src/breakpoint_lines.js";

const kText = "00Clean\n01Can(02,03)\n02Go\n03Turn\n04Can(00,00)";

describe("breakpoints that stay with their lines", () => {
    it.each([
        ["a line typed above moves them down", "99Go\n" + kText, [2, 4], [3, 5]],
        ["a line taken away above moves them up", kText.replace("00Clean\n", ""), [2, 4], [1, 3]],
        ["a line typed below keeps them", kText + "\n05Go", [2, 4], [2, 4]],
        ["an edit within a line keeps its breakpoint", kText.replace("02Go", "02Go "), [2], [2]],
        ["a line taken away takes its breakpoint", kText.replace("02Go\n", ""), [1, 2, 3], [1, 2]],
    ])("%s", (_, after, before, moved) => {
        expect([...MovedBreakpoints(new Set(before), kText, after)].sort()).toEqual(moved);
    });

    // A block view's edit renumbers every later line and the jumps to them.
    it.each([
        [
            "a block inserted above moves them down with their blocks",
            "00Clean\n01Left\n02Can(03,04)\n03Go\n04Turn\n05Can(00,00)",
            [2, 4],
            [3, 5],
        ],
        [
            "a block taken away above moves them up, and takes its own",
            "00Can(01,02)\n01Go\n02Turn\n03Can(00,00)",
            [0, 2, 4],
            [1, 3],
        ],
        [
            "a jump's target changed keeps its block's",
            kText.replace("01Can(02,03)", "01Can(04,-1)"),
            [1, 3],
            [1, 3],
        ],
    ])("%s", (_, after, before, moved) => {
        expect([...MovedBreakpoints(new Set(before), kText, after, WithoutNumbers)].sort()).toEqual(
            moved,
        );
    });

    it("finds the caret's line", () => {
        expect(LineAt(kText, 0)).toBe(0);
        expect(LineAt(kText, kText.indexOf("02Go"))).toBe(2);
        expect(LineAt("a\r\nb\rc", 5)).toBe(2);
    });
});
