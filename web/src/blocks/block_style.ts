// How the blocks look beyond Blockly's own styles: the running line, a jump's targets while the
// jump is selected, picking a target, and palette rows high enough for a finger.
import * as Blockly from "blockly/core";

let registered = false;

export function RegisterBlockStyle(): void {
    if (registered) return;
    registered = true;
    Blockly.Css.register(`
.robotsimRunning > .blocklyPath { stroke: #ffd600; stroke-width: 6px; }
.robotsimTarget > .blocklyPath { stroke: #ff6d00; stroke-width: 4px; stroke-dasharray: 8 4; }
.robotsimPicking .blocklyDraggable { cursor: crosshair; }
.robotsimSlot, .robotsimName { font-weight: bold; }
.robotsimReason { font-style: italic; }
.blocklyToolboxCategory, .blocklyToolboxCategoryContainer { min-height: 44px; }
.blocklyToolboxCategoryLabel { line-height: 44px; }
.blocklyMenuItem { min-height: 44px; box-sizing: border-box; display: flex; align-items: center; }
`);
}
