import { describe, expect, it } from "vitest";
import { ClampedSpinValue, LocaleNumber, SpinValue } from "../../src/spin_text.js";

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

describe("the size boxes' showing", () => {
    it.each([
        ["ar-EG", 20, "\u0662\u0660"],
        ["ar-SA", 9, "\u0669"],
        ["fa", 15, "\u06F1\u06F5"],
        ["ar-MA", 20, "20"],
        ["en-US", 1234, "1234"],
        ["de-DE", 1000, "1000"],
    ])("shows in %s %i as %j", (locale, n, shown) => {
        expect(LocaleNumber(n, locale)).toBe(shown);
    });

    // What a box shows, it reads back as the same value, a sign and its direction mark too.
    it.each(["ar-EG", "fa", "en-US", "ar-MA"])("reads back what it shows in %s", (locale) => {
        for (const n of [-4, 0, 7, 30, 250]) expect(SpinValue(LocaleNumber(n, locale), 2)).toBe(n);
    });
});
