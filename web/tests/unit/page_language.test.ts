// @vitest-environment happy-dom
import { beforeAll, describe, expect, it, vi } from "vitest";
import { PageLanguageChoice } from "../../src/page_language.js";
import { Tr } from "../../src/page_text.js";
import { LoadPage } from "./page_dom.js";

const kLanguages = [
    { code: "en", name: "English", rtl: false },
    { code: "de", name: "Deutsch", rtl: false },
    { code: "ar", name: "العربية", rtl: true },
];

describe("the page's language", () => {
    beforeAll(() => LoadPage());

    it("puts the page's texts, the core's and the direction in the language chosen", async () => {
        let coreLanguage = "en";
        const core = {
            Languages: () => kLanguages,
            AddTexts: vi.fn(),
            UseLanguage: (code: string) => (coreLanguage = code),
        };
        const texts = {
            de: { Start: "Start", Language: "Sprache" },
            ar: { Start: "ابدأ", Language: "اللغة" },
        };
        vi.stubGlobal(
            "fetch",
            vi.fn(async (address: string) => {
                const code = address.match(/i18n\/(\w+)\.json/)![1] as "de" | "ar";
                return new Response(JSON.stringify({ texts: texts[code] }));
            }),
        );
        const changed: string[] = [];
        const language = new PageLanguageChoice(core as never, {
            Changed: async (code) => {
                changed.push(code);
            },
            Tell: () => {},
        });
        await language.Use("ar");
        expect([document.documentElement.lang, document.documentElement.dir, coreLanguage]).toEqual(
            ["ar", "rtl", "ar"],
        );
        expect(document.getElementById("btnStart")!.textContent).toBe("ابدأ");
        expect(document.getElementById("mitLanguage")!.firstChild!.textContent).toBe(
            "اللغة (Language)",
        );
        await language.Use("de");
        expect([document.documentElement.dir, Tr("Language")]).toEqual(["ltr", "Sprache"]);
        await language.Use("en");
        expect(document.getElementById("btnStart")!.textContent).toBe("Start");
        expect(document.querySelector('#moreMenu [data-action="language"]')!.textContent).toBe(
            "Language",
        );
        expect(changed).toEqual(["ar", "de", "en"]);
        vi.unstubAllGlobals();
    });
});
