// What the text box shows of a run and of the checker, shown on the blocks: the running line,
// the breakpoints on each block's spot, the checker's words on a block, and a selected jump's
// targets. Kept here, so that blocks drawn again show them again.
import type * as Blockly from "blockly/core";
import type { ProgramBlock } from "../robotsim_core.js";
import { SpotField } from "./line_fields.js";

const kDeletedJump = "deletedJump";

export class BlockMarks {
    private running: number | null = null;
    private breakpoints: ReadonlySet<number> = new Set();
    private marks: ReadonlyMap<number, string> = new Map();
    private jump: number | null = null;

    constructor(
        private readonly blocks: () => readonly Blockly.BlockSvg[],
        private readonly lines: () => readonly ProgramBlock[],
        // The jumps that a deletion left leading elsewhere, with what to say on each.
        private readonly deleted: () => ReadonlyMap<number, readonly string[]>,
    ) {}

    ShowRunningLine(line: number | null): void {
        this.Running(false);
        this.running = line;
        this.Running(true);
    }

    ShowBreakpoints(lines: ReadonlySet<number>): void {
        this.breakpoints = new Set(lines);
        this.blocks().forEach((block, i) => this.Spot(block, i));
    }

    ShowMarks(marks: ReadonlyMap<number, string>): void {
        this.marks = new Map(marks);
        this.blocks().forEach((block, i) => this.Mark(block, i));
    }

    // The targets of the jump on this line stand out, while it is selected.
    ShowJump(line: number | null): void {
        this.Targets(false);
        this.jump = line;
        this.Targets(true);
    }

    // Every mark again, on blocks just drawn.
    ShowAll(): void {
        this.blocks().forEach((block, i) => {
            this.Spot(block, i);
            this.Mark(block, i);
        });
        this.Running(true);
        this.Targets(true);
    }

    private Running(on: boolean): void {
        const block = this.running === null ? undefined : this.blocks()[this.running];
        if (block) (on ? block.addClass : block.removeClass).call(block, "robotsimRunning");
        if (block && on) block.workspace.scrollBoundsIntoView(block.getBoundingRectangle());
    }

    private Spot(block: Blockly.BlockSvg, line: number): void {
        (block.getField("SPOT") as SpotField | null)?.ShowSet(this.breakpoints.has(line));
    }

    private Mark(block: Blockly.BlockSvg, line: number): void {
        const words = this.marks.get(line) ?? null;
        const reason = this.lines()[line]?.reason ?? "";
        // A raw block shows its reason already, which the checker's words often are.
        const said =
            words !== null && reason !== "" && (words.includes(reason) || reason.includes(words));
        block.setWarningText(said ? null : words);
        // After the checker's, which without an id takes every warning away.
        block.setWarningText(this.deleted().get(line)?.join("\n") ?? null, kDeletedJump);
    }

    private Targets(on: boolean): void {
        const lines = this.lines();
        const jump = this.jump === null ? undefined : this.blocks()[this.jump];
        if (!jump?.getField("FIRST")) return;
        const targets = ["FIRST", "SECOND"].map((field) => Number(jump.getFieldValue(field)));
        this.blocks().forEach((block, i) => {
            if (lines[i]?.slot === null || !targets.includes(lines[i].slot!)) return;
            if (!IsFilledBy(lines, lines[i].slot!, i)) return;
            (on ? block.addClass : block.removeClass).call(block, "robotsimTarget");
        });
    }
}

// The line that fills a slot: the last loaded line for it, as a later line replaces an earlier.
export function IsFilledBy(lines: readonly ProgramBlock[], slot: number, at: number): boolean {
    for (let i = lines.length - 1; i >= 0; --i) if (lines[i].slot === slot) return i === at;
    return false;
}
