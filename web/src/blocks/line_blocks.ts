// The blocks' kinds: a line the view shows as written, until its instructions get their own.
import * as Blockly from "blockly/core";
import type { ProgramBlock } from "../robotsim_core.js";

const kRawLine = "robotsim_raw_line";

export function LineBlockType(line: ProgramBlock): string {
    void line;
    return kRawLine;
}

export function DefineLineBlocks(): void {
    if (Blockly.Blocks[kRawLine]) return;
    Blockly.Blocks[kRawLine] = {
        init(this: Blockly.Block) {
            this.appendDummyInput().appendField(new Blockly.FieldTextInput(""), "LINE");
            this.setPreviousStatement(true);
            this.setNextStatement(true);
        },
    };
}
