// The words the blocks show in the learner's language: the instruction reference's for each
// instruction, and Blockly's own texts (its menus, what it tells a screen reader). The program's
// text keeps the instruction names as the loader reads them; these are labels only.
import * as Blockly from "blockly/core";
import * as English from "blockly/msg/en";
import { kBlockWords, type InstructionWords } from "../../generated/block_words.js";

let language = "en";

export function UseBlockLanguage(code: string): void {
    language = code in kBlockWords ? code : "en";
}

export function BlockLanguage(): string {
    return language;
}

// Every instruction, in the reference's order: its rows, names that share a row side by side.
export function InstructionNames(): string[] {
    return Object.keys(kBlockWords.en);
}

export function IsConditional(name: string): boolean {
    return kBlockWords.en[name]?.between !== undefined;
}

export function WordsOf(name: string): InstructionWords {
    return kBlockWords[language][name] ?? kBlockWords.en[name] ?? { does: "" };
}

type Messages = Record<string, string>;

// Blockly's texts, each language a chunk of its own fetched when it is chosen.
const kBlocklyTexts: Record<string, () => Promise<unknown>> = {
    ar: () => import("blockly/msg/ar"),
    de: () => import("blockly/msg/de"),
    es: () => import("blockly/msg/es"),
    fr: () => import("blockly/msg/fr"),
    nl: () => import("blockly/msg/nl"),
    pl: () => import("blockly/msg/pl"),
    pt: () => import("blockly/msg/pt"),
    uk: () => import("blockly/msg/uk"),
};

// Blockly's texts in the language; English until they have come, and when they cannot.
export async function UseBlocklyTexts(code: string): Promise<void> {
    Blockly.setLocale(English as unknown as Messages);
    const load = kBlocklyTexts[code];
    if (!load) return;
    try {
        const texts = (await load()) as Messages;
        // A language chosen meanwhile keeps its own.
        if (language === code) Blockly.setLocale(texts);
    } catch {
        // Offline before the language's texts were kept: Blockly speaks English.
    }
}
