// Builds the page into one folder of static files (build/web/site): the bundled page, its
// styles and HTML, the core's module and WebAssembly, and the shipped programs.
import { build } from "esbuild";
import { marked } from "marked";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
    cpSync,
    mkdirSync,
    readdirSync,
    readFileSync,
    rmSync,
    statSync,
    writeFileSync,
} from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import "./make_sources.mjs"; // the sources made from the project's files, before bundling

const web = dirname(fileURLToPath(import.meta.url));
const root = join(web, "..");
const core = process.env.ROBOTSIM_CORE_DIR ?? join(root, "build/web/web/binding");
const site = process.env.ROBOTSIM_SITE_DIR ?? join(root, "build/web/site");

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "programs"), { recursive: true });
// The page splits at the block view, which it imports on its first use only: its module and
// Blockly are chunks of their own, and the code both share a chunk that the page loads at once.
const common = {
    bundle: true,
    format: "esm",
    target: "es2022",
    minify: true,
    sourcemap: true,
    external: ["./robotsim_core.js", "./robotsim_grading.js"],
    outdir: site,
    entryNames: "[name]",
    logLevel: "warning",
};
const { metafile } = await build({
    ...common,
    entryPoints: [join(web, "src/main.ts")],
    splitting: true,
    chunkNames: "[name]-[hash]",
    metafile: true,
});
await build({
    ...common,
    entryPoints: [join(web, "src/check_worker.ts"), join(web, "src/grade_worker.ts")],
});
for (const file of ["index.html", "style.css", "manifest.webmanifest"])
    cpSync(join(web, "static", file), join(site, file));
for (const size of [128, 256])
    cpSync(
        join(root, "data/icons", `org.robotsim.robotsim-${size}.png`),
        join(site, `icon-${size}.png`),
    );
cpSync(join(root, "data/icons/org.robotsim.robotsim.svg"), join(site, "icon.svg"));
for (const file of [
    "robotsim_core.js",
    "robotsim_core.wasm",
    "robotsim_grading.js",
    "robotsim_grading.wasm",
])
    cpSync(join(core, file), join(site, file));
for (const n of [1, 2, 3])
    cpSync(join(root, "programs", `prog${n}.txt`), join(site, "programs", `prog${n}.txt`));
// The shipped challenges with the board files they name, and the course that takes them in.
mkdirSync(join(site, "challenges/boards"), { recursive: true });
for (const name of readdirSync(join(root, "challenges"))
    .filter((n) => /\.(challenge|course)$/.test(n))
    .sort())
    cpSync(join(root, "challenges", name), join(site, "challenges", name));
for (const name of readdirSync(join(root, "challenges/boards")).sort())
    cpSync(join(root, "challenges/boards", name), join(site, "challenges/boards", name));
// The instruction reference is the learner's guide's own section, between its markers, as HTML
// made here, so that the page ships no Markdown code and cannot drift from the guide.
// Each language's is translations/reference_LANG.md, with the same markers.
const Section = (file, text, marker) => {
    const start = text.indexOf(`<!-- ${marker} -->`);
    const end = text.indexOf(`<!-- /${marker} -->`);
    if (start < 0 || end < start) throw new Error(`${file} lacks the ${marker} markers`);
    return text.slice(start + `<!-- ${marker} -->`.length, end);
};
// The page's keys, the same table as the guide's, after the reference.
const Reference = (file, Tr) => {
    const text = readFileSync(file, "utf8");
    return (
        marked.parse(Section(file, text, "instruction reference")) +
        `<h3>${Tr("The page's keys")}</h3>\n` +
        marked.parse(Section(file, text, "page keys"))
    );
};
writeFileSync(
    join(site, "reference.html"),
    Reference(join(root, "docs/learners.md"), (english) => english),
);
// The page's texts in each language, from the same translation files as the window's.
const translations = join(root, "translations");
const catalogues = readdirSync(translations)
    .filter((n) => /^robotsim_\w+\.ts$/.test(n))
    .sort();
execFileSync("python3", [
    join(root, "scripts/catalogue"),
    "json",
    join(site, "i18n"),
    ...catalogues.map((name) => join(translations, name)),
]);
for (const name of readdirSync(translations)
    .filter((n) => /^reference_\w+\.md$/.test(n))
    .sort()) {
    const code = name.slice("reference_".length, -".md".length);
    const texts = JSON.parse(readFileSync(join(site, "i18n", `${code}.json`), "utf8")).texts;
    writeFileSync(
        join(site, `reference.${code}.html`),
        Reference(join(translations, name), (english) => texts[english] ?? english),
    );
}

// The files the page fetches only on their first use: every chunk that main.js does not import
// itself, nor through the chunks it imports. Of them, the block view's own (its module and what
// it imports at once) are kept all together once the view has opened; those it imports later
// (Blockly's texts in a language) each once it has been fetched.
const outputs = metafile.outputs;
const Named = (output) => output.slice(output.lastIndexOf("/") + 1);
const Imported = (from, into = new Set()) => {
    if (into.has(from)) return into;
    into.add(from);
    for (const imported of outputs[from].imports)
        if (imported.kind === "import-statement" && !imported.external)
            Imported(imported.path, into);
    return into;
};
const atOnce = Imported(Object.keys(outputs).find((output) => Named(output) === "main.js"));
const viewModule = Object.keys(outputs).find((output) =>
    /blocks\/block_view\.ts$/.test(outputs[output].entryPoint ?? ""),
);
if (!viewModule) throw new Error("the build has no chunk of the block view");
// Blockly's pictures and cursors, beside the page for offline use (the view plays no sounds).
mkdirSync(join(site, "blockly-media"));
const media = readdirSync(join(web, "node_modules/blockly/media"))
    .filter((name) => !name.endsWith(".mp3"))
    .sort();
for (const name of media)
    cpSync(join(web, "node_modules/blockly/media", name), join(site, "blockly-media", name));
const blockView = [
    ...[...Imported(viewModule)]
        .filter((output) => !atOnce.has(output))
        .map(Named)
        .sort(),
    ...media.map((name) => `blockly-media/${name}`),
];
const onFirstUse = [
    ...Object.keys(outputs)
        .filter((output) => output.endsWith(".js") && !atOnce.has(output))
        .map(Named)
        .sort(),
    ...media.map((name) => `blockly-media/${name}`),
];

// The service worker keeps every file but the source maps, under a hash of them all, so that a
// new build replaces every file it may keep, at once or later. The other languages' files and
// the teacher's grading it keeps once the page has asked for them; the block view's, once the
// page has opened it.
const kept = [];
const walk = (folder) => {
    for (const name of readdirSync(folder).sort()) {
        const path = join(folder, name);
        if (statSync(path).isDirectory()) walk(path);
        else if (!name.endsWith(".map")) kept.push(path.slice(site.length + 1));
    }
};
walk(site);
const files = kept.filter(
    (file) =>
        !/^reference\.\w+\.html$/.test(file) &&
        !file.startsWith("i18n/") &&
        !/^(robotsim_grading\.(js|wasm)|grade_worker\.js)$/.test(file) &&
        !onFirstUse.includes(file),
);
const hash = createHash("sha256");
for (const file of kept) hash.update(file).update(readFileSync(join(site, file)));
const worker = readFileSync(join(web, "static/sw.template.js"), "utf8")
    .replace("@HASH@", hash.digest("hex").slice(0, 16))
    .replace("@FILES@", JSON.stringify(["./", ...files]))
    .replace("@ON_FIRST_USE@", JSON.stringify(onFirstUse))
    .replace("@BLOCK_VIEW@", JSON.stringify(blockView));
writeFileSync(join(site, "sw.js"), worker);
console.log(site);
