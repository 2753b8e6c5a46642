import { afterEach, describe, expect, it } from "vitest";
import { Fill, StartLanguage, Tr, UseTexts } from "../../src/page_text.js";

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
