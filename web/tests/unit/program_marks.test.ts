import { describe, expect, it } from "vitest";
import {
    FindingWordsByLine,
    LinesInSight,
    LinesToMark,
    MarkOf,
    UnderlinesByLine,
} from "../../src/program_marks.js";

const finding = (line: number, column: number, length: number) => ({
    line,
    column,
    length,
    kind: "unknown-name",
    message: "",
});

describe("the marks under the text box", () => {
    it("groups the findings by line, once for all lines", () => {
        const lines = UnderlinesByLine([finding(1, 3, 2), finding(3, 1, 0), finding(1, 5, 1)]);
        expect(lines.get(0)).toEqual([
            { from: 2, to: 4 },
            { from: 4, to: 5 },
        ]);
        expect(lines.get(2)).toEqual([{ from: 0, to: 0 }]);
        expect(lines.has(1)).toBe(false);
    });

    it("gives the block view the checker's words of each line, a line's together", () => {
        const said = (line: number, message: string) => ({ ...finding(line, 1, 1), message });
        const words = FindingWordsByLine([
            said(2, "'go' is no instruction."),
            said(4, "A"),
            said(2, "B"),
        ]);
        expect([...words]).toEqual([
            [1, "'go' is no instruction. B"],
            [3, "A"],
        ]);
    });

    it("shows a failure over the running line, and that over a breakpoint", () => {
        const marks = { running: 2, failing: 4, breakpoints: new Set([2, 3, 4]) };
        expect([0, 2, 3, 4].map((line) => MarkOf(line, marks))).toEqual([
            "",
            "running",
            "breakpoint",
            "failing",
        ]);
    });

    it("names only the lines whose mark may have changed", () => {
        const before = { running: 1, failing: -1, breakpoints: new Set([5, 7]) };
        const now = { running: 2, failing: -1, breakpoints: new Set([7, 9]) };
        expect([...LinesToMark(before, now)].sort((a, b) => a - b)).toEqual([1, 2, 5, 9]);
        expect(LinesToMark(now, now)).toEqual(new Set([2]));
    });
});

describe("the lines drawn under the text box", () => {
    it("are those in sight with as many again above and below, within the text", () => {
        expect(LinesInSight(0, 160, 16, 100000)).toEqual({ first: 0, last: 22 });
        expect(LinesInSight(16 * 5000, 160, 16, 100000)).toEqual({ first: 4989, last: 5022 });
        expect(LinesInSight(16 * 99995, 160, 16, 100000)).toEqual({ first: 99984, last: 100000 });
        expect(LinesInSight(0, 160, 16, 3)).toEqual({ first: 0, last: 3 });
    });
});
