// The palette: every instruction, grouped as the reference groups them: those that do something
// and go on to the next slot, then the conditional ones with their two jump targets.
import type * as Blockly from "blockly/core";
import { Tr } from "../page_text.js";
import { InstructionNames, IsConditional } from "./block_words.js";
import { InstructionType, kConditionalColour, kPlainColour } from "./line_blocks.js";

function Category(name: string, names: string[], colour: string) {
    return {
        kind: "category",
        name,
        colour,
        contents: names.map((instruction) => ({
            kind: "block",
            type: InstructionType(instruction),
        })),
    };
}

export function Palette(): Blockly.utils.toolbox.ToolboxDefinition {
    const names = InstructionNames();
    return {
        kind: "categoryToolbox",
        contents: [
            Category(
                Tr("Instructions"),
                names.filter((name) => !IsConditional(name)),
                kPlainColour,
            ),
            Category(
                Tr("Conditional instructions"),
                names.filter((name) => IsConditional(name)),
                kConditionalColour,
            ),
        ],
    };
}
