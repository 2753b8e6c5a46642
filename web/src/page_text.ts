// The page's own texts in the learner's language. The English text is the key, as in the core
// and the window, and the page's build makes each translations/robotsim_LANG.ts into a table
// of the texts of the page, the window and the core together (i18n/LANG.json), so that a text
// both show is translated once. A text the table lacks stays English.
export type Texts = Record<string, string>;

export interface PageLanguage {
    code: string;
    name: string;
    rtl: boolean;
}

let texts: Texts = {};
let language = "en";

export function UseTexts(next: Texts, code = "en"): void {
    texts = next;
    language = code;
}

// %1 to %9 filled in one pass, so that a value holding "%2" is never read again.
export function Fill(pattern: string, values: readonly (string | number)[]): string {
    return pattern.replace(/%([1-9])/g, (whole, digit: string) => {
        const value = values[Number(digit) - 1];
        return value === undefined ? whole : String(value);
    });
}

export function Tr(english: string, ...values: (string | number)[]): string {
    return Fill(texts[english] || english, values);
}

// The order of a language's forms of a text about a count, as Qt's numerus forms keep them in
// the translation files; a language not listed has one and other.
const kFormOrder: Record<string, readonly Intl.LDMLPluralRule[]> = {
    ar: ["zero", "one", "two", "few", "many", "other"],
    pl: ["one", "few", "many"],
    uk: ["one", "few", "many"],
};
// A translation keeps its forms one after another with this between them.
const kFormSeparator = "\u001f";

// A text about a count n in the language's form for it, as the browser's plural rules choose
// it; its %n the count. The English has two forms: for one, and for any other count.
export function TrCount(
    english: string,
    englishForOne: string,
    n: number,
    ...values: (string | number)[]
): string {
    const forms = texts[english]?.split(kFormSeparator);
    let pattern = n === 1 ? englishForOne : english;
    if (forms) {
        const order = kFormOrder[language] ?? ["one", "other"];
        const index = order.indexOf(new Intl.PluralRules(language).select(n));
        // A rule the files have no form of ("many" for a French million) takes the last.
        pattern = forms[Math.min(index < 0 ? order.length - 1 : index, forms.length - 1)];
    }
    return Fill(pattern.replaceAll("%n", String(n)), values);
}

// A task, a hint or a message as the page shows it: the core's rule, which in a right-to-left
// language starts each line right to left and isolates the code and the paths in it as
// left-to-right runs. The text as it is until the core gives its rule.
let directed: (text: string) => string = (text) => text;

export function UseDirectionRule(rule: (text: string) => string): void {
    directed = rule;
}

export function InLanguageDirection(text: string): string {
    return directed(text);
}

// The language to start in: the learner's own choice, kept with their work, or else the first
// of the browser's languages that the page speaks ("de-AT" is German), or else English.
export function StartLanguage(
    chosen: string | null,
    wanted: readonly string[],
    spoken: readonly PageLanguage[],
): string {
    const codes = new Set(spoken.map((language) => language.code));
    if (chosen && codes.has(chosen)) return chosen;
    for (const tag of wanted) {
        const code = tag.split(/[-_]/)[0].toLowerCase();
        if (codes.has(code)) return code;
    }
    return "en";
}

// Sets every marked text of the page in the language in use. An element marked `data-tr`
// has its first text translated, `data-tr-attrs` names attributes to translate. The English
// is kept beside each the first time, so that the page can change its language again.
export function TranslateMarked(root: ParentNode): void {
    for (const marked of root.querySelectorAll<HTMLElement>("[data-tr]")) {
        const node = [...marked.childNodes].find(
            (child) => child.nodeType === Node.TEXT_NODE && child.textContent?.trim(),
        );
        if (!node) continue;
        marked.dataset.tr ||= node.textContent!.trim();
        node.textContent = Tr(marked.dataset.tr);
    }
    for (const marked of root.querySelectorAll<HTMLElement>("[data-tr-attrs]")) {
        for (const name of marked.dataset.trAttrs!.split(/\s+/).filter(Boolean)) {
            const kept = `data-tr-en-${name}`;
            if (!marked.hasAttribute(kept))
                marked.setAttribute(kept, marked.getAttribute(name) ?? "");
            marked.setAttribute(name, Tr(marked.getAttribute(kept)!));
        }
    }
}
