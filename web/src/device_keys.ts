// The keys the page names, as the device has them: a full keyboard's F-keys as the window names
// them; on a Chromebook, whose keyboard has none without holding Search, the table's other key
// for the action (Alt and a letter); on a touch screen no key at all, the action's caption
// instead.
import { kActions } from "./actions.js";

export type Keyboard = "full" | "chromebook" | "none";

export function DeviceKeyboard(): Keyboard {
    if (matchMedia("(hover: none) and (pointer: coarse)").matches) return "none";
    if (/\bCrOS\b/.test(navigator.userAgent)) return "chromebook";
    return "full";
}

const kFKey = /\b(?:(?:Ctrl|Alt|Shift)\+)*F(?:1[0-2]|[1-9])\b/;

// The key shown beside an action with these keys, "" for none.
export function ShownKey(keys: readonly string[], keyboard: Keyboard): string {
    if (keyboard === "none") return "";
    if (keyboard === "chromebook") return keys.find((key) => !kFKey.test(key)) ?? "";
    return keys[0] ?? "";
}

// A text with each F-key it names as the device has it: on a touch screen the action's caption
// (in the learner's words, by caption) in quotes.
export function KeysIn(
    text: string,
    keyboard: Keyboard,
    caption: (english: string) => string,
): string {
    if (keyboard === "full") return text;
    return text.replace(new RegExp(kFKey.source, "g"), (key) => {
        const action = kActions.find((row) => row.keys.includes(key));
        if (!action) return key;
        return keyboard === "none"
            ? `“${caption(action.words)}”`
            : ShownKey(action.keys, keyboard) || key;
    });
}
