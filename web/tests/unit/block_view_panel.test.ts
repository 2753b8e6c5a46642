// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from "vitest";
import { BlockViewPanel } from "../../src/block_view_panel.js";
import type { BlockViewHost } from "../../src/blocks/block_view.js";
import { TextBox } from "../../src/text_box.js";
import { LoadPage, MakeRun } from "./page_dom.js";

// A block view that writes down what the page gives it, and keeps the host it was given.
function FakeModule() {
    const calls: string[] = [];
    let host: BlockViewHost | null = null;
    const Said =
        (name: string) =>
        (...args: unknown[]) =>
            calls.push(
                `${name}(${args
                    .map((arg) =>
                        arg instanceof Set || arg instanceof Map
                            ? JSON.stringify([...arg])
                            : JSON.stringify(arg),
                    )
                    .join(",")})`,
            );
    const module = {
        MountBlockView: (given: BlockViewHost) => {
            host = given;
            return {
                ShowText: Said("ShowText"),
                SetLanguage: Said("SetLanguage"),
                ShowRunningLine: Said("ShowRunningLine"),
                ShowBreakpoints: Said("ShowBreakpoints"),
                ShowMarks: Said("ShowMarks"),
                SetReadOnly: Said("SetReadOnly"),
                Focus: Said("Focus"),
                Resize: () => {},
                Dispose: Said("Dispose"),
            };
        },
    };
    return { module, calls, Host: () => host! };
}

function MemoryStore(kept: Record<string, string> = {}) {
    return {
        kept,
        getItem: (key: string) => kept[key] ?? null,
        setItem: (key: string, value: string) => void (kept[key] = value),
    };
}

function Panel(store = MemoryStore(), load?: () => Promise<unknown>) {
    const fake = FakeModule();
    const answers: Record<string, unknown> = { RunningLine: -1, FailingLine: -1, State: "idle" };
    const { run } = MakeRun(answers);
    const core = {
        InstructionNames: () => ["Go", "Turn"],
        CheckText: (text: string) =>
            text.includes("go")
                ? [{ line: 2, column: 3, length: 2, kind: "unknown-name", message: "'go'?" }]
                : [],
    };
    const errors: string[] = [];
    let loads = 0;
    let panel: BlockViewPanel | null = null;
    const text = new TextBox(core as never, run, () => panel?.Show());
    text.Load("00Go\n01Turn\n");
    panel = new BlockViewPanel({
        core: core as never,
        run,
        text,
        Language: () => "de",
        store,
        Load: () => {
            ++loads;
            return (load ?? (() => Promise.resolve(fake.module)))() as never;
        },
        ShowError: (error) => void errors.push(error),
    });
    return { panel, text, answers, fake, errors, store, Loads: () => loads };
}

const Caption = () => document.getElementById("btnBlocks")!.firstChild!.textContent;

describe("the block view beside the text box", () => {
    beforeEach(() => LoadPage());

    it("opens as the learner left it, loads once, and is remembered either way", async () => {
        const { panel, fake, store, Loads } = Panel(MemoryStore({ "robotsim.view": "blocks" }));
        expect(Caption()).toBe("Blocks");
        await panel.Restore();
        expect(Loads()).toBe(1);
        expect(fake.Host().element).toBe(document.getElementById("blockWorkspace"));
        expect(fake.Host().language).toBe("de");
        expect(fake.calls.slice(0, 2)).toEqual([
            "SetReadOnly(false)",
            'ShowText("00Go\\n01Turn\\n")',
        ]);
        expect(Caption()).toBe("Text");
        expect(document.getElementById("blockView")!.hidden).toBe(false);
        expect(document.body.dataset.view).toBe("blocks");
        await panel.Toggle();
        expect([Caption(), store.kept["robotsim.view"]]).toEqual(["Blocks", "text"]);
        expect(document.getElementById("blockView")!.hidden).toBe(true);
        await panel.Toggle();
        expect([Loads(), store.kept["robotsim.view"]]).toEqual([1, "blocks"]);
        // Nothing was kept: the page opens on the text box.
        const fresh = Panel(MemoryStore());
        await fresh.panel.Restore();
        expect(fresh.Loads()).toBe(0);
    });

    it("gives the view's edits, undo and breakpoints to the text box, and shows them back once", async () => {
        vi.useFakeTimers();
        const { panel, text, fake } = Panel();
        await panel.Toggle();
        fake.calls.length = 0;
        fake.Host().OnToggleBreakpoint(1);
        expect(fake.calls).toEqual(["ShowBreakpoints([1])"]);
        fake.Host().OnToggleBreakpoint(7); // past the last line: no breakpoint
        // A block inserted above: the text box has the view's text, and the breakpoint moved
        // with its block; the view is not given back the text it made.
        fake.Host().ReplaceText("00Left\n01Go\n02Turn\n");
        expect(text.Text()).toBe("00Left\n01Go\n02Turn\n");
        expect([...text.Breakpoints()]).toEqual([2]);
        expect(fake.calls).toEqual(["ShowBreakpoints([1])", "ShowBreakpoints([2])"]);
        // The checker's words, once typing pauses, as marks of their blocks.
        fake.Host().ReplaceText("00Left\n01Go\n02go\n");
        vi.advanceTimersByTime(400);
        expect(fake.calls.at(-1)).toBe("ShowMarks([[1,\"'go'?\"]])");
        vi.useRealTimers();
    });

    it("shows the run's line and holds the blocks while the run goes on", async () => {
        const { panel, answers, fake } = Panel();
        await panel.Toggle();
        fake.calls.length = 0;
        for (const [line, state] of [
            [0, "running"],
            [0, "running"], // a frame that changed nothing gives nothing
            [1, "paused"],
            [-1, "idle"],
        ] as const) {
            answers.RunningLine = line;
            answers.State = state;
            panel.Show();
        }
        expect(fake.calls).toEqual([
            "SetReadOnly(true)",
            "ShowRunningLine(0)",
            "ShowRunningLine(1)",
            "SetReadOnly(false)",
            "ShowRunningLine(null)",
        ]);
        // The Go that crashed is marked as the box said.
        answers.FailingLine = 0;
        panel.Show();
        expect(fake.calls.at(-1)).toBe('ShowMarks([[0,"Game Over!"]])');
        panel.UseLanguage("ar");
        expect(fake.calls.at(-1)).toBe('SetLanguage("ar")');
    });

    it("tells when the view cannot be loaded, goes on with the text, and tries again", async () => {
        let fails = true;
        const fake = FakeModule();
        const { panel, errors, store, Loads } = Panel(MemoryStore(), () =>
            fails ? Promise.reject(new TypeError("Failed to fetch")) : Promise.resolve(fake.module),
        );
        await panel.Toggle();
        expect(errors).toEqual([
            "The blocks could not be loaded. They need the network the first time.",
        ]);
        expect([panel.IsShown(), Caption(), store.kept["robotsim.view"]]).toEqual([
            false,
            "Blocks",
            "text",
        ]);
        expect(document.getElementById("blockView")!.hidden).toBe(true);
        fails = false;
        await panel.Toggle();
        expect([Loads(), panel.IsShown(), Caption()]).toEqual([2, true, "Text"]);
    });
});
