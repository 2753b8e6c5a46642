import { describe, expect, it } from "vitest";
import { ClampedSpinValue, SpinValue } from "../../src/spin_text.js";

describe("the size boxes' reading", () => {
    it.each([
        ["15", 15],
        [" 7 ", 7],
        ["+3", 3],
        ["-4", -4],
        ["99", 99],
        ["", 2],
        ["abc", 2],
        ["1.5", 2],
        ["1e2", 2],
        ["0x10", 2],
        // Arabic-Indic and Eastern Arabic-Indic digits, alone and mixed with ASCII ones
        ["\u0662\u0660", 20],
        ["\u06F1\u06F2", 12],
        ["1\u0669", 19],
        ["-\u0664", -4],
        ["\u0661.\u0665", 2],
        ["\u0661x", 2],
    ])("reads %j as %i, the minimum being 2", (text, value) => {
        expect(SpinValue(text, 2)).toBe(value);
    });

    it("puts a value back in range when the box is left", () => {
        expect(ClampedSpinValue("99", 2, 30)).toBe(30);
        expect(ClampedSpinValue("-4", 2, 30)).toBe(2);
        expect(ClampedSpinValue("zz", 1, 30)).toBe(1);
    });
});
