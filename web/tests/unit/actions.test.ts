// @vitest-environment happy-dom
import { describe, expect, it } from "vitest";
import { ActionOfKey, KeyName, kActions, type PagePlace } from "../../src/actions.js";
import { LoadPage } from "./page_dom.js";

const press = (
    key: string,
    code: string,
    modifiers: Partial<{ ctrl: boolean; alt: boolean; shift: boolean }> = {},
) =>
    KeyName({
        key,
        code,
        ctrlKey: !!modifiers.ctrl,
        altKey: !!modifiers.alt,
        shiftKey: !!modifiers.shift,
    });

describe("the page's actions and their keys", () => {
    it("names a key by its place, a letter the same on every layout", () => {
        expect(press("F8", "F8")).toBe("F8");
        expect(press("F8", "F8", { shift: true })).toBe("Shift+F8");
        expect(press("π", "KeyP", { alt: true })).toBe("Alt+P");
        expect(press("O", "KeyO", { ctrl: true, shift: true })).toBe("Ctrl+Shift+O");
        expect(press("Enter", "Enter", { ctrl: true })).toBe("Ctrl+Enter");
        expect(ActionOfKey("Alt+P")).toBe("pause");
        expect(ActionOfKey("Ctrl+Y")).toBe("redo");
        expect(ActionOfKey("Alt+X")).toBeUndefined();
    });

    it("gives every action with an F-key a key without one, and each key one action", () => {
        for (const action of kActions) {
            if (action.keys.some((key) => /F\d/.test(key)))
                expect(
                    action.keys.some((key) => !/F\d/.test(key)),
                    action.name,
                ).toBe(true);
        }
        const keys = kActions.flatMap((action) => action.keys);
        expect(new Set(keys).size).toBe(keys.length);
    });

    // The guide's tables are held against the same table by tests/docs/keys_tables.py.
    it("shows each action where the table says, in its words", () => {
        LoadPage();
        const places: [string, PagePlace][] = [
            ["#moreMenu", "More menu"],
            ["#menu", "context menu"],
            ["#bars", "toolbar"],
            ["#frmChallenge", "challenge panel"],
            ["#controls", "board controls"],
        ];
        for (const action of kActions) {
            const found = new Set<PagePlace>();
            for (const control of document.querySelectorAll<HTMLElement>(
                `[data-action="${action.name}"]`,
            )) {
                const place = places.find(([selector]) => control.closest(selector));
                expect(place, `${action.name} outside every place`).toBeDefined();
                found.add(place![1]);
                const words =
                    control.getAttribute("aria-label") ?? control.firstChild?.textContent?.trim();
                expect(words, `${action.name} in the ${place![1]}`).toBe(action.words);
            }
            expect([...found].sort(), action.name).toEqual([...action.shows].sort());
            // A touch screen has no keys and opens no context menu by a right click.
            expect(
                action.shows.some((place) => place !== "context menu"),
                action.name,
            ).toBe(true);
        }
    });
});
