// Every action of the page, each with the keys that do it: the window's own first, then, for
// an action the window gives an F-key, one that a Chromebook's keyboard has without holding
// Search (Alt and a letter; Ctrl+Enter to start). The toolbar, the menus and the keys all do an
// action through this one table, and the learner's guide lists the same keys.

export type ActionName =
    | "start"
    | "pause"
    | "step"
    | "stepBack"
    | "reset"
    | "faster"
    | "slower"
    | "generate"
    | "note"
    | "breakpoint"
    | "robotState"
    | "runDetails"
    | "reference"
    | "checkText"
    | "openBoard"
    | "saveBoard"
    | "saveProgram"
    | "savePicture"
    | "saveAnimation"
    | "showShutOff"
    | "undo"
    | "redo"
    | "copyLink"
    | "language"
    | "openChallenge"
    | "checkProgram"
    | "openCourse";

export interface ActionRow {
    name: ActionName;
    keys: readonly string[];
}

export const kActions: readonly ActionRow[] = [
    { name: "start", keys: ["Ctrl+Enter"] },
    { name: "note", keys: ["F1", "Alt+A"] },
    { name: "pause", keys: ["F8", "Alt+P"] },
    { name: "step", keys: ["F10", "Alt+S"] },
    { name: "stepBack", keys: ["Shift+F8", "Alt+B"] },
    { name: "breakpoint", keys: ["F9", "Alt+K"] },
    { name: "robotState", keys: ["F2", "Alt+R"] },
    { name: "runDetails", keys: ["F6", "Alt+I"] },
    { name: "reference", keys: ["Shift+F1", "Alt+H"] },
    { name: "checkText", keys: ["Shift+F7", "Alt+C"] },
    { name: "openBoard", keys: ["Ctrl+Shift+O"] },
    { name: "saveBoard", keys: ["Ctrl+Shift+S"] },
    { name: "saveProgram", keys: ["Ctrl+S"] },
    { name: "undo", keys: ["Ctrl+Z"] },
    { name: "redo", keys: ["Ctrl+Shift+Z", "Ctrl+Y"] },
    { name: "copyLink", keys: ["Ctrl+Shift+L"] },
    { name: "openChallenge", keys: ["Alt+Shift+C"] },
    { name: "checkProgram", keys: ["F7", "Alt+G"] },
    { name: "reset", keys: [] },
    { name: "faster", keys: [] },
    { name: "slower", keys: [] },
    { name: "generate", keys: [] },
    { name: "savePicture", keys: [] },
    { name: "saveAnimation", keys: [] },
    { name: "showShutOff", keys: [] },
    { name: "language", keys: [] },
    { name: "openCourse", keys: [] },
];

// A key press as the table names it: "Ctrl+Shift+O", "Alt+P", "F10". A letter is named by its
// key's place on the keyboard, so that Alt and a letter names the same on every layout.
export function KeyName(key: {
    key: string;
    code: string;
    ctrlKey: boolean;
    altKey: boolean;
    shiftKey: boolean;
}): string {
    const name = key.code.startsWith("Key") ? key.code.slice(3) : key.key;
    return `${key.ctrlKey ? "Ctrl+" : ""}${key.altKey ? "Alt+" : ""}${
        key.shiftKey ? "Shift+" : ""
    }${name.length === 1 ? name.toUpperCase() : name}`;
}

// The action a key press does, if any.
export function ActionOfKey(name: string): ActionName | undefined {
    return kActions.find((action) => action.keys.includes(name))?.name;
}
