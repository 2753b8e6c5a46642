// The page's language: the learner's own choice (kept in the browser beside their work), or
// the browser's; "Language" lists every language the page speaks, each by its own name. A
// language is the page's texts, the core's and the challenge's task, and its direction.
import type { Core } from "./robotsim_core.js";
import { ElementById } from "./dom.js";
import {
    StartLanguage,
    TranslateMarked,
    Tr,
    UseTexts,
    type PageLanguage,
    type Texts,
} from "./page_text.js";

const kLanguageKey = "robotsim.language";

export interface LanguageHost {
    // The texts are in place; the parts that keep texts of their own say them again.
    Changed(code: string, texts: Texts): Promise<void>;
    Tell(text: string): void;
}

export class PageLanguageChoice {
    private code = "en";

    constructor(
        private readonly core: Core,
        private readonly host: LanguageHost,
    ) {}

    Code(): string {
        return this.code;
    }

    // The language to start in.
    Starting(): string {
        return StartLanguage(KeptLanguage(), navigator.languages, this.core.Languages());
    }

    // Puts the page in a language, with its texts as the page's build made them; English
    // where they cannot be had.
    async Use(wanted: string): Promise<void> {
        let texts: Texts = {};
        let code = wanted;
        if (code !== "en") {
            try {
                const response = await fetch(`i18n/${code}.json`);
                if (!response.ok) throw new Error(response.statusText);
                texts = ((await response.json()) as { texts: Texts }).texts;
            } catch {
                this.host.Tell(`Cannot open file i18n/${code}.json.`);
                code = "en";
            }
        }
        UseTexts(texts, code);
        this.core.AddTexts(code, texts);
        this.code = this.core.UseLanguage(code);
        const spoken = this.core.Languages().find((language) => language.code === this.code);
        document.documentElement.lang = this.code;
        document.documentElement.dir = spoken?.rtl ? "rtl" : "ltr";
        document.documentElement.dataset.coreLanguage = this.code;
        TranslateMarked(document);
        // Outside English the item keeps its English name too, for a learner who chose by mistake.
        for (const item of document.querySelectorAll('[data-action="language"]')) {
            item.firstChild!.textContent =
                this.code === "en" ? "Language" : `${Tr("Language")} (Language)`;
        }
        await this.host.Changed(this.code, texts);
    }

    // "Language": every language the page speaks, by its own name, the one in use checked.
    Choose(): void {
        const box = ElementById<HTMLDialogElement>("dlgLanguage");
        ElementById("languageChoices").replaceChildren(
            ...this.core.Languages().map((language: PageLanguage) => {
                const button = document.createElement("button");
                button.type = "button";
                button.textContent = language.name;
                button.lang = language.code;
                button.dir = language.rtl ? "rtl" : "ltr";
                button.setAttribute("aria-pressed", String(language.code === this.code));
                button.addEventListener("click", () => {
                    box.close();
                    KeepLanguage(language.code);
                    void this.Use(language.code);
                });
                return button;
            }),
        );
        box.showModal();
    }
}

function KeptLanguage(): string | null {
    try {
        return window.localStorage.getItem(kLanguageKey);
    } catch {
        return null;
    }
}

function KeepLanguage(code: string): void {
    try {
        window.localStorage.setItem(kLanguageKey, code);
    } catch {
        // A browser that keeps nothing starts in its own language next time.
    }
}
