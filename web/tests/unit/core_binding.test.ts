// The binding layer as the page calls it: the core built as WebAssembly (by `scripts/web
// build`, before these tests), loaded in Node as the browser loads it.
import { beforeAll, describe, expect, it } from "vitest";
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import type { Core } from "../../src/robotsim_core.js";
import { MakeDeclarations } from "../../declarations.mjs";

const site = fileURLToPath(new URL("../../../build/web/site/", import.meta.url));
let core: Core;

beforeAll(async () => {
    // This emscripten's module, loaded in Node, looks for CommonJS's names and reads its
    // WebAssembly by a path; it is given both, and the bytes.
    Object.assign(globalThis, { __dirname: site, require: createRequire(import.meta.url) });
    const { default: CreateCore } = await import(/* @vite-ignore */ `${site}robotsim_core.js`);
    core = await CreateCore({ wasmBinary: readFileSync(`${site}robotsim_core.wasm`) });
});

describe("the core's binding", () => {
    it("has the classes, methods and functions its declarations give, each taking as many", async () => {
        const [declared] = await MakeDeclarations();
        const live = core as unknown as Record<string, { prototype: object; length: number }>;
        const arity = (of: { params: unknown[] }) => of.params.length;
        for (const { name, methods } of declared.model.classes) {
            const prototype = live[name].prototype as Record<string, { length: number }>;
            const own = Object.getOwnPropertyNames(prototype).filter((m) => m !== "constructor");
            expect(own.sort(), name).toEqual(methods.map((m) => m.name).sort());
            for (const method of methods)
                expect(prototype[method.name].length, `${name}.${method.name}`).toBe(arity(method));
        }
        // What the binding registers is PascalCase; of the module's own functions only embind's
        // errors are.
        const registered = Object.keys(core).filter(
            (key) => typeof live[key] === "function" && /^[A-Z]/.test(key) && !/Error$/.test(key),
        );
        expect(registered.sort()).toEqual(
            [...declared.model.classes, ...declared.model.functions].map((f) => f.name).sort(),
        );
        for (const f of declared.model.functions)
            expect(live[f.name].length, f.name).toBe(arity(f));
    });

    it("gives the picture as RGBA bytes: the frame black, the robot red, all opaque", () => {
        const run = new core.WebRun(1765000000);
        const bytes = run.PictureBytes();
        expect(bytes.length).toBe(run.PictureWidth() * run.PictureHeight() * 4);
        expect([...bytes.slice(0, 4)]).toEqual([0, 0, 0, 255]);
        const pixels = Array.from({ length: bytes.length / 4 }, (_, k) =>
            bytes.slice(4 * k, 4 * k + 4).join(),
        );
        // The robot is a red body with a small blue mark: swapped channels would turn them over.
        const count = (pixel: string) => pixels.filter((p) => p === pixel).length;
        expect(count("255,0,0,255")).toBeGreaterThan(10 * count("0,0,255,255"));
        expect(pixels.every((pixel) => pixel.endsWith(",255"))).toBe(true);
        run.delete();
    });

    it("gives the run details as rows, and the replay a frame a step", () => {
        const run = new core.WebRun(1765000000);
        for (let k = 0; k < 3; ++k) expect(run.Step("00Left\n01Left\n02Rnd(00,00)")).toBe("");
        const details = run.Details();
        expect(details.rows[0]).toEqual(["State", "paused"]);
        expect(details.rows[1]).toEqual(["Steps", "3"]);
        expect(details.furthest).toBe(3);
        const frames: [number, number][] = [];
        expect(
            run.Replay((pixels, width, height) => frames.push([pixels.length, width * height * 4])),
        ).toBe("");
        expect(frames.length).toBe(4);
        expect(frames.every(([length, size]) => length === size)).toBe(true);
        run.delete();
    });

    it("says errors as the error box does, and the checker's findings as objects", () => {
        const run = new core.WebRun(1);
        expect(run.Start("00Can(5G,00)")).toBe("");
        expect(run.Tick()).toBe("'5G' is not a valid integer value.");
        expect(run.OpenBoardText("b.board", "robotsim board 1\nsize 1\n")).toMatch(
            /^b\.board:2:1: /,
        );
        const [finding] = core.CheckText("00Go\n01Trun\n");
        expect(finding).toMatchObject({ line: 2, column: 3, length: 4 });
        expect(finding?.message).toContain("Turn");
        run.delete();
    });

    it("gives a program's text as blocks that join back to the same text", () => {
        const root = fileURLToPath(new URL("../../../", import.meta.url));
        const files = [
            ...readdirSync(`${root}programs`).map((f) => `${root}programs/${f}`),
            ...readdirSync(`${root}challenges/examples`).map(
                (f) => `${root}challenges/examples/${f}`,
            ),
        ];
        const odd = [
            "",
            "\n",
            "\r\n\r",
            "\uFEFF00Go\r\n01Turn",
            "00Go\u0000\n05 Can(1,2",
            "10go\n\n11Gö  ",
        ];
        for (const text of [...files.map((f) => readFileSync(f, "utf8")), ...odd]) {
            const { byteOrderMark, blocks } = core.BlocksOfText(text);
            expect(byteOrderMark + blocks.map((b) => b.line + b.lineEnd).join("")).toBe(text);
        }
        const [can, raw] = core.BlocksOfText("00Can(01,-1)\r\n01go\n").blocks;
        expect(can).toEqual({
            line: "00Can(01,-1)",
            lineEnd: "\r\n",
            slot: 0,
            instruction: "Can",
            first: 1,
            second: -1,
            reason: "",
        });
        expect(raw).toMatchObject({ slot: 1, instruction: null });
        expect(raw?.reason).toContain("'go' is no instruction");
    });

    it("inserts and deletes blocks through the core, moving every later slot and jump", () => {
        const text = "00Can(01,02)\n01Go\n02Go\n";
        const inserted = core.InsertProgramBlock(text, 1, "Turn", 0, 0);
        expect(inserted).toEqual({
            text: "00Can(02,03)\n01Turn\n02Go\n03Go\n",
            refusal: null,
            jumpsToDeleted: [],
        });
        expect(core.DeleteProgramBlock(inserted.text, 1)).toEqual({
            text,
            refusal: null,
            jumpsToDeleted: [],
        });
        // A jump to the deleted slot stays as written, and its block is named.
        expect(core.DeleteProgramBlock("00Go\n01Go\n02Can(01,00)\n03Rnd(02,01)\n", 1)).toEqual({
            text: "00Go\n01Can(01,00)\n02Rnd(01,01)\n",
            refusal: null,
            jumpsToDeleted: [1, 2],
        });
        expect(core.InsertProgramBlock("00Go\n99Go\n", 1, "Go", 0, 0)).toMatchObject({
            text: "00Go\n99Go\n",
            refusal: expect.stringContaining("slot 99"),
        });
        expect(core.InsertProgramBlock(text, 0, "Trun", 0, 0).refusal).toContain("'Trun'");
        expect(core.DeleteProgramBlock(text, 7).refusal).toBe("there is no line 8");
        expect(core.DeleteProgramBlock(text, -1)).toEqual({
            text,
            refusal: "there is no line 0",
            jumpsToDeleted: [],
        });
    });

    it("rewrites one block in place, as an instruction or as the line typed", () => {
        const text = "00Can(01,02)\r\n01Go\r\nab\n";
        expect(core.ReplaceProgramBlock(text, 1, "CanGo", 0, -1)).toEqual({
            text: "00Can(01,02)\r\n01CanGo(00,-1)\r\nab\n",
            refusal: null,
            jumpsToDeleted: [],
        });
        expect(core.ReplaceProgramLine(text, 2, "02 Go")).toEqual({
            text: "00Can(01,02)\r\n01Go\r\n02 Go\n",
            refusal: null,
            jumpsToDeleted: [],
        });
        expect(core.ReplaceProgramBlock(text, 0, "Trun", 0, 0).refusal).toContain("'Trun'");
        expect(core.ReplaceProgramBlock(text, -1, "Go", 0, 0).refusal).toBe("there is no line 0");
        expect(core.ReplaceProgramLine(text, 3, "")).toEqual({
            text,
            refusal: "there is no line 4",
            jumpsToDeleted: [],
        });
    });

    it("checks a challenge whose boards the page fetched, and lists the failing ones", () => {
        const challenge =
            "robotsim challenge 1\ntitle Walk\ntitle[de] Geh\ngoal halts\nstep-limit 50\nboard a.board\n";
        expect(core.BoardFilesNamed(challenge)).toEqual(["a.board"]);
        const check = new core.WebCheck();
        const board =
            "robotsim board 1\nsize 2 2\nrobot 0 0 east\n+---+---+\n|       |\n+   +   +\n|       |\n+---+---+\n";
        expect(check.Open("walk.challenge", challenge, ["a.board", board])).toBe("");
        expect(check.Challenge("en-US")).toMatchObject({ title: "Walk", boards: 1 });
        expect(check.Challenge("de-DE").title).toBe("Geh");
        const done: number[] = [];
        expect(check.Check("00Left\n01Rnd(00,00)", (n) => done.push(n))).toBe("");
        expect(done.at(-1)).toBe(1);
        const result = check.Result();
        expect(result.passed).toBe(false);
        expect(result.failures).toHaveLength(1);
        expect(check.FailingBoard(0)).toContain("size 2 2");
        check.delete();
    });

    it("judges a prediction against the run's outcome once the run has stopped, and refuses values that are none", () => {
        const run = new core.WebRun(1);
        const row =
            "robotsim board 1\nsize 3 2\nrobot 0 0 east\n+---+---+---+\n|           |\n" +
            "+   +   +   +\n|           |\n+---+---+---+\n";
        expect(run.OpenBoardText("row.board", row)).toBe("");
        expect(run.Outcome()).toBeNull();
        expect(run.Start("00Go\n")).toBe("");
        while (run.TimerEnabled()) run.Tick();
        const did = run.Outcome();
        expect(did).toEqual({ end: "halted", col: 1, row: 0, facing: "east" });
        const judged = core.JudgePrediction({ col: 1, row: 0, facing: "east" }, did!);
        expect(judged).toMatchObject({
            right: true,
            said: { col: 1, row: 0, facing: "east" },
            did,
        });
        expect(judged?.text).toContain("it stopped in column 1, row 0, facing east");
        expect(core.JudgePrediction({ col: 2, row: 0, facing: "east" }, did!)?.right).toBe(false);
        for (const bad of [
            { col: 1, row: 0, facing: "up" },
            { col: 0.5, row: 0, facing: "east" },
            null,
        ])
            expect(core.JudgePrediction(bad as never, did!)).toBeNull();
        expect(
            core.JudgePrediction({ col: 1, row: 0, facing: "east" }, {
                ...did!,
                end: "stopped",
            } as never),
        ).toBeNull();
        run.delete();
    });

    it("shows a text in the language's direction: as it is left to right, isolated right to left", () => {
        const text = "\u0627\u0643\u062a\u0628 01CanGo(00,02)\nGo /tmp/x";
        expect(core.InLanguageDirection(text)).toBe(text);
        core.UseLanguage("ar");
        try {
            expect(core.InLanguageDirection(text)).toBe(
                "\u200f\u0627\u0643\u062a\u0628 \u206601CanGo(00,02)\u2069\n\u200f\u2066Go /tmp/x\u2069",
            );
        } finally {
            core.UseLanguage("en");
        }
    });
});
