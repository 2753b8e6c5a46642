// The page's TypeScript declarations of the core's two modules, made from their embind
// registrations (web/binding): each registered class and function with the types of the C++
// function it names, a JavaScript value (emscripten::val) by its alias in js_types.h.
// Usage: node declarations.mjs [--check]   (--check: only say whether the files are current)
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as prettier from "prettier";

const here = dirname(fileURLToPath(import.meta.url));

export const kModules = [
    {
        binding: "binding/bindings.cpp",
        output: "src/robotsim_core.d.ts",
        module: "Core",
        factory: "CreateCore",
        about: "The core as its embind layer gives it to the page.",
    },
    {
        binding: "binding/grading_bindings.cpp",
        output: "src/robotsim_grading.d.ts",
        module: "Grading",
        factory: "CreateGrading",
        about: "The page's grading module, which only the grading worker loads.",
    },
];

const kPlainTypes = new Map([
    ["void", "void"],
    ["bool", "boolean"],
    ["std::string", "string"],
    ...["int", "unsigned", "float", "double", "std::int32_t", "std::uint32_t", "std::size_t"].map(
        (type) => [type, "number"],
    ),
]);

export class BindingError extends Error {}

// A type that goes on to the next comment line: a bracket left open, or a line that ends
// before what it joins.
function Unfinished(type) {
    const open = [...type].filter((c) => "{([<".includes(c)).length;
    const closed =
        [...type].filter((c) => "})]>".includes(c)).length - (type.match(/=>/g) ?? []).length;
    return open > closed || /(=>|,|:|\|)$/.test(type.trim());
}

// The TypeScript types of js_types.h's aliases, and the interfaces it declares.
export function ReadJsTypes(text) {
    const aliases = new Map();
    const interfaces = new Map();
    let comment = [];
    for (const line of text.split("\n")) {
        const said = /^\s*\/\/ ?(.*)$/.exec(line);
        if (said) {
            if (/^TypeScript( interface)?:/.test(said[1])) comment.push(said[1]);
            else if (comment.length > 0 && Unfinished(comment.at(-1)))
                comment[comment.length - 1] += ` ${said[1]}`;
            continue;
        }
        for (const entry of comment) {
            const shape = /^TypeScript interface: (\w+) (\{.*\})$/.exec(entry);
            if (shape) interfaces.set(shape[1], shape[2]);
        }
        const alias = /^\s*using (\w+) = emscripten::val;/.exec(line);
        const type = comment.map((entry) => /^TypeScript: (.*)$/.exec(entry)).find(Boolean);
        if (alias) {
            if (!type) throw new BindingError(`js_types.h: ${alias[1]} has no TypeScript type`);
            aliases.set(alias[1], type[1].trim());
        }
        comment = [];
    }
    return { aliases, interfaces };
}

// The text from an opening bracket to its match.
function Balanced(text, start, open, close) {
    let depth = 0;
    for (let i = start; i < text.length; ++i) {
        if (text[i] === open) ++depth;
        else if (text[i] === close && --depth === 0) return text.slice(start + 1, i);
    }
    throw new BindingError(`unbalanced ${open} in ${text.slice(start, start + 40)}`);
}

function SplitTopLevel(text) {
    const parts = [];
    let depth = 0;
    let part = "";
    for (const c of text) {
        if ("<([".includes(c)) ++depth;
        if (">)]".includes(c)) --depth;
        if (c === "," && depth === 0) {
            parts.push(part);
            part = "";
        } else part += c;
    }
    if (part.trim() !== "") parts.push(part);
    return parts.map((p) => p.trim());
}

function BareType(type) {
    return type
        .replace(/\bconst\b/g, "")
        .replace(/[&*]/g, "")
        .replace(/\s+/g, " ")
        .trim()
        .replace(/^robotsim::/, "");
}

// A C++ declaration found at name's opening bracket: its return type, its parameters and the
// comment just above it.
function DeclarationAt(text, at, name) {
    const lineStart = text.lastIndexOf("\n", at) + 1;
    const returned = text
        .slice(lineStart, at)
        .replace(/\b(explicit|static|virtual|inline)\b/g, "")
        .trim();
    const params = SplitTopLevel(Balanced(text, at + name.length, "(", ")")).map((param) => {
        const declared = /^(.*?)\s*([\w]+)(\s*=.*)?$/s.exec(param);
        return { type: declared[1], name: declared[2] };
    });
    const above = text.slice(0, lineStart).split("\n");
    above.pop();
    const comment = [];
    while (above.length > 0 && /^\s*\/\/ /.test(above.at(-1)))
        comment.unshift(above.pop().replace(/^\s*\/\/ /, ""));
    return { returned, params, comment: comment.join(" ") };
}

// Where the binding's folder declares a class member or a function.
function FindDeclaration(sources, target) {
    const [owner, member] = target.includes("::") ? target.split("::") : [null, target];
    for (const [, text] of sources) {
        if (owner) {
            const head = new RegExp(`\\bclass ${owner}\\b[^;{]*\\{`).exec(text);
            if (!head) continue;
            const bodyStart = head.index + head[0].length - 1;
            const body = `\n${Balanced(text, bodyStart, "{", "}")}`;
            const found = new RegExp(`^[ \\t]*[\\w:<>,&* \\t]*\\b${member}\\(`, "m").exec(body);
            if (found) {
                const at = found.index + found[0].length - member.length - 1;
                return DeclarationAt(body, at, member);
            }
        } else {
            const found = new RegExp(`^[ \\t]*[\\w:<>]+[&*]? ${member}\\(`, "m").exec(text);
            if (found) {
                const at = found.index + found[0].length - member.length - 1;
                return DeclarationAt(text, at, member);
            }
        }
    }
    throw new BindingError(`no declaration of ${target} in web/binding`);
}

function TypeScriptType(type, where, jsTypes, classes) {
    const bare = BareType(type);
    if (kPlainTypes.has(bare)) return kPlainTypes.get(bare);
    if (jsTypes.aliases.has(bare)) return jsTypes.aliases.get(bare);
    if (classes.has(bare)) return bare;
    if (bare === "emscripten::val")
        throw new BindingError(`${where}: name its emscripten::val by an alias of js_types.h`);
    throw new BindingError(`${where}: no TypeScript type for ${type}`);
}

/** @typedef {{ name: string, type: string }} Param */
/** @typedef {{ name: string, doc: string, returns: string, params: Param[] }} Entry */
/** @typedef {{ name: string, cppName: string, made: Param[], methods: Entry[] }} BoundClass */

// The classes and functions a binding registers, each with its parameters and result in
// TypeScript.
/** @returns {{ classes: BoundClass[], functions: Entry[] }} */
export function ReadBinding(text, sources, jsTypes) {
    const block = text.slice(text.indexOf("EMSCRIPTEN_BINDINGS"));
    const classes = new Map();
    const functions = [];
    const registration =
        /emscripten::class_<(\w+)>\("(\w+)"\)|\.constructor<([^>]*)>\(\)|\.function\("(\w+)",\s*&([\w:]+)\)|emscripten::function\("(\w+)",\s*&([\w:]+)\)/g;
    for (const match of block.matchAll(registration)) if (match[1]) classes.set(match[2], null);
    let current = null;
    for (const match of block.matchAll(registration)) {
        if (match[1]) {
            current = { name: match[2], cppName: match[1], made: [], methods: [] };
            classes.set(current.name, current);
        } else if (match[3] !== undefined) {
            const types = SplitTopLevel(match[3]);
            const made =
                types.length > 0
                    ? FindDeclaration(sources, `${current.cppName}::${current.cppName}`)
                    : { params: [] };
            current.made = types.map((type, k) => ({
                name: made.params[k]?.name ?? `arg${k}`,
                type: TypeScriptType(type, `${current.name}'s constructor`, jsTypes, classes),
            }));
        } else {
            const name = match[4] ?? match[6];
            const target = match[5] ?? match[7];
            const where = current && match[4] ? `${current.name}.${name}` : name;
            const declared = FindDeclaration(sources, target);
            let params = declared.params;
            // A function registered as a method takes the object first.
            if (match[4] && !target.includes("::")) params = params.slice(1);
            const entry = {
                name,
                doc: declared.comment,
                returns: TypeScriptType(declared.returned, where, jsTypes, classes),
                params: params.map((param) => ({
                    name: param.name,
                    type: TypeScriptType(param.type, `${where}(${param.name})`, jsTypes, classes),
                })),
            };
            if (match[4]) current.methods.push(entry);
            else functions.push(entry);
        }
    }
    return { classes: [...classes.values()], functions };
}

// A C++ comment as a doc comment, its lines within the page's width at a member's indent.
function DocComment(text) {
    if (!text) return "";
    const lines = [];
    for (const word of text.replace(/\*\//g, "* /").split(" ")) {
        if (lines.length > 0 && lines.at(-1).length + word.length < 92)
            lines[lines.length - 1] += ` ${word}`;
        else lines.push(word);
    }
    return lines.length === 1 && lines[0].length < 88
        ? `/** ${lines[0]} */\n`
        : `/**\n${lines.map((line) => ` * ${line}`).join("\n")}\n */\n`;
}

function Signature({ name, params, returns, doc }) {
    const list = params.map((p) => `${p.name}: ${p.type}`).join(", ");
    return `${DocComment(doc)}${name}(${list}): ${returns};`;
}

export function DeclarationText(model, jsTypes, { module, factory, about, binding }) {
    const members = [
        ...model.classes.flatMap((c) => [...c.methods, ...c.made]),
        ...model.functions,
    ];
    const mentioned = JSON.stringify(members);
    const interfaces = [...jsTypes.interfaces].filter(([name]) =>
        new RegExp(`\\b${name}\\b`).test(mentioned),
    );
    const parts = [
        `// ${about}\n// Made by web/declarations.mjs from web/${binding}:\n` +
            "// `cd web && npm run declarations` makes it again.",
        ...interfaces.map(([name, shape]) => `export interface ${name} ${shape}`),
        ...model.classes.map(
            (c) =>
                `export interface ${c.name} {\n${[...c.methods.map(Signature), "delete(): void;"].join("\n")}\n}`,
        ),
        `export interface ${module} {\n${[
            ...model.classes.map(
                (c) =>
                    `${c.name}: new (${c.made.map((p) => `${p.name}: ${p.type}`).join(", ")}) => ${c.name};`,
            ),
            ...model.functions.map(Signature),
        ].join("\n")}\n}`,
        `export default function ${factory}(options?: object): Promise<${module}>;`,
    ];
    return parts.join("\n\n") + "\n";
}

// Each module's declarations as they are made now: { module, model, output, text }.
export async function MakeDeclarations(webDir = here) {
    const bindingDir = join(webDir, "binding");
    // A function is looked for in the module's own file first, then in the headers, which say
    // what it does, then in the rest.
    const files = readdirSync(bindingDir).filter((name) => /\.(h|cpp)$/.test(name));
    const read = (name) => [name, readFileSync(join(bindingDir, name), "utf8")];
    const jsTypes = ReadJsTypes(readFileSync(join(bindingDir, "js_types.h"), "utf8"));
    const options = {
        ...(await prettier.resolveConfig(join(webDir, "src", "x.ts"))),
        parser: "typescript",
    };
    const made = [];
    for (const module of kModules) {
        const own = module.binding.replace("binding/", "");
        const sources = [
            own,
            ...files.filter((name) => name.endsWith(".h")),
            ...files.filter((name) => name.endsWith(".cpp") && name !== own),
        ].map(read);
        const model = ReadBinding(sources[0][1], sources, jsTypes);
        const text = await prettier.format(DeclarationText(model, jsTypes, module), options);
        made.push({ module, model, output: join(webDir, module.output), text });
    }
    return made;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const check = process.argv.includes("--check");
    let behind = 0;
    try {
        for (const { module, output, text } of await MakeDeclarations()) {
            let old = "";
            try {
                old = readFileSync(output, "utf8");
            } catch {
                // none yet
            }
            if (old === text) continue;
            if (check) {
                console.error(
                    `web/${module.output} is not what web/${module.binding} registers: run 'cd web && npm run declarations'`,
                );
                ++behind;
            } else writeFileSync(output, text);
        }
    } catch (error) {
        if (!(error instanceof BindingError)) throw error;
        console.error(`web/declarations.mjs: ${error.message}`);
        process.exit(1);
    }
    process.exit(behind > 0 ? 1 : 0);
}
