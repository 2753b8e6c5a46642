// How the blocks look beyond Blockly's own styles: the running line, a jump's targets while the
// jump is selected, picking a target, and palette rows high enough for a finger and narrow
// enough for a phone.
import * as Blockly from "blockly/core";

let registered = false;

export function RegisterBlockStyle(): void {
    if (registered) return;
    registered = true;
    Blockly.Css.register(`
.robotsimRunning > .blocklyPath { stroke: #ffd600; stroke-width: 6px; }
.robotsimTarget > .blocklyPath { stroke: #ff6d00; stroke-width: 4px; stroke-dasharray: 8 4; }
.robotsimPicking .blocklyDraggable { cursor: crosshair; }
.robotsimPicking .robotsimLine > .blocklyPath { stroke: #ff6d00; stroke-width: 3px; }
.robotsimNote { position: absolute; left: 8px; right: 8px; bottom: 8px; z-index: 80;
  padding: 8px 12px; background: #fff8e1; color: #3e2723; border: 1px solid #8a6d1f;
  border-radius: 4px; font-size: 14px; pointer-events: none; }
.robotsimSlot, .robotsimName { font-weight: bold; }
.robotsimReason { font-style: italic; font-weight: normal; }
.blocklyToolboxCategory, .blocklyToolboxCategoryContainer { min-height: 44px; }
.blocklyToolboxCategory { display: flex; align-items: center; padding-right: 8px; }
.blocklyToolboxCategoryLabel { display: inline-block; white-space: normal; max-width: 7.5em;
  line-height: 1.2; }
.blocklyMenuItem { min-height: 44px; box-sizing: border-box; display: flex; align-items: center; }
`);
}
