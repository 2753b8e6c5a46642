// Draws a program's blocks: one a line, top to bottom in one stack, each with its slot number,
// its instruction's targets or its raw line and reason. Blockly's events are off meanwhile, so
// that drawing is never taken for an edit.
import * as Blockly from "blockly/core";
import type { ProgramBlock } from "../robotsim_core.js";
import { BlockTypeOf, KeepsItsPlace, ShowReason } from "./line_blocks.js";
import { TargetText } from "./target_field.js";
import { WordsOf } from "./block_words.js";

function MarksOn(block: Blockly.BlockSvg): string[] {
    const icon = block.getIcon(Blockly.icons.IconType.WARNING);
    const text = icon instanceof Blockly.icons.WarningIcon ? icon.getText() : "";
    return text === "" ? [] : text.split("\n");
}

function DrawBlock(workspace: Blockly.WorkspaceSvg, line: ProgramBlock): Blockly.BlockSvg {
    const block = workspace.newBlock(BlockTypeOf(line)) as Blockly.BlockSvg;
    block.setFieldValue(line.slot === null ? "" : TargetText(line.slot), "SLOT");
    if (line.instruction) {
        if (block.getField("FIRST")) {
            block.setFieldValue(String(line.first), "FIRST");
            block.setFieldValue(String(line.second), "SECOND");
        }
        block.setTooltip(`${line.line}\n${block.tooltip as string}\n${KeepsItsPlace()}`);
    } else {
        block.setFieldValue(line.line, "LINE");
        ShowReason(block, line.reason);
    }
    block.data = line.line;
    // A screen reader reads the block as its line, then what it does or why it is raw, then
    // the marks on it.
    const words = line.instruction ? WordsOf(line.instruction).does : line.reason;
    block.getAriaLabel = () => [`${line.line}: ${words}`, ...MarksOn(block)].join(". ");
    block.initSvg();
    // The program's blocks, apart from the palette's, for the page's checks.
    block.addClass("robotsimLine");
    return block;
}

// A focused block that goes makes Blockly focus its neighbour a moment later, over the block
// the view then selects; the workspace takes the focus before its blocks go.
function LeaveBlocks(workspace: Blockly.WorkspaceSvg): void {
    const manager = Blockly.getFocusManager();
    const focused = manager.getFocusedNode()?.getFocusableElement();
    if (focused && workspace.getCanvas().contains(focused)) manager.focusNode(workspace);
}

// The blocks of the lines, drawn in place of what the workspace showed.
export function DrawBlocks(
    workspace: Blockly.WorkspaceSvg,
    lines: readonly ProgramBlock[],
): Blockly.BlockSvg[] {
    LeaveBlocks(workspace);
    Blockly.Events.disable();
    try {
        workspace.clear();
        const blocks = lines.map((line) => DrawBlock(workspace, line));
        blocks.forEach((block, i) => {
            if (i > 0) blocks[i - 1].nextConnection!.connect(block.previousConnection!);
        });
        blocks[0]?.moveTo(new Blockly.utils.Coordinate(0, 0));
        workspace.render();
        return blocks;
    } finally {
        Blockly.Events.enable();
        workspace.clearUndo();
    }
}
