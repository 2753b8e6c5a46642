// The block view over the core, in a fake DOM: what a text shows as blocks, and what an edit on
// the blocks gives back as text, renumbered by the core.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type * as BlocklyModule from "blockly/core";
import type { Core } from "../../../src/robotsim_core.js";
import type { BlockView, BlockViewHost } from "../../../src/blocks/block_view.js";
import { UseTexts } from "../../../src/page_text.js";
import { SetUpFakeDom } from "./fake_dom.js";
import { LoadCore } from "./web_core.js";

let core: Core;
let Blockly: typeof BlocklyModule;
let MountBlockView: typeof import("../../../src/blocks/block_view.js").MountBlockView;

beforeAll(async () => {
    await SetUpFakeDom();
    core = await LoadCore();
    Blockly = await import("blockly/core");
    ({ MountBlockView } = await import("../../../src/blocks/block_view.js"));
});

interface Mounted {
    view: BlockView;
    workspace: BlocklyModule.WorkspaceSvg;
    host: BlockViewHost;
    calls: string[]; // what the view asked of the host, in order
    Text(): string;
}

let mounted: Mounted | null = null;

beforeEach(() => {
    vi.useFakeTimers({
        toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame"],
    });
});
afterEach(() => {
    Settle();
    mounted?.view.Dispose();
    mounted?.host.element.remove();
    mounted = null;
    // Blockly's queue of events must be empty for the next test's to be handed on.
    Settle();
    vi.useRealTimers();
});

// The view on a host that keeps the text as the text box does.
function Mount(text: string, language = "en", refusals = true): Mounted {
    const element = document.createElement("div");
    document.body.append(element);
    const calls: string[] = [];
    let current = text;
    const host: BlockViewHost = {
        element,
        language,
        GetText: () => current,
        ReplaceText: (next) => {
            current = next;
            calls.push(`text ${JSON.stringify(next)}`);
        },
        Undo: () => calls.push("undo"),
        Redo: () => calls.push("redo"),
        OnToggleBreakpoint: (line) => calls.push(`breakpoint ${line}`),
        ShowRefusal: refusals ? (refusal) => calls.push(`refused ${refusal}`) : undefined,
    };
    const view = MountBlockView(host, core);
    const workspace = Blockly.getMainWorkspace() as BlocklyModule.WorkspaceSvg;
    mounted = { view, workspace, host, calls, Text: () => current };
    return mounted;
}

// Blockly hands its events on after the gesture; the test steps the clock that far.
function Settle(): void {
    vi.runAllTimers();
}

function Stack(workspace: BlocklyModule.WorkspaceSvg): BlocklyModule.BlockSvg[] {
    const top = workspace.getTopBlocks(true).find((block) => block.getNextBlock() || block.data);
    return (top?.getDescendants(true) ?? []) as BlocklyModule.BlockSvg[];
}

// Each block as the learner reads it: its slot, and its instruction with its targets or its
// raw line.
function Shown(workspace: BlocklyModule.WorkspaceSvg): string[] {
    return Stack(workspace).map((block) => {
        const slot = block.getFieldValue("SLOT") as string;
        if (block.type === "robotsim_raw") return `${slot}|raw ${block.getFieldValue("LINE")}`;
        const name = block.getFieldValue("NAME") as string;
        const targets = block.getField("FIRST")
            ? ` ${block.getField("FIRST")!.getText()} ${block.getField("SECOND")!.getText()}`
            : "";
        return `${slot}|${name}${targets}`;
    });
}

// The words of each block's warning, "" for a block without one.
function Warnings(workspace: BlocklyModule.WorkspaceSvg): string[] {
    return Stack(workspace).map((block) => {
        const icon = block.getIcon(Blockly.icons.IconType.WARNING);
        return icon instanceof Blockly.icons.WarningIcon ? icon.getText() : "";
    });
}

// What a tap on a field calls, which Blockly's declarations keep protected.
function CallInside(object: object, method: string, ...values: unknown[]): void {
    (object as Record<string, (...values: unknown[]) => void>)[method](...values);
}

function Labels(block: BlocklyModule.Block): string {
    return block.inputList
        .flatMap((input) => input.fieldRow)
        .filter((field) => field.name !== "SPOT")
        .map((field) => field.getText())
        .filter((text) => text !== "")
        .join(" ");
}

describe("the block view shows the text", () => {
    it("as one block a line, its slot, its instruction and targets as fields", () => {
        const { workspace } = Mount("00Go\n01Can(00,02)\n02Done(-1,05)\n");
        expect(Shown(workspace)).toEqual(["00|Go", "01|Can → 00 → 02", "02|Done → -1 → 05 ⚠"]);
        expect(Labels(Stack(workspace)[1])).toBe(
            "01 Can looks ahead → 00 if the way ahead is open, else → 02",
        );
    });

    it("keeps a line that is no instruction block as written, with the core's reason on it", () => {
        const text = "00Go\n01Go \n01Turn\n\n02Go\r\n03Can(1,2)";
        const { workspace, calls } = Mount(text);
        expect(Shown(workspace)).toEqual([
            "00|Go",
            "01|raw 01Go ",
            "01|raw 01Turn",
            "|raw ",
            "|raw 02Go",
            "|raw 03Can(1,2)",
        ]);
        const reasons = Stack(workspace).slice(1).map(Labels);
        expect(reasons[0]).toContain("'Go ' is no instruction");
        for (const reason of reasons) expect(reason.split(" ").length).toBeGreaterThan(3);
        expect(calls).toEqual([]);
    });

    it("reads each block to a screen reader as its line and its words", () => {
        const { workspace } = Mount("00Go\n01Can(00,-1)\n02go\n");
        expect(Stack(workspace).map((block) => block.getAriaLabel(0))).toEqual([
            "00Go: steps one cell forward",
            "01Can(00,-1): looks ahead",
            expect.stringMatching(/^02go: .go. is no instruction/),
        ]);
    });

    it("offers every instruction in the palette, grouped as the reference groups them", () => {
        const { workspace } = Mount("");
        const groups = workspace
            .getToolbox()!
            .getToolboxItems()
            .map((item) => {
                const category = item as BlocklyModule.ToolboxCategory;
                const contents = category.getContents() as { type: string }[];
                return [category.getName(), contents.map((block) => block.type.slice(9))];
            });
        expect(groups).toEqual([
            ["Instructions", ["Go", "Turn", "Left", "Right", "Clean", "Add", "Reset"]],
            ["Conditional instructions", ["Can", "CanGo", "Been", "Rnd", "Done"]],
        ]);
        expect(groups.flatMap(([, names]) => names).sort()).toEqual(
            [...core.InstructionNames()].sort(),
        );
    });

    it("offers a jump the program's slots, and outlines its targets while it is selected", () => {
        const { workspace } = Mount("02Go\n00CanGo(02,-1)\n02Turn\n05Go\n");
        const [, jump, , five] = Stack(workspace);
        const field = jump.getField("FIRST") as BlocklyModule.FieldDropdown;
        expect(field.getOptions(false).map(([label]) => label)).toEqual([
            "00  CanGo(02,-1)",
            "02  Turn",
            "05  Go",
            "-1 halts the program",
            "Tap the block to jump to",
        ]);
        Blockly.getFocusManager().focusNode(jump);
        Settle();
        const outlined = Stack(workspace).map((block) =>
            block.getSvgRoot().classList.contains("robotsimTarget"),
        );
        // Slot 02 is the later line's, which the loader keeps.
        expect(outlined).toEqual([false, false, true, false]);
        Blockly.getFocusManager().focusNode(five);
        Settle();
        expect(
            workspace
                .getAllBlocks(false)
                .some((b) => b.getSvgRoot().classList.contains("robotsimTarget")),
        ).toBe(false);
    });

    it("draws a new text from the text box, and only when it changed", () => {
        const { view, workspace } = Mount("00Go\n");
        view.ShowText("00Go\n01Right\n");
        expect(Shown(workspace)).toEqual(["00|Go", "01|Right"]);
        const first = Stack(workspace)[0];
        view.ShowText("00Go\n01Right\n");
        expect(Stack(workspace)[0]).toBe(first);
        view.ShowText("");
        expect(Shown(workspace)).toEqual([]);
    });
});

describe("an edit on the blocks is an edit of the text", () => {
    it("puts a block tapped in the palette after the selected block, renumbering the jumps", () => {
        const { workspace, calls } = Mount("00Can(01,02)\n01Go\n02CanGo(00,-1)\n");
        Blockly.getFocusManager().focusNode(Stack(workspace)[0]);
        Settle();
        const tapped = workspace.newBlock("robotsim_Left") as BlocklyModule.BlockSvg;
        tapped.initSvg();
        Settle();
        expect(calls).toEqual([`text "00Can(02,03)\\n01Left\\n02Go\\n03CanGo(00,-1)\\n"`]);
        expect(Shown(workspace)[1]).toBe("01|Left");
    });

    it("puts a block tapped in at the end of what loads when none is selected", () => {
        // A test jumps on to the next line either way, until its targets are chosen.
        for (const [text, name, expected] of [
            ["00Go\n", "Been", "00Go\n01Been(02,02)\n"],
            ["00Go\n\n05Go\n", "Left", "00Go\n01Left\n\n05Go\n"],
        ]) {
            const { view, workspace, Text, host } = Mount(text);
            (workspace.newBlock(`robotsim_${name}`) as BlocklyModule.BlockSvg).initSvg();
            Settle();
            expect(Text()).toBe(expected);
            view.Dispose();
            host.element.remove();
        }
        mounted = null;
    });

    it("puts a dragged block where it was dropped, once the drag has ended", () => {
        const { workspace, Text } = Mount("00Go\n01Go\n02Can(01,01)\n");
        const dragging = vi.spyOn(workspace, "isDragging").mockReturnValue(true);
        const dropped = workspace.newBlock("robotsim_Clean") as BlocklyModule.BlockSvg;
        dropped.initSvg();
        Settle();
        expect(Text()).toBe("00Go\n01Go\n02Can(01,01)\n");
        Stack(workspace)[0].nextConnection!.connect(dropped.previousConnection!);
        dragging.mockRestore();
        Blockly.Events.fire(new Blockly.Events.BlockDrag(dropped, false));
        Settle();
        expect(Text()).toBe("00Go\n01Clean\n02Go\n03Can(02,02)\n");
    });

    it("takes a block of the program dragged elsewhere back, saying why", () => {
        const text = "00Go\n01Turn\n02Can(01,00)\n";
        const { workspace, calls, Text } = Mount(text);
        const turn = Stack(workspace)[1];
        turn.unplug(true);
        turn.moveBy(0, 300);
        Blockly.Events.fire(new Blockly.Events.BlockDrag(turn, false));
        Settle();
        expect(Text()).toBe(text);
        expect(calls).toEqual([expect.stringMatching(/^refused Blocks keep their place/)]);
        expect(Shown(workspace)).toEqual(["00|Go", "01|Turn", "02|Can → 01 → 00"]);
    });

    it("deletes a block through the core: later slots and jumps follow", () => {
        const { workspace, Text } = Mount("00Can(02,01)\n01Go\n02Turn\n03Can(03,00)\n");
        Stack(workspace)[1].dispose(true);
        Settle();
        expect(Text()).toBe("00Can(01,01)\n01Turn\n02Can(02,00)\n");
        expect(Shown(workspace)).toEqual(["00|Can → 01 → 01", "01|Turn", "02|Can → 02 → 00"]);
    });

    it("marks each jump that led to a deleted slot until its target is chosen again", () => {
        const { workspace, Text } = Mount("00Can(02,01)\n01Go\n02Turn\n03Go\n04Rnd(02,02)\n");
        const note = workspace.getInjectionDiv().querySelector<HTMLElement>(".robotsimNote")!;
        Stack(workspace)[2].dispose(true);
        Settle();
        // The jumps stay as written, and now lead to the line that took slot 02.
        expect(Text()).toBe("00Can(02,01)\n01Go\n02Go\n03Rnd(02,02)\n");
        const sentence = "This jump led to slot 02, which was deleted: choose its target again.";
        expect(Warnings(workspace)).toEqual([sentence, "", "", sentence]);
        expect(Stack(workspace)[0].getAriaLabel(0)).toContain(sentence);
        expect(note.hidden).toBe(false);
        expect(note.textContent).toBe(`00Can(02,01): ${sentence} 03Rnd(02,02): ${sentence}`);
        // A target chosen again, from the list or as it was, takes that block's mark away.
        Stack(workspace)[0].setFieldValue("1", "FIRST");
        Settle();
        expect(Text()).toBe("00Can(01,01)\n01Go\n02Go\n03Rnd(02,02)\n");
        expect(Warnings(workspace)).toEqual(["", "", "", sentence]);
        const second = Stack(workspace)[3].getField("SECOND")!;
        CallInside(second, "onItemSelected_", null, { getValue: () => "2" });
        Settle();
        expect(Text()).toBe("00Can(01,01)\n01Go\n02Go\n03Rnd(02,02)\n");
        expect(Warnings(workspace)).toEqual(["", "", "", ""]);
    });

    it("takes a raw line's mark away when its line is edited, moving the later ones", () => {
        const { workspace, Text } = Mount("00Go\n01Go\n02Can(1,0)\n03Rnd(01,01)\n");
        Stack(workspace)[1].dispose(true);
        Settle();
        const sentence = "This jump led to slot 01, which was deleted: choose its target again.";
        expect(Warnings(workspace)).toEqual(["", sentence, sentence]);
        // One line typed as two: the marks below it move down one.
        Stack(workspace)[1].setFieldValue("01Go\n02Go", "LINE");
        Settle();
        expect(Text()).toBe("00Go\n01Go\n02Go\n02Rnd(01,01)\n");
        expect(Warnings(workspace)).toEqual(["", "", "", sentence]);
    });

    it("keeps the marks through the view's own edits, and with their text only", () => {
        const text = "00Go\n01Can(02,00)\n02Go\n03Go\n";
        const { view, workspace, Text } = Mount(text);
        Stack(workspace)[2].dispose(true);
        Settle();
        const deleted = Text();
        const sentence = "This jump led to slot 02, which was deleted: choose its target again.";
        expect(Warnings(workspace)).toEqual(["", sentence, ""]);
        // A block put in above moves the mark with its line, and so does one deleted above.
        Blockly.getFocusManager().focusNode(Stack(workspace)[0]);
        Settle();
        (workspace.newBlock("robotsim_Left") as BlocklyModule.BlockSvg).initSvg();
        Settle();
        expect(Text()).toBe("00Go\n01Left\n02Can(03,00)\n03Go\n");
        expect(Warnings(workspace)).toEqual(["", "", sentence, ""]);
        Stack(workspace)[1].dispose(true);
        Settle();
        expect(Text()).toBe(deleted);
        expect(Warnings(workspace)).toEqual(["", sentence, ""]);
        // Another text (typed, or the deletion undone) shows none; the marked text again, them.
        view.ShowText(text);
        expect(Warnings(workspace)).toEqual(["", "", "", ""]);
        view.ShowText(deleted);
        expect(Warnings(workspace)).toEqual(["", sentence, ""]);
        // In the language the page has turned to.
        UseTexts({ [sentence.replace("02", "%1")]: "Dieser Sprung führte zu Platz %1 …" }, "de");
        view.SetLanguage("de");
        const german = Blockly.getMainWorkspace() as BlocklyModule.WorkspaceSvg;
        UseTexts({});
        expect(Warnings(german)).toEqual(["", "Dieser Sprung führte zu Platz 02 …", ""]);
    });

    it("rewrites only the line whose field changed", () => {
        const { workspace, Text } = Mount("00Can(01,02)\r\n01Go\r\nab\r\n");
        Stack(workspace)[0].setFieldValue("-1", "SECOND");
        Settle();
        expect(Text()).toBe("00Can(01,-1)\r\n01Go\r\nab\r\n");
        Stack(workspace)[2].setFieldValue("02 Go", "LINE");
        Settle();
        expect(Text()).toBe("00Can(01,-1)\r\n01Go\r\n02 Go\r\n");
    });

    it("takes a jump's target from a tap on the target block, its own included", () => {
        const { workspace, Text } = Mount("00CanGo(01,-1)\n01Go\n");
        const field = Stack(workspace)[0].getField("FIRST") as BlocklyModule.FieldDropdown;
        const pick = field.getOptions(false).find(([label]) => /Tap the block/.test(String(label)));
        expect(field.getOptions(false).map(([, value]) => value)).toEqual(["0", "1", "-1", "pick"]);
        CallInside(field, "onItemSelected_", null, { getValue: () => pick![1] });
        Blockly.Events.fire(
            new Blockly.Events.Click(
                Stack(workspace)[0],
                workspace.id,
                "block" as BlocklyModule.Events.ClickTarget,
            ),
        );
        Settle();
        expect(Text()).toBe("00CanGo(00,-1)\n01Go\n");
        // Escape gives picking up: a tap then is a tap.
        const again = Stack(workspace)[0].getField("FIRST")!;
        CallInside(again, "onItemSelected_", null, { getValue: () => pick![1] });
        workspace
            .getInjectionDiv()
            .dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
        const go = Stack(workspace)[1];
        Blockly.Events.fire(
            new Blockly.Events.Click(go, workspace.id, "block" as BlocklyModule.Events.ClickTarget),
        );
        Settle();
        expect(Text()).toBe("00CanGo(00,-1)\n01Go\n");
    });

    it("refuses what the core refuses, and the blocks stay as the text is", () => {
        const text = "00Go\n99Can(00,99)\n";
        const { workspace, calls } = Mount(text);
        (workspace.newBlock("robotsim_Go") as BlocklyModule.BlockSvg).initSvg();
        Settle();
        expect(calls).toEqual([expect.stringMatching(/^refused .*slot 99/)]);
        expect(Shown(workspace)).toEqual(["00|Go", "99|Can → 00 → 99"]);
    });

    it("says a refusal over the blocks when the host has no place of its own for it", () => {
        const { workspace } = Mount("00Go\n99Go\n", "en", false);
        const note = () => workspace.getInjectionDiv().querySelector<HTMLElement>(".robotsimNote")!;
        expect(note().hidden).toBe(true);
        (workspace.newBlock("robotsim_Go") as BlocklyModule.BlockSvg).initSvg();
        Settle();
        expect(note().hidden).toBe(false);
        expect(note().textContent).toContain("slot 99");
        Stack(workspace)[0].dispose(true);
        Settle();
        expect(note().hidden).toBe(true);
    });
});

// Programs as learners write them, from a fixed seed: instructions, slips, jumps anywhere, a
// second line for a slot, an empty line, every kind of line end.
function* Programs(count: number): Generator<string> {
    let seed = 49;
    const Next = (n: number) => {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        return seed % n;
    };
    const names = ["Go", "Turn", "Clean", "Can", "CanGo", "Done", "go", "Go ", "Can(1,2)", ""];
    for (let p = 0; p < count; ++p) {
        const lines = Array.from({ length: 1 + Next(9) }, () => {
            const name = names[Next(names.length)];
            const slot = String(Next(12)).padStart(2, "0");
            if (!["Can", "CanGo", "Done"].includes(name)) return name === "" ? "" : slot + name;
            const target = () => (Next(6) === 0 ? "-1" : String(Next(12)).padStart(2, "0"));
            return `${slot}${name}(${target()},${target()})`;
        });
        const end = ["\n", "\r\n", "\r"][Next(3)];
        yield lines.join(end) + (Next(3) === 0 ? "" : end);
    }
}

describe("the block view against the core, on many programs", () => {
    it("shows each line as the core cuts it, and edits as the core edits", () => {
        const { view, workspace, Text } = Mount("");
        let edits = 0;
        for (const text of Programs(150)) {
            view.ShowText(text);
            const lines = core.BlocksOfText(text).blocks;
            expect(Shown(workspace)).toEqual(
                lines.map((line) => {
                    const slot = line.slot === null ? "" : String(line.slot).padStart(2, "0");
                    return line.instruction
                        ? `${slot}|${line.instruction}${IsTest(line.instruction) ? ` ${Arrow(line.first, lines)} ${Arrow(line.second, lines)}` : ""}`
                        : `${slot}|raw ${line.line}`;
                }),
            );
            if (lines.length === 0) continue;
            const at = edits % lines.length;
            const expected =
                edits % 2 === 0
                    ? core.DeleteProgramBlock(text, at)
                    : core.InsertProgramBlock(text, at + 1, "Turn", 0, 0);
            if (edits % 2 === 0) Stack(workspace)[at].dispose(true);
            else {
                Blockly.getFocusManager().focusNode(Stack(workspace)[at]);
                Settle();
                (workspace.newBlock("robotsim_Turn") as BlocklyModule.BlockSvg).initSvg();
            }
            Settle();
            expect(Text()).toBe(expected.refusal ? text : expected.text);
            ++edits;
        }
        expect(edits).toBeGreaterThan(100);
    });
});

const IsTest = (name: string) => ["Can", "CanGo", "Been", "Rnd", "Done"].includes(name);

// A target as its field shows it: marked when no line fills its slot.
function Arrow(target: number, lines: readonly { slot: number | null }[]): string {
    const shown = target < 0 ? String(target) : String(target).padStart(2, "0");
    const filled = target === -1 || lines.some((line) => line.slot === target);
    return `→ ${shown}${filled ? "" : " ⚠"}`;
}

describe("the block view and the text box", () => {
    it("keeps the line selected through a text the text box puts back, as after an undo", () => {
        const { view, workspace, Text } = Mount("00Go\n01Go\n02Go\n");
        Blockly.getFocusManager().focusNode(Stack(workspace)[1]);
        Settle();
        view.ShowText("00Go\n01Turn\n02Go\n");
        Settle();
        (workspace.newBlock("robotsim_Right") as BlocklyModule.BlockSvg).initSvg();
        Settle();
        expect(Text()).toBe("00Go\n01Turn\n02Right\n03Go\n");
    });

    it("undo and redo in the workspace are the text box's", () => {
        const { workspace, calls } = Mount("00Go\n");
        workspace.undo();
        workspace.undo(true);
        workspace.redo();
        expect(calls).toEqual(["undo", "redo", "redo"]);
    });

    it("a tap on a block's spot toggles its line's breakpoint, which the spot then shows", () => {
        const { view, workspace, calls } = Mount("00Go\n01Go\n");
        const spot = Stack(workspace)[1].getField("SPOT") as BlocklyModule.FieldImage;
        CallInside(spot, "showEditor_");
        expect(calls).toEqual(["breakpoint 1"]);
        const before = spot.getValue();
        view.ShowBreakpoints(new Set([1]));
        expect(spot.getValue()).not.toBe(before);
        view.ShowText("00Go\n01Go\n02Go\n");
        expect((Stack(workspace)[1].getField("SPOT") as BlocklyModule.FieldImage).getValue()).toBe(
            spot.getValue(),
        );
    });

    it("shows the running line and the checker's words on their blocks", () => {
        const { view, workspace } = Mount("00Go\n01Can(05,05)\n");
        view.ShowRunningLine(1);
        view.ShowMarks(new Map([[1, "jump target 05 is an empty slot"]]));
        const [go, can] = Stack(workspace);
        expect(can.getSvgRoot().classList.contains("robotsimRunning")).toBe(true);
        expect(can.getIcon(Blockly.icons.IconType.WARNING)).toBeDefined();
        expect(go.getIcon(Blockly.icons.IconType.WARNING)).toBeUndefined();
        view.ShowRunningLine(null);
        expect(can.getSvgRoot().classList.contains("robotsimRunning")).toBe(false);
    });

    it("relabels the blocks in another language and leaves the text byte for byte", () => {
        const { view, workspace, calls } = Mount("00Go\n01Can(00,-1)\nab\n");
        view.SetLanguage("de");
        expect(Labels(Stack(workspace)[1])).toContain("schaut nach vorn");
        expect(Stack(workspace)[1].getFieldValue("NAME")).toBe("Can");
        view.SetLanguage("ar");
        const rtl = Blockly.getMainWorkspace() as BlocklyModule.WorkspaceSvg;
        expect(rtl.RTL).toBe(true);
        expect(Labels(Stack(rtl)[0])).toContain("يتقدم خلية واحدة");
        view.SetLanguage("en");
        expect(calls).toEqual([]);
        expect(Shown(Blockly.getMainWorkspace() as BlocklyModule.WorkspaceSvg)).toEqual([
            "00|Go",
            "01|Can → 00 → -1",
            "|raw ab",
        ]);
    });

    it("takes no edit while a run goes on, but a breakpoint still", () => {
        const { view, workspace, Text, calls } = Mount("00Go\n01Go\n");
        view.SetReadOnly(true);
        const spot = Stack(workspace)[0].getField("SPOT")!;
        spot.showEditor();
        Stack(workspace)[1].dispose(true);
        Settle();
        expect(Text()).toBe("00Go\n01Go\n");
        expect(calls).toEqual(["breakpoint 0"]);
    });
});
