// The fields of a line's block beyond Blockly's own: the breakpoint spot, and a raw line's text
// box. Each is 44 px or more each way, for a finger.
import * as Blockly from "blockly/core";
import { Tr } from "../page_text.js";

export const kTouchSize = 44;

const Dot = (fill: string, stroke: string) =>
    "data:image/svg+xml," +
    encodeURIComponent(
        `<svg xmlns="http://www.w3.org/2000/svg" width="44" height="44">` +
            `<circle cx="22" cy="22" r="9" fill="${fill}" stroke="${stroke}" stroke-width="2"/></svg>`,
    );
const kSet = Dot("#d32f2f", "#ffffff");
const kUnset = Dot("none", "rgba(255,255,255,0.6)");

const tapsOf = new WeakMap<Blockly.Workspace, (block: Blockly.BlockSvg) => void>();

// What a tap on a spot does in this workspace; a spot in the palette does nothing.
export function UseSpotTaps(
    workspace: Blockly.Workspace,
    tap: (block: Blockly.BlockSvg) => void,
): void {
    tapsOf.set(workspace, tap);
}

// The breakpoint spot, where the text box has its margin.
export class SpotField extends Blockly.FieldImage {
    constructor() {
        super(kUnset, kTouchSize, kTouchSize, Tr("Toggle breakpoint"), (field) => {
            const block = field.getSourceBlock() as Blockly.BlockSvg | null;
            if (block) tapsOf.get(block.workspace)?.(block);
        });
    }

    ShowSet(set: boolean): void {
        this.setValue(set ? kSet : kUnset);
    }

    // Breakpoints are set during a run too, when the blocks take no edit; not in the palette.
    override isClickable(): boolean {
        const block = this.getSourceBlock();
        return block !== null && !block.isInFlyout;
    }
}

// A raw line, exactly as written: the text box keeps every character, blanks too.
export class LineField extends Blockly.FieldTextInput {
    protected override updateSize_(margin?: number): void {
        super.updateSize_(margin);
        if (this.size_.width >= kTouchSize) return;
        this.size_.width = kTouchSize;
        this.positionBorderRect_();
    }
}
