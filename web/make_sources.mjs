// Writes the page's sources that are made from the project's own files, into generated/: the
// page's copy of the one table of actions (data/actions.json, which the window's menu is made
// from too).
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const web = dirname(fileURLToPath(import.meta.url));
const root = join(web, "..");
const generated = join(web, "generated");
mkdirSync(generated, { recursive: true });
execFileSync("python3", [
    join(root, "scripts/actions"),
    "typescript",
    join(generated, "action_table.ts"),
]);
