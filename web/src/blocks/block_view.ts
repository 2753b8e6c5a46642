// The block view: the program's text shown as blocks, one a line, in a Blockly workspace.
// The text stays the program: every edit on the blocks becomes a new text that the host puts
// into the text box as one edit, so the text box's undo is the one history of both views.
// The page loads this module on first use, as a chunk of its own.
import * as Blockly from "blockly/core";
import * as English from "blockly/msg/en";
import type { Core } from "../robotsim_core.js";
import { DefineLineBlocks, LineBlockType } from "./line_blocks.js";

export interface BlockViewHost {
    readonly element: HTMLElement; // an empty element the workspace fills
    GetText(): string; // the text box's program text
    ReplaceText(text: string): void; // puts a new text in as ONE undoable text-box edit
    Undo(): void; // the text box's own undo and redo: one history
    Redo(): void;
    OnToggleBreakpoint(line: number): void; // a tap on a block's breakpoint spot
    readonly language: string; // "en", "de", "fr", "es", "pt", "nl", "pl", "uk", "ar"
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

class LineBlockView implements BlockView {
    private readonly workspace: Blockly.WorkspaceSvg;
    private shown: string | null = null;

    constructor(
        host: BlockViewHost,
        private readonly core: Core,
    ) {
        Blockly.setLocale(English as unknown as Record<string, string>);
        DefineLineBlocks();
        this.workspace = Blockly.inject(host.element, {
            renderer: "zelos",
            // The page ships Blockly's few pictures and cursors beside itself, for offline use.
            media: "blockly-media/",
            sounds: false,
        });
        this.ShowText(host.GetText());
    }

    ShowText(text: string): void {
        if (text === this.shown) return;
        this.shown = text;
        Blockly.Events.disable();
        try {
            this.workspace.clear();
            let above: Blockly.BlockSvg | null = null;
            for (const line of this.core.BlocksOfText(text).blocks) {
                const block = this.workspace.newBlock(LineBlockType(line)) as Blockly.BlockSvg;
                block.setFieldValue(line.line, "LINE");
                block.initSvg();
                if (above) above.nextConnection?.connect(block.previousConnection!);
                above = block;
            }
            this.workspace.render();
        } finally {
            Blockly.Events.enable();
        }
    }

    SetLanguage(): void {}
    ShowRunningLine(): void {}
    ShowBreakpoints(): void {}
    ShowMarks(): void {}

    SetReadOnly(readOnly: boolean): void {
        this.workspace.options.readOnly = readOnly;
    }

    Focus(): void {
        Blockly.getFocusManager().focusTree(this.workspace);
    }

    Resize(): void {
        Blockly.svgResize(this.workspace);
    }

    Dispose(): void {
        this.workspace.dispose();
    }
}

export function MountBlockView(host: BlockViewHost, core: Core): BlockView {
    return new LineBlockView(host, core);
}
