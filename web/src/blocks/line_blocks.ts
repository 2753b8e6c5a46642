// The blocks' kinds: one for each instruction, its slot number and its targets as fields and
// its words from the reference, and the raw block, a line kept exactly as written with the
// reason blocks cannot show it as an instruction.
import * as Blockly from "blockly/core";
import type { ProgramBlock } from "../robotsim_core.js";
import { Tr } from "../page_text.js";
import { InstructionNames, IsConditional, WordsOf } from "./block_words.js";
import { LineField, SpotField } from "./line_fields.js";
import { TargetField } from "./target_field.js";

export const kRawType = "robotsim_raw";
const kPrefix = "robotsim_";
export const kPlainColour = "#2e7d5b";
export const kConditionalColour = "#3f5fa8";
const kRawColour = "#8a6d1f";
// A long reason is cut into lines of this many characters at most, as a label has no wrap.
const kReasonWidth = 34;
// On a phone's narrow workspace an instruction's words go in rows of their own this short, so
// that a block fits without scrolling sideways.
const kNarrowWidth = 20;
let narrow = false;

// Whether the kinds defined next are laid out for a narrow workspace.
export function UseNarrowBlocks(on: boolean): void {
    narrow = on;
}

export function InstructionType(name: string): string {
    return kPrefix + name;
}

// The instruction a block stands for, or null for a raw block (or none of ours).
export function InstructionOf(block: Blockly.Block): string | null {
    const name = block.type.startsWith(kPrefix) ? block.type.slice(kPrefix.length) : null;
    return name && InstructionNames().includes(name) ? name : null;
}

export function IsLineBlock(block: Blockly.Block): boolean {
    return block.type === kRawType || InstructionOf(block) !== null;
}

export function BlockTypeOf(line: ProgramBlock): string {
    return line.instruction ? InstructionType(line.instruction) : kRawType;
}

// Blockly's declarations take a field of a text that may be missing; a dropdown's never is.
const AsField = (field: TargetField) => field as unknown as Blockly.Field;

function Head(block: Blockly.Block): Blockly.Input {
    return block
        .appendDummyInput("HEAD")
        .appendField(new SpotField(), "SPOT")
        .appendField(new Blockly.FieldLabel("", "robotsimSlot"), "SLOT");
}

// Words in rows of their own under what came before, the first row's field the named one.
function WordRows(block: Blockly.Block, name: string, words: string): void {
    Rows(words, kNarrowWidth).forEach((row, i) => {
        const field = i === 0 ? name : `${name}${i}`;
        block.appendDummyInput(field).appendField(new Blockly.FieldLabel(row), field);
    });
}

function DefineInstruction(name: string): void {
    Blockly.Blocks[InstructionType(name)] = {
        init(this: Blockly.Block) {
            const words = WordsOf(name);
            const head = Head(this).appendField(
                new Blockly.FieldLabel(name, "robotsimName"),
                "NAME",
            );
            if (!narrow) head.appendField(new Blockly.FieldLabel(words.does), "DOES");
            else WordRows(this, "DOES", words.does);
            if (IsConditional(name) && !narrow)
                this.appendDummyInput("JUMPS")
                    .appendField(AsField(new TargetField()), "FIRST")
                    .appendField(new Blockly.FieldLabel(words.between ?? ""), "BETWEEN")
                    .appendField(AsField(new TargetField()), "SECOND")
                    .appendField(new Blockly.FieldLabel(words.after ?? ""), "AFTER");
            else if (IsConditional(name)) {
                this.appendDummyInput("JUMPS").appendField(AsField(new TargetField()), "FIRST");
                WordRows(this, "BETWEEN", words.between ?? "");
                this.appendDummyInput("JUMPS2").appendField(AsField(new TargetField()), "SECOND");
                if (words.after) WordRows(this, "AFTER", words.after);
            }
            this.setPreviousStatement(true);
            this.setNextStatement(true);
            this.setColour(IsConditional(name) ? kConditionalColour : kPlainColour);
            this.setTooltip(`${name}: ${words.does}`);
        },
    };
}

function DefineRaw(): void {
    Blockly.Blocks[kRawType] = {
        init(this: Blockly.Block) {
            Head(this).appendField(new LineField(""), "LINE");
            this.setPreviousStatement(true);
            this.setNextStatement(true);
            this.setColour(kRawColour);
        },
    };
}

// The words, in rows of at most `width` characters (a longer word alone on its row).
function Rows(words: string, width: number): string[] {
    const rows: string[] = [];
    for (const word of words.split(" ")) {
        const last = rows.length - 1;
        if (last >= 0 && rows[last].length + word.length < width) rows[last] += ` ${word}`;
        else rows.push(word);
    }
    return rows;
}

// A raw block's reason, visible on it; a block built again shows the new one.
export function ShowReason(block: Blockly.Block, reason: string): void {
    Rows(reason, narrow ? kNarrowWidth : kReasonWidth).forEach((row, i) =>
        block
            .appendDummyInput(`REASON${i}`)
            .appendField(new Blockly.FieldLabel(row, "robotsimReason")),
    );
    block.setTooltip(reason);
}

// Every kind, defined again in the language of the words (a block made later takes them).
export function DefineLineBlocks(): void {
    for (const name of InstructionNames()) DefineInstruction(name);
    DefineRaw();
}

// Why the blocks stay where they are, for a block's tooltip.
export function KeepsItsPlace(): string {
    return Tr("Blocks keep their place: to move a line, delete it and add it where it goes.");
}
