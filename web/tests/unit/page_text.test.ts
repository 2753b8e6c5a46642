import { afterEach, describe, expect, it } from "vitest";
import { Fill, StartLanguage, Tr, TrCount, UseTexts } from "../../src/page_text.js";

const kSpoken = [
    { code: "en", name: "English", rtl: false },
    { code: "de", name: "Deutsch", rtl: false },
    { code: "ar", name: "العربية", rtl: true },
];

describe("the page's texts", () => {
    afterEach(() => UseTexts({}));

    it("fills each placeholder once, in the translator's order", () => {
        expect(Fill("%2 of %1", [3, 7])).toBe("7 of 3");
        // A value that holds a placeholder is never read again.
        expect(Fill("file %1 at %2", ["%2.txt", 4])).toBe("file %2.txt at 4");
        expect(Fill("%1 and %3", ["a"])).toBe("a and %3");
    });

    it("translates a text the table has, and leaves one it lacks or has empty in English", () => {
        UseTexts({ "Copy link": "Link kopieren", Close: "" });
        expect(Tr("Copy link")).toBe("Link kopieren");
        expect(Tr("Close")).toBe("Close");
        expect(Tr("Line %1, column %2: %3", 3, 5, "x")).toBe("Line 3, column 5: x");
    });

    const many = "Checking: %1 of %n boards";
    const one = "Checking: %1 of %n board";
    it.each([
        ["en", 1, "Checking: 0 of 1 board"],
        ["en", 4, "Checking: 0 of 4 boards"],
        ["fr", 0, "zero and one 0"],
        ["fr", 2, "other 2"],
        ["pl", 3, "few 3"],
        ["pl", 5, "many 5"],
        ["pl", 22, "few 22"],
        ["ar", 0, "zero 0"],
        ["ar", 2, "two 2"],
        ["ar", 7, "few 7"],
        ["ar", 11, "many 11"],
        ["ar", 100, "other 100"],
    ])("says a count in %s in its form for %i", (code, n, shown) => {
        const forms: Record<string, string[]> = {
            fr: ["zero and one %n", "other %n"],
            pl: ["one %n", "few %n", "many %n"],
            ar: ["zero %n", "one %n", "two %n", "few %n", "many %n", "other %n"],
        };
        UseTexts(forms[code] ? { [many]: forms[code].join("\u001f") } : {}, code);
        expect(TrCount(many, one, n, 0)).toBe(shown);
    });
});

describe("the language the page starts in", () => {
    it.each([
        ["the learner's own choice first", "ar", ["de-DE"], "ar"],
        ["the browser's first language the page speaks", null, ["sv-SE", "de-AT", "ar"], "de"],
        ["a kept choice the page no longer speaks is passed over", "xx", ["ar-EG"], "ar"],
        ["English when it speaks none of them", null, ["sv", "fi"], "en"],
    ])("%s", (_, kept, wanted, code) => {
        expect(StartLanguage(kept, wanted, kSpoken)).toBe(code);
    });
});
