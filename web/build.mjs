// Builds the page into one folder of static files (build/web/site): the bundled page, its
// styles and HTML, the core's module and WebAssembly, and the shipped programs.
import { build } from "esbuild";
import { cpSync, mkdirSync, rmSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const web = dirname(fileURLToPath(import.meta.url));
const root = join(web, "..");
const core = process.env.ROBOTSIM_CORE_DIR ?? join(root, "build/web/web/binding");
const site = process.env.ROBOTSIM_SITE_DIR ?? join(root, "build/web/site");

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "programs"), { recursive: true });
await build({
    entryPoints: [join(web, "src/main.ts")],
    bundle: true,
    format: "esm",
    target: "es2022",
    minify: true,
    sourcemap: true,
    external: ["./robotsim_core.js"],
    outfile: join(site, "app.js"),
    logLevel: "warning",
});
for (const file of ["index.html", "style.css"])
    cpSync(join(web, "static", file), join(site, file));
for (const file of ["robotsim_core.js", "robotsim_core.wasm"])
    cpSync(join(core, file), join(site, file));
for (const n of [1, 2, 3])
    cpSync(join(root, "programs", `prog${n}.txt`), join(site, "programs", `prog${n}.txt`));
console.log(site);
