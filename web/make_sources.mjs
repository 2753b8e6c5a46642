// Writes the page's sources that are made from the project's own files, into generated/: the
// page's copy of the one table of actions (data/actions.json, which the window's menu is made
// from too), the shipped challenges in the order of the shipped course's lessons, and the
// blocks' words from the instruction references.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { WriteBlockWords } from "./block_words.mjs";

const web = dirname(fileURLToPath(import.meta.url));
const root = join(web, "..");
const generated = join(web, "generated");
mkdirSync(generated, { recursive: true });
execFileSync("python3", [
    join(root, "scripts/actions"),
    "typescript",
    join(generated, "action_table.ts"),
]);

// The course's lesson lines ("lesson walk.challenge"), each a challenge beside it.
const course = readFileSync(join(root, "challenges/first-steps.course"), "utf8");
const lessons = course
    .split(/\r\n|\n|\r/)
    .map((line) => /^lesson\s+(\S+)\.challenge\s*$/.exec(line)?.[1])
    .filter((name) => name !== undefined);
if (lessons.length === 0) throw new Error("challenges/first-steps.course names no lessons");
writeFileSync(
    join(generated, "shipped_lessons.ts"),
    "// Made by web/make_sources.mjs from challenges/first-steps.course: change that file.\n" +
        `export const kShippedLessons = ${JSON.stringify(lessons)} as const;\n`,
);
WriteBlockWords(root, generated);
