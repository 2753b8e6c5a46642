// The words each instruction's block shows, in every language: the instruction reference's own
// (the learner's guide's table for English, translations/reference_LANG.md for the others),
// so that the blocks say what the reference says. Written to generated/block_words.ts.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const kLanguages = ["de", "fr", "es", "pt", "nl", "pl", "uk", "ar"];

// What the robot does, up to the first clause (";" or an aside in brackets).
const Does = (cell) => cell.split(/\s*[;؛]\s*|\s+\(/)[0].trim();

// The next-slot words of a conditional instruction, around its targets a and b: the words
// between them and those after b ("a if the way ahead is open, else b").
function AroundTargets(cell, file) {
    const text = cell.trim();
    const last = text.search(/(?<!\p{L})b(?!\p{L})(?!.*(?<!\p{L})b(?!\p{L}))/u);
    if (!/^a(?!\p{L})/u.test(text) || last < 0) throw new Error(`${file}: no a and b in "${cell}"`);
    const Trim = (words) => words.replace(/^[\s,،]+|[\s,،]+$/g, "");
    return { between: Trim(text.slice(1, last)), after: Trim(text.slice(last + 1)) };
}

function WordsOf(file) {
    const text = readFileSync(file, "utf8");
    const start = text.indexOf("<!-- instruction reference -->");
    const end = text.indexOf("<!-- /instruction reference -->");
    if (start < 0 || end < start) throw new Error(`${file} lacks the reference's markers`);
    const words = {};
    for (const row of text.slice(start, end).split("\n")) {
        const cells = row.split("|").slice(1, -1);
        const names = [...(cells[0] ?? "").matchAll(/`(\w+)(\(a,b\))?`/g)];
        if (cells.length !== 4 || names.length === 0) continue;
        for (const [, name, targets] of names)
            words[name] = targets
                ? { does: Does(cells[1]), ...AroundTargets(cells[2], file) }
                : { does: Does(cells[1]) };
    }
    return words;
}

export function WriteBlockWords(root, generated) {
    const words = { en: WordsOf(join(root, "docs/learners.md")) };
    for (const code of kLanguages)
        words[code] = WordsOf(join(root, "translations", `reference_${code}.md`));
    for (const [code, named] of Object.entries(words))
        if (Object.keys(named).length !== Object.keys(words.en).length)
            throw new Error(`the reference of ${code} has not every instruction's row`);
    writeFileSync(
        join(generated, "block_words.ts"),
        "// Made by web/block_words.mjs from the instruction references: change those.\n" +
            "export interface InstructionWords {\n" +
            "    does: string;\n    between?: string;\n    after?: string;\n}\n" +
            "export const kBlockWords: Record<string, Record<string, InstructionWords>> = " +
            `${JSON.stringify(words, null, 4)};\n`,
    );
}
