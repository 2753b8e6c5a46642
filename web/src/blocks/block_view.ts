// The block view: the program's text shown as blocks, one a line, in a Blockly workspace.
// The text stays the program: every edit on the blocks becomes a new text that the host puts
// into the text box as one edit, so the text box's undo is the one history of both views.
// The page loads this module on first use, as a chunk of its own.
import * as Blockly from "blockly/core";
import type { BlockEdit, Core, ProgramBlock } from "../robotsim_core.js";
import { BlockEdits } from "./block_edits.js";
import { DrawBlocks } from "./block_drawing.js";
import { DeletedJumps, type LineChange } from "./deleted_jumps.js";
import { TrimBlocklyMenusAndKeys, UseHostHistory } from "./block_keys.js";
import { BlockMarks, IsFilledBy } from "./block_marks.js";
import { BlockNote } from "./block_note.js";
import { Palette } from "./block_palette.js";
import { RegisterBlockStyle } from "./block_style.js";
import { UseBlockLanguage, UseBlocklyTexts } from "./block_words.js";
import { DefineLineBlocks, IsLineBlock, UseNarrowBlocks } from "./line_blocks.js";
import { UseSpotTaps } from "./line_fields.js";
import { TargetText, UseTargetChoices } from "./target_field.js";
import { kTouchRenderer, RegisterTouchRenderer } from "./touch_renderer.js";

export interface BlockViewHost {
    readonly element: HTMLElement; // an empty element the workspace fills
    GetText(): string; // the text box's program text
    ReplaceText(text: string): void; // puts a new text in as ONE undoable text-box edit
    Undo(): void; // the text box's own undo and redo: one history
    Redo(): void;
    OnToggleBreakpoint(line: number): void; // a tap on a block's breakpoint spot
    readonly language: string; // "en", "de", "fr", "es", "pt", "nl", "pl", "uk", "ar"
    // Why an edit on the blocks was refused, in the core's words; a note over the blocks
    // without it.
    ShowRefusal?(text: string): void;
}

export interface BlockView {
    ShowText(text: string): void; // the text changed in the text box: show it
    SetLanguage(language: string): void; // relabel the blocks (Arabic right to left); text unchanged
    ShowRunningLine(line: number | null): void;
    ShowBreakpoints(lines: ReadonlySet<number>): void;
    ShowMarks(marks: ReadonlyMap<number, string>): void; // the checker's words for each line
    SetReadOnly(readOnly: boolean): void; // while a run goes on
    Focus(): void;
    Resize(): void;
    Dispose(): void;
}

const kRightToLeft = new Set(["ar"]);
// Under this width (a phone's) the blocks put their words in rows under the instruction.
const kNarrowWorkspace = 560;

class LineBlockView implements BlockView {
    private workspace!: Blockly.WorkspaceSvg;
    private edits!: BlockEdits;
    private note!: BlockNote;
    private text = "";
    private lines: ProgramBlock[] = [];
    private blocks: Blockly.BlockSvg[] = [];
    private readonly index = new Map<string, number>();
    private selected: number | null = null;
    private readOnly = false;
    private language: string;
    private narrow = false;
    private readonly deleted = new DeletedJumps();
    private readonly marks = new BlockMarks(
        () => this.blocks,
        () => this.lines,
        () => this.deleted.For(this.text),
    );

    constructor(
        private readonly host: BlockViewHost,
        private readonly core: Core,
    ) {
        this.language = host.language;
        TrimBlocklyMenusAndKeys();
        RegisterTouchRenderer();
        RegisterBlockStyle();
        UseBlockLanguage(host.language);
        this.narrow = this.IsNarrow();
        UseNarrowBlocks(this.narrow);
        DefineLineBlocks();
        // English at once, the language's own once it has come.
        void UseBlocklyTexts(host.language);
        this.Inject();
        this.Draw(host.GetText());
        this.ShowTop();
    }

    // A text from the text box drawn; while the learner works in the blocks (an undo from
    // them), the block of the same line stays selected.
    ShowText(text: string): void {
        if (text === this.text) return;
        const inUse = Blockly.getFocusManager().getFocusedTree() === this.workspace;
        const selected = this.selected;
        this.Draw(text);
        if (inUse && selected !== null) this.Select(selected);
    }

    SetLanguage(language: string): void {
        const turned = kRightToLeft.has(language) !== this.workspace.RTL;
        this.language = language;
        UseBlockLanguage(language);
        DefineLineBlocks();
        void UseBlocklyTexts(language);
        if (turned) {
            this.workspace.dispose();
            this.Inject();
        } else {
            this.workspace.updateToolbox(Palette());
        }
        this.Draw(this.text);
        if (turned) this.ShowTop();
    }

    ShowRunningLine(line: number | null): void {
        this.marks.ShowRunningLine(line);
    }

    ShowBreakpoints(lines: ReadonlySet<number>): void {
        this.Quietly(() => this.marks.ShowBreakpoints(lines));
    }

    ShowMarks(marks: ReadonlyMap<number, string>): void {
        this.marks.ShowMarks(marks);
    }

    SetReadOnly(readOnly: boolean): void {
        this.readOnly = readOnly;
        this.workspace.setIsReadOnly(readOnly);
    }

    Focus(): void {
        Blockly.getFocusManager().focusTree(this.workspace);
    }

    // A phone turned, or the page's layout changed: the blocks laid out again for the width.
    Resize(): void {
        Blockly.svgResize(this.workspace);
        if (this.IsNarrow() === this.narrow) return;
        this.narrow = !this.narrow;
        UseNarrowBlocks(this.narrow);
        DefineLineBlocks();
        this.workspace.updateToolbox(Palette());
        const inUse = Blockly.getFocusManager().getFocusedTree() === this.workspace;
        const selected = this.selected;
        this.Draw(this.text);
        if (inUse && selected !== null) this.Select(selected);
        this.ShowTop();
    }

    // A hidden element (no width yet) is laid out once it shows.
    private IsNarrow(): boolean {
        const width = this.host.element.clientWidth;
        return width > 0 && width < kNarrowWorkspace;
    }

    Dispose(): void {
        this.workspace.dispose();
    }

    private Inject(): void {
        this.workspace = Blockly.inject(this.host.element, {
            renderer: kTouchRenderer,
            rtl: kRightToLeft.has(this.language),
            toolbox: Palette(),
            // The page ships Blockly's few pictures and cursors beside itself, for offline use.
            media: "blockly-media/",
            sounds: false,
            trashcan: false,
            readOnly: false,
            move: { scrollbars: true, drag: true, wheel: true },
        });
        this.workspace.setIsReadOnly(this.readOnly);
        this.note = new BlockNote(this.workspace.getInjectionDiv());
        this.edits = new BlockEdits(this.workspace, this.core, this.Edited());
        this.workspace.addChangeListener((event) => this.Take(event));
        UseHostHistory(this.workspace, this.host);
        UseSpotTaps(this.workspace, (block) => this.SpotTapped(block));
        UseTargetChoices(this.workspace, {
            Slots: () => this.Slots(),
            IsFilled: (target) => this.lines.some((line) => line.slot === target),
            Pick: (field) => this.edits.Pick(field),
            Confirm: (field) => this.edits.Confirm(field),
        });
    }

    private Edited() {
        return {
            Text: () => this.text,
            Lines: () => this.lines,
            Blocks: () => this.blocks,
            IndexOf: (id: string | undefined) =>
                id === undefined ? -1 : (this.index.get(id) ?? -1),
            Selected: () => this.selected,
            Apply: (edit: BlockEdit, select: number, change?: LineChange) =>
                this.Apply(edit, select, change),
        };
    }

    private Take(event: Blockly.Events.Abstract): void {
        if (event.type === Blockly.Events.CLICK) this.note.Clear();
        if (event.type === Blockly.Events.SELECTED) this.Selected(event as Blockly.Events.Selected);
        if (!this.readOnly) this.edits.Take(event);
    }

    // The line of the block last selected, for a block tapped in from the palette to follow;
    // a tap on the palette itself keeps it.
    private Selected(event: Blockly.Events.Selected): void {
        const at = this.index.get(event.newElementId ?? "");
        const tree = Blockly.getFocusManager().getFocusedTree();
        const inPalette = tree !== null && tree !== this.workspace;
        if (at !== undefined || !inPalette) this.selected = at ?? null;
        this.marks.ShowJump(at ?? null);
    }

    private Apply(edit: BlockEdit, select: number, change?: LineChange): void {
        this.note.Clear();
        if (!edit.refusal && change) {
            // Before the host has the text, which may show it at once.
            const slot = edit.jumpsToDeleted.length > 0 ? this.lines[change.at]?.slot : null;
            const count = this.core.BlocksOfText(edit.text).blocks.length;
            this.deleted.Follow(this.text, this.lines.length, edit, count, change, slot ?? null);
        }
        if (edit.refusal) this.Refuse(edit.refusal);
        else if (edit.text !== this.text) this.host.ReplaceText(edit.text);
        this.Draw(edit.refusal ? this.text : edit.text);
        this.Select(select);
        if (!edit.refusal) this.SayDeletedJumps(edit.jumpsToDeleted);
    }

    // The blocks a deletion left leading elsewhere, said at once: they may be far from the
    // block the learner is on.
    private SayDeletedJumps(lines: readonly number[]): void {
        const marks = this.deleted.For(this.text);
        const said = lines.flatMap((line) => {
            const words = marks.get(line)?.at(-1);
            return words && this.lines[line] ? [`${this.lines[line].line}: ${words}`] : [];
        });
        if (said.length > 0) this.note.Say(said.join(" "));
    }

    private Refuse(refusal: string): void {
        if (this.host.ShowRefusal) this.host.ShowRefusal(refusal);
        else this.note.Say(refusal);
    }

    private Draw(text: string): void {
        this.text = text;
        this.lines = this.core.BlocksOfText(text).blocks;
        this.blocks = DrawBlocks(this.workspace, this.lines);
        this.index.clear();
        this.blocks.forEach((block, i) => this.index.set(block.id, i));
        if (this.selected !== null && this.selected >= this.lines.length) this.selected = null;
        this.Quietly(() => this.marks.ShowAll());
    }

    // A workspace just made shows the program's start, at its left (at its right in Arabic).
    private ShowTop(): void {
        const top = this.blocks[0];
        if (!top) return;
        const bounds = top.getBoundingRectangle();
        this.workspace.scrollBoundsIntoView(bounds, 16);
        // Blockly keeps a stack wider than the view in view by its left; right to left, the
        // lines start at its right.
        if (!this.workspace.RTL) return;
        const view = this.workspace.getMetricsManager().getViewMetrics(true);
        const left = bounds.right + 16 - view.width;
        this.workspace.scroll(-left * this.workspace.scale, this.workspace.scrollY);
    }

    private Select(at: number): void {
        const block = this.blocks[Math.max(0, Math.min(at, this.blocks.length - 1))];
        if (!block) return;
        Blockly.getFocusManager().focusNode(block);
        this.selected = this.index.get(block.id) ?? null;
    }

    private SpotTapped(block: Blockly.BlockSvg): void {
        const at = this.index.get(block.id);
        if (at !== undefined && IsLineBlock(block)) this.host.OnToggleBreakpoint(at);
    }

    // Each slot the program fills, as a jump's list offers it: its number and its line.
    private Slots(): [string, string][] {
        return this.lines
            .filter((line, i) => line.slot !== null && IsFilledBy(this.lines, line.slot, i))
            .sort((a, b) => a.slot! - b.slot!)
            .map((line) => [`${TargetText(line.slot!)}  ${line.line.slice(2)}`, String(line.slot)]);
    }

    // Marks are drawn without Blockly taking them for edits.
    private Quietly(show: () => void): void {
        Blockly.Events.disable();
        try {
            show();
        } finally {
            Blockly.Events.enable();
        }
    }
}

export function MountBlockView(host: BlockViewHost, core: Core): BlockView {
    return new LineBlockView(host, core);
}
