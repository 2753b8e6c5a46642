// What Blockly offers that would edit the blocks outside the text is taken away: its own undo
// (the text box's is the one history), copying, pasting and duplicating (a line comes from the
// palette), comments, folding and disabling. Deleting, the keys that move about the blocks and
// the palette, and choosing from the palette by keyboard stay Blockly's own.
import * as Blockly from "blockly/core";

const kMenuItems = [
    "blockDuplicate",
    "blockComment",
    "blockInline",
    "blockCollapseExpand",
    "blockDisable",
    "blockHelp",
    "cleanWorkspace",
    "collapseWorkspace",
    "expandWorkspace",
    "workspaceDelete",
];
const kShortcuts = ["copy", "cut", "paste", "duplicate", "cleanup"];

// Once for the page: the menus and keys are Blockly's, for every workspace.
export function TrimBlocklyMenusAndKeys(): void {
    const menus = Blockly.ContextMenuRegistry.registry;
    for (const id of kMenuItems) if (menus.getItem(id)) menus.unregister(id);
    const keys = Blockly.ShortcutRegistry.registry;
    for (const name of kShortcuts) if (keys.getRegistry()[name]) keys.unregister(name);
}

// Undo and redo in the workspace (Ctrl+Z, Ctrl+Y, its menu) are the text box's.
export function UseHostHistory(
    workspace: Blockly.WorkspaceSvg,
    history: { Undo(): void; Redo(): void },
): void {
    workspace.undo = (redo?: boolean) => (redo ? history.Redo() : history.Undo());
    workspace.redo = () => history.Redo();
}
