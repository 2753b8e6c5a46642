import { describe, expect, it } from "vitest";
import { KeysIn, ShownKey } from "../../src/device_keys.js";

describe("keys as the device has them", () => {
    it.each([
        [["F8", "Alt+P"], "full", "F8"],
        [["F8", "Alt+P"], "chromebook", "Alt+P"],
        [["F8", "Alt+P"], "none", ""],
        // A key a Chromebook has too is shown there as it is.
        [["Ctrl+Shift+O"], "chromebook", "Ctrl+Shift+O"],
        [[], "full", ""],
    ] as const)("%j on a %s keyboard shows %j", (keys, keyboard, shown) => {
        expect(ShownKey(keys, keyboard)).toBe(shown);
    });

    const words = (english: string) => `[${english}]`;
    it.each([
        ["1 finding: Shift+F7 lists them.", "chromebook", "1 finding: Alt+C lists them."],
        ["1 finding: Shift+F7 lists them.", "none", "1 finding: “[Check text]” lists them."],
        ["1 finding: Shift+F7 lists them.", "full", "1 finding: Shift+F7 lists them."],
        // F7 alone is another action than Shift+F7; a key of no action stays.
        [
            "F7 checks, F10 steps, F12 nothing.",
            "chromebook",
            "Alt+G checks, Alt+S steps, F12 nothing.",
        ],
    ] as const)("%j on a %s keyboard reads %j", (text, keyboard, shown) => {
        expect(KeysIn(text, keyboard, words)).toBe(shown);
    });
});
