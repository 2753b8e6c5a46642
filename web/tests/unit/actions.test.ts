import { describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { ActionOfKey, KeyName, kActions } from "../../src/actions.js";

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

// The keys a cell of the guide's table names ("Ctrl+Z / Ctrl+Shift+Z or Ctrl+Y", "F1 (...)").
function KeysIn(cell: string): string[] {
    return cell.match(/(?:(?:Ctrl|Alt|Shift)\+)*(?:F\d+|Enter|Space|[A-Z])\b/g) ?? [];
}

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

    it("has the keys the learner's guide lists, each action's all in one row", () => {
        const guide = readFileSync(join(__dirname, "../../../docs/learners.md"), "utf8");
        const table = guide.slice(
            guide.indexOf("<!-- page keys -->"),
            guide.indexOf("<!-- /page keys -->"),
        );
        const rows = table
            .split("\n")
            .filter((line) => line.startsWith("|"))
            .slice(2);
        expect(rows.length).toBeGreaterThan(15);
        const rowOf = new Map<string, string[]>();
        for (const row of rows) {
            const [, , page, chromebook] = row.split("|");
            const keys = [...KeysIn(page), ...KeysIn(chromebook)];
            for (const key of keys) {
                const action = ActionOfKey(key);
                if (action)
                    // not the text box's own Ctrl+Space
                    rowOf.set(action, [...(rowOf.get(action) ?? []), key]);
            }
        }
        for (const action of kActions.filter((row) => row.keys.length > 0))
            expect(rowOf.get(action.name)?.sort(), action.name).toEqual([...action.keys].sort());
    });
});
