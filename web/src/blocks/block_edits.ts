// What a learner does on the blocks, made an edit of the text through the core: a block from
// the palette inserted (after the selected block when tapped, where it was dropped when
// dragged), a block deleted, a field changed. The core renumbers the slots and every jump to
// them; the view then puts the new text in and draws it again.
import * as Blockly from "blockly/core";
import type { BlockEdit, Core, ProgramBlock } from "../robotsim_core.js";
import { IsConditional } from "./block_words.js";
import type { LineChange } from "./deleted_jumps.js";
import { InstructionOf, IsLineBlock, KeepsItsPlace } from "./line_blocks.js";
import type { TargetField } from "./target_field.js";

// What the edits need of the view.
export interface EditedView {
    Text(): string;
    Lines(): readonly ProgramBlock[];
    Blocks(): readonly Blockly.BlockSvg[];
    IndexOf(blockId: string | undefined): number; // -1 for a block that shows no line
    Selected(): number | null; // the line of the block last selected
    // The edit's text, or its refusal, shown; `change` says which lines the edit rewrote.
    Apply(edit: BlockEdit, select: number, change?: LineChange): void;
}

// The slot a line inserted before block `at` takes: the one after the nearest loaded line's.
function InsertedSlot(lines: readonly ProgramBlock[], at: number): number {
    for (let i = at - 1; i >= 0; --i) {
        const slot = lines[i].slot;
        if (slot !== null) return slot + 1;
    }
    return 0;
}

// The text as it was, and why, when the core was not asked.
function Unchanged(text: string, refusal: string | null = null): BlockEdit {
    return { text, refusal, jumpsToDeleted: [] };
}

export class BlockEdits {
    // Blocks taken from the palette, until they are dropped (or tapped in).
    private readonly fresh = new Set<string>();
    private readonly dragged = new Set<string>();
    private picking: { at: number; field: string } | null = null;

    constructor(
        private readonly workspace: Blockly.WorkspaceSvg,
        private readonly core: Core,
        private readonly view: EditedView,
    ) {
        // Escape gives up picking a target, as a tap beside the blocks does.
        workspace.getInjectionDiv().addEventListener("keydown", (event) => {
            if (event.key === "Escape") this.StopPicking();
        });
    }

    Take(event: Blockly.Events.Abstract): void {
        const E = Blockly.Events;
        if (event.type === E.BLOCK_CREATE) this.Created(event as Blockly.Events.BlockCreate);
        else if (event.type === E.BLOCK_DRAG) this.Dragged(event as Blockly.Events.BlockDrag);
        else if (event.type === E.BLOCK_DELETE) this.Deleted(event as Blockly.Events.BlockDelete);
        else if (event.type === E.BLOCK_CHANGE) this.Changed(event as Blockly.Events.BlockChange);
        else if (event.type === E.CLICK) this.Chosen(event as Blockly.Events.Click);
    }

    // The next block tapped becomes the target of this field's jump.
    Pick(field: TargetField): void {
        const block = field.getSourceBlock();
        const at = this.view.IndexOf(block?.id);
        this.picking = at < 0 ? null : { at, field: field.name ?? "FIRST" };
        this.workspace.addClass("robotsimPicking");
    }

    StopPicking(): void {
        this.picking = null;
        this.workspace.removeClass("robotsimPicking");
    }

    private Created(event: Blockly.Events.BlockCreate): void {
        const block = this.workspace.getBlockById(event.blockId ?? "");
        if (!block || !IsLineBlock(block) || this.view.IndexOf(block.id) >= 0) return;
        this.fresh.add(block.id);
        this.SettleLater();
    }

    private Dragged(event: Blockly.Events.BlockDrag): void {
        if (event.isStart || !event.blockId) return;
        if (this.fresh.has(event.blockId)) {
            this.dragged.add(event.blockId);
            this.SettleLater();
        } else {
            this.Moved(event.blockId);
        }
    }

    // A block of the program dragged elsewhere goes back, and the learner is told why: moving
    // a line would leave every jump to it leading elsewhere. Dropped on the palette, it is
    // deleted, which the delete that follows the drag does.
    private Moved(id: string): void {
        const at = this.view.IndexOf(id);
        const block = this.view.Blocks()[at];
        if (!block) return;
        setTimeout(() => {
            if (!block.isDisposed())
                this.view.Apply(Unchanged(this.view.Text(), KeepsItsPlace()), at);
        }, 0);
    }

    // After the events Blockly hands on together: a quick drag's end comes with its block.
    private SettleLater(): void {
        setTimeout(() => this.Settle(), 0);
    }

    // A fresh block is put in once it has settled: tapped in, or dropped when the drag ends.
    private Settle(): void {
        if (this.workspace.isDragging()) return;
        for (const id of this.fresh) {
            this.fresh.delete(id);
            const block = this.workspace.getBlockById(id) as Blockly.BlockSvg | null;
            if (!block) continue;
            const at = this.dragged.delete(id) ? this.DropIndex(block) : this.TapIndex();
            this.Insert(InstructionOf(block), at);
            return;
        }
    }

    // After the selected block; else at the end of what "Start" reads, before any empty line.
    private TapIndex(): number {
        const selected = this.view.Selected();
        if (selected !== null) return selected + 1;
        const lines = this.view.Lines();
        const empty = lines.findIndex((line) => line.line === "");
        return empty < 0 ? lines.length : empty;
    }

    // Where a dropped block goes: after the block it joined, or by its height among them.
    private DropIndex(block: Blockly.BlockSvg): number {
        const above = this.view.IndexOf(block.getPreviousBlock()?.id);
        if (above >= 0) return above + 1;
        const below = this.view.IndexOf(block.getNextBlock()?.id);
        if (below >= 0) return below;
        const top = block.getRelativeToSurfaceXY().y;
        return this.view
            .Blocks()
            .filter((line) => line.getRelativeToSurfaceXY().y + line.height / 2 < top).length;
    }

    private Insert(name: string | null, at: number): void {
        const lines = this.view.Lines();
        if (!name) return this.view.Apply(Unchanged(this.view.Text()), at);
        // A new test jumps on to the next line either way, until its targets are chosen.
        const next = InsertedSlot(lines, at) + 1;
        const target = IsConditional(name) && next < 100 ? next : -1;
        this.view.Apply(
            this.core.InsertProgramBlock(this.view.Text(), at, name, target, target),
            at,
            { at, removed: 0 },
        );
    }

    // The block the learner deleted. Dragged onto the palette, Blockly deletes the blocks it
    // dragged along below it too; the drawing of the new text gives those back.
    private Deleted(event: Blockly.Events.BlockDelete): void {
        for (const id of event.ids ?? []) this.fresh.delete(id);
        const at = this.view.IndexOf(event.blockId);
        if (at >= 0)
            this.view.Apply(this.core.DeleteProgramBlock(this.view.Text(), at), at, {
                at,
                removed: 1,
            });
    }

    private Changed(event: Blockly.Events.BlockChange): void {
        const at = this.view.IndexOf(event.blockId);
        if (event.element !== "field" || at < 0) return;
        const text = this.view.Text();
        if (event.name === "LINE") {
            const edit = this.core.ReplaceProgramLine(text, at, String(event.newValue));
            this.view.Apply(edit, at, { at, removed: 1 });
        } else if (event.name === "FIRST" || event.name === "SECOND") this.Rewrite(at, {});
    }

    // A jump's target chosen again as it was: the learner has seen where it leads. Once the
    // list has closed, as a changed target's event comes.
    Confirm(field: TargetField): void {
        const block = field.getSourceBlock();
        const at = this.view.IndexOf(block?.id);
        if (!block || at < 0) return;
        setTimeout(() => {
            if (!block.isDisposed()) this.Rewrite(at, {});
        }, 0);
    }

    // Block `at` written again with its fields, a target given here in place of its own.
    private Rewrite(at: number, target: { FIRST?: number; SECOND?: number }): void {
        const block = this.view.Blocks()[at];
        const name = InstructionOf(block);
        if (!name) return;
        const Target = (field: "FIRST" | "SECOND") =>
            target[field] ?? Number(block.getFieldValue(field) ?? 0);
        const edit = this.core.ReplaceProgramBlock(
            this.view.Text(),
            at,
            name,
            Target("FIRST"),
            Target("SECOND"),
        );
        this.view.Apply(edit, at, { at, removed: 1 });
    }

    // While a jump's target is being picked, the block tapped is the target (its own too, for
    // a loop on one line); a tap beside the blocks picks none.
    private Chosen(event: Blockly.Events.Click): void {
        const picking = this.picking;
        if (!picking || event.workspaceId !== this.workspace.id) return;
        const chosen = this.view.IndexOf(event.targetType === "block" ? event.blockId : undefined);
        const slot = chosen >= 0 ? this.view.Lines()[chosen].slot : null;
        this.StopPicking();
        if (slot !== null) this.Rewrite(picking.at, { [picking.field]: slot });
    }
}
