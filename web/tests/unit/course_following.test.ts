// Following a course over the core built as WebAssembly (by `scripts/web build`, before these
// tests): the files fetched, what the session answers done through the host, and what is kept
// in the storage, as a reload finds it.
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Core, CourseUpdate } from "../../src/robotsim_core.js";
import { CourseFollowing, type FollowingHost } from "../../src/course_following.js";
import { CourseStore } from "../../src/course_store.js";
import type { KeyValueStorage } from "../../src/work_store.js";

// Paths by Node's rules: the document's URL is happy-dom's.
const root = join(dirname(fileURLToPath(import.meta.url)), "../../..");
const site = `${root}/build/web/site/`;
const table = JSON.parse(readFileSync(`${root}/tests/web/course_session_cases.json`, "utf8"));
let core: Core;

beforeAll(async () => {
    Object.assign(globalThis, { __dirname: site, require: createRequire(import.meta.url) });
    const { default: CreateCore } = await import(/* @vite-ignore */ `${site}robotsim_core.js`);
    core = await CreateCore({ wasmBinary: readFileSync(`${site}robotsim_core.wasm`) });
});

afterEach(() => vi.unstubAllGlobals());

class MemoryStorage implements KeyValueStorage {
    items = new Map<string, string>();
    getItem(key: string) {
        return this.items.get(key) ?? null;
    }
    setItem(key: string, value: string) {
        this.items.set(key, value);
    }
}

// The course and its files served beside it, at courses/.
function Serve(files: Record<string, string>): string[] {
    const asked: string[] = [];
    vi.stubGlobal("fetch", (address: string) => {
        asked.push(address);
        const name = address.replace(/^courses\//, "");
        return Promise.resolve(
            name in files
                ? { ok: true, text: () => Promise.resolve(files[name]) }
                : { ok: false, statusText: "Not Found" },
        );
    });
    return asked;
}

function Served(): Record<string, string> {
    const files: Record<string, string> = { "first.course": table.course };
    for (let k = 0; k < table.files.length; k += 2) files[table.files[k]] = table.files[k + 1];
    return files;
}

// A text box, the challenge opened, and what the learner was told, as the host sees them.
function Host() {
    const seen = {
        text: "mine\n",
        replaced: [] as string[],
        challenges: [] as string[],
        errors: [] as string[],
        told: [] as string[],
        updates: [] as CourseUpdate[],
    };
    const host: FollowingHost = {
        ProgramText: () => seen.text,
        ReplaceText: (text) => {
            seen.replaced.push(text);
            seen.text = text;
        },
        OpenChallenge: async (file, _text, fetchFile) => {
            seen.challenges.push(file);
            // The lesson's boards come from the files fetched with the course.
            if (file === "corridor.challenge")
                expect(await fetchFile("room.board")).toContain("size 2 2");
        },
        Changed: (update) => void seen.updates.push(update),
        ShowError: (text) => void seen.errors.push(text),
        Tell: (text) => void seen.told.push(text),
    };
    return { seen, host };
}

describe("following a course in the page", () => {
    it("opens a served course at its lesson, keeps each draft, and reopens there after a reload", async () => {
        Serve(Served());
        const storage = new MemoryStorage();
        const { seen, host } = Host();
        const following = new CourseFollowing(core, new CourseStore(storage), host);
        await following.OpenServed("courses/first.course");
        expect(seen.errors).toEqual([]);
        expect(seen.replaced).toEqual(["00Go\n"]);
        expect(seen.challenges).toEqual(["walk.challenge"]);
        expect(
            following
                .Course()!
                .Rows()
                .map((row) => row.text),
        ).toEqual(["1. Walk: not tried", "2. Corridor: locked"]);
        await following.Checked("walk.challenge", "00Go\n", true);
        await following.Checked("other.challenge", "00Go\n", false); // not a lesson's: not counted
        expect(following.Course()!.Rows()[0].text).toBe("1. Walk: passed");
        await following.OpenNext();
        expect(seen.challenges.at(-1)).toBe("corridor.challenge");
        seen.text = "00Clean\n";
        following.Typed();

        // A reload: a new page over the same storage, the text box as the page kept it.
        const again = Host();
        again.seen.text = "00Clean\n";
        const reloaded = new CourseFollowing(core, new CourseStore(storage), again.host);
        await reloaded.Reopen();
        expect(again.seen.challenges).toEqual(["corridor.challenge"]);
        expect(again.seen.replaced).toEqual([]); // the draft is what the box holds
        expect(reloaded.Course()!.Rows()[0].text).toBe("1. Walk: passed");
        await reloaded.OpenLesson(0);
        expect(again.seen.replaced).toEqual(["00Go\n"]);
        await reloaded.Leave();
        expect(again.seen.replaced.at(-1)).toBe("mine\n"); // the text from before the course
        expect(reloaded.Course()).toBeNull();
        expect(again.seen.updates.at(-1)!.left).toBe(true);

        // Once left, a reload opens no course.
        const third = Host();
        await new CourseFollowing(core, new CourseStore(storage), third.host).Reopen();
        expect(third.seen.challenges).toEqual([]);
    });

    it("keeps a prediction judged in the open lesson, with no notice repeating its sentence", async () => {
        Serve(Served());
        const storage = new MemoryStorage();
        const { seen, host } = Host();
        const following = new CourseFollowing(core, new CourseStore(storage), host);
        const said = { col: 1, row: 0, facing: "east" } as const;
        await following.PredictionJudged(said, { ...said, end: "halted" }); // no course: nothing
        expect(seen.updates).toEqual([]);
        await following.OpenServed("courses/first.course");
        await following.PredictionJudged(said, { ...said, end: "halted" });
        await following.PredictionJudged(said, { ...said, facing: "south", end: "crashed" });
        expect(seen.told).toEqual([]);
        expect(seen.errors).toEqual([]);
        expect(seen.updates.at(-1)!.prediction?.right).toBe(false);
        const current = following.Course()!.Current()!;
        expect([current.predictionsRight, current.predictionsWrong]).toEqual([1, 1]);
        const kept = storage.getItem("robotsim.course.First steps")!;
        expect(kept).toMatch(/\npredictions-right 1\n/);
        expect(kept).toMatch(/\npredictions-wrong 1\n/);
    });

    it("says what cannot be opened, sets unreadable progress aside, and tells what import and export did", async () => {
        const files = Served();
        delete files["corridor.challenge"];
        Serve(files);
        const storage = new MemoryStorage();
        const { seen, host } = Host();
        const following = new CourseFollowing(core, new CourseStore(storage), host);
        await following.OpenServed("courses/missing.course");
        expect(seen.errors).toEqual(["Cannot open file missing.course."]);
        await following.OpenServed("courses/first.course");
        expect(seen.errors[1]).toMatch(
            /^first\.course:7:8: the challenge file .corridor\.challenge. cannot be opened/,
        );
        expect(following.Course()).toBeNull();

        Serve(Served());
        storage.setItem("robotsim.course.First steps", "robotsim progress 1\nnonsense\n");
        await following.OpenServed("courses/first.course");
        expect(seen.errors.length).toBe(3);
        expect(seen.errors[2]).toContain("it is kept as First steps.unreadable");
        expect(storage.getItem("robotsim.course.First steps.unreadable")).toBe(
            "robotsim progress 1\nnonsense\n",
        );
        // The fresh progress takes its place: the next opening sets nothing aside again.
        expect(storage.getItem("robotsim.course.First steps")).toMatch(
            /^robotsim progress 1\ncourse First steps\n/,
        );
        await following.OpenServed("courses/first.course");
        expect(seen.errors.length).toBe(3);

        const progress =
            "robotsim progress 1\ncourse First steps\ncourse-hash 0123456789abcdef\n" +
            "lesson walk.challenge\ntries 1\nfailures 0\npassed yes\nprogram 00CanGo(00,-1)\n";
        await following.Import("p.progress", progress);
        expect(seen.told.at(-1)).toBe(
            "Imported the progress from p.progress: 1 of 2 lessons passed.",
        );
        expect(seen.text).toBe("00CanGo(00,-1)\n");
        expect(storage.getItem("robotsim.course.First steps")).toContain("passed yes");
        const saved: string[] = [];
        // The downloads, as the page's links would start them.
        vi.stubGlobal("window", { setTimeout: () => 0 });
        vi.stubGlobal("document", {
            createElement: () => ({
                download: "",
                click(this: { download: string }) {
                    saved.push(this.download);
                },
            }),
        });
        following.Export();
        expect(saved).toEqual(["First-steps.progress"]);
        expect(seen.told.at(-1)).toBe("Exported the progress to First-steps.progress.");
        following.HandIn("  ");
        expect(seen.errors.at(-1)).toBe("the name is empty.");
        following.HandIn("Ada Lovelace");
        expect(seen.told.at(-1)).toBe(
            "Handed in as Ada-Lovelace.hand-in: give this file to your teacher.",
        );
        expect(saved).toEqual(["First-steps.progress", "Ada-Lovelace.hand-in"]);
    });
});
