// What a deletion leaves unsaid in the text: a jump to the deleted slot stays as the learner
// wrote it, but now leads to the line that took that number (or to none). Each such block is
// marked until its jump or its line is written again. The marks belong to the text the
// deletion made and follow the view's own later edits; any other text (typed in the text box,
// an undo of the deletion) shows none, and a redo back to their text shows them again.
import type { BlockEdit } from "../robotsim_core.js";
import { Tr } from "../page_text.js";
import { TargetText } from "./target_field.js";

// An edit of the view's: the lines from `at` on, `removed` of them, gave way to the edit's.
export interface LineChange {
    at: number;
    removed: number;
}

export class DeletedJumps {
    private text: string | null = null;
    private marks = new Map<number, number[]>(); // each marked line's deleted slots

    // Each marked line's sentences, for the text shown, in the page's language now.
    For(text: string): ReadonlyMap<number, readonly string[]> {
        if (text !== this.text) return new Map();
        const Said = (slot: number) =>
            Tr(
                "This jump led to slot %1, which was deleted: choose its target again.",
                TargetText(slot),
            );
        return new Map([...this.marks].map(([line, slots]) => [line, slots.map(Said)]));
    }

    // The marks after an edit of `before` (of `count` lines) into `edit.text` (of `next` lines):
    // those of the lines it left moved with them, those of the lines it rewrote gone, and the
    // blocks whose jump led to the slot it deleted, if it deleted one, marked.
    Follow(
        before: string,
        count: number,
        edit: BlockEdit,
        next: number,
        change: LineChange,
        deletedSlot: number | null,
    ): void {
        const kept = before === this.text ? this.marks : new Map<number, number[]>();
        const added = next - count + change.removed;
        const marks = new Map<number, number[]>();
        for (const [line, slots] of kept) {
            if (line < change.at) marks.set(line, slots);
            else if (line >= change.at + change.removed)
                marks.set(line - change.removed + added, slots);
        }
        if (deletedSlot !== null) {
            for (const line of edit.jumpsToDeleted) {
                const slots = marks.get(line) ?? [];
                if (!slots.includes(deletedSlot)) marks.set(line, [...slots, deletedSlot]);
            }
        }
        this.text = edit.text;
        this.marks = marks;
    }
}
