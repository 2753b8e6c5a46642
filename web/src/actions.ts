// Every action of the page, each with the keys that do it: the window's own first, then, for
// an action the window gives an F-key, one that a Chromebook's keyboard has without holding
// Search (Alt and a letter; Ctrl+Enter to start). The toolbar, the menus and the keys all do an
// action through this one table, made from the window's and the page's one table of actions
// (data/actions.json), and the learner's guide lists the same keys.
import { kActionTable, type PagePlace } from "../generated/action_table.js";

export type { PagePlace };
export type ActionName = (typeof kActionTable)[number]["name"];

export interface ActionRow {
    name: ActionName;
    words: string; // the caption in English
    keys: readonly string[];
    shows: readonly PagePlace[]; // where a person finds it, besides its keys
}

export const kActions: readonly ActionRow[] = kActionTable;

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
