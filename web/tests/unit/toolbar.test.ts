// @vitest-environment happy-dom
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import type { ActionName } from "../../src/actions.js";
import type { WebRun } from "../../src/robotsim_core.js";
import { Toolbar, type Actions } from "../../src/toolbar.js";
import { LoadPage, MakeRun } from "./page_dom.js";

const done: string[] = [];
const actions = new Proxy({}, { get: (_, name: string) => () => done.push(name) }) as Actions;
const button = (action: ActionName) =>
    document.querySelector<HTMLButtonElement>(`#bars [data-action="${action}"]`)!;
const key = (init: KeyboardEventInit) =>
    document.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true, ...init }));

// One page and one toolbar for the file: its keys listen on the document.
const answers: Partial<Record<keyof WebRun, unknown>> = {};
let boxOpen = false;
let textFocused = false;
let blocksFocused = false;
let toolbar: Toolbar;

describe("the bars of controls", () => {
    beforeAll(() => {
        LoadPage();
        toolbar = new Toolbar(
            MakeRun(answers).run,
            actions,
            () => boxOpen,
            () => textFocused,
            () => blocksFocused,
        );
    });
    beforeEach(() => {
        done.length = 0;
        boxOpen = textFocused = blocksFocused = false;
        Object.assign(answers, {
            State: "idle",
            Steps: 0,
            CanUndo: false,
            CanRedo: false,
            StateText: "idle",
            StepInterval: 50,
        });
    });

    it("grey what does not apply, read Resume while paused, and say the state in words", () => {
        answers.CanRedo = true;
        toolbar.Show();
        expect(button("pause").disabled).toBe(true);
        expect(button("stepBack").disabled).toBe(true);
        expect(button("undo").disabled).toBe(true);
        expect(button("redo").disabled).toBe(false);
        expect(document.getElementById("lblRunState")!.textContent).toBe("Idle");
        expect(document.getElementById("lblInterval")!.textContent).toBe("50 ms");
        Object.assign(answers, { State: "paused", Steps: 3, StateText: "paused" });
        toolbar.Show();
        expect(button("pause").disabled).toBe(false);
        expect(button("pause").textContent).toBe("Resume");
        expect(document.getElementById("mitPause")!.firstChild!.textContent).toBe("Resume");
        expect(button("stepBack").disabled).toBe(false);
        expect(document.getElementById("lblRunState")!.textContent).toBe("Paused");
    });

    it("do an action by its button, its menu item, or a key with or without F", () => {
        Object.assign(answers, { State: "running", Steps: 1, CanUndo: true, StateText: "running" });
        toolbar.Show();
        button("start").click();
        document.getElementById("mitStepBack")!.click();
        key({ key: "F10", code: "F10" });
        key({ key: "p", code: "KeyP", altKey: true });
        key({ key: "Enter", code: "Enter", ctrlKey: true });
        expect(done).toEqual(["start", "stepBack", "step", "pause", "start"]);
        // The text box undoes its typing with Ctrl+Z; an open box holds every key.
        textFocused = true;
        key({ key: "z", code: "KeyZ", ctrlKey: true });
        boxOpen = true;
        key({ key: "F8", code: "F8" });
        expect(done).toHaveLength(5);
        // The block view undoes with Ctrl+Z too, and opens a block's menu with Ctrl+Enter; its
        // F-keys and Alt keys are still the page's.
        boxOpen = false;
        blocksFocused = true;
        key({ key: "z", code: "KeyZ", ctrlKey: true });
        key({ key: "Enter", code: "Enter", ctrlKey: true });
        key({ key: "s", code: "KeyS", altKey: true });
        expect(done.slice(5)).toEqual(["step"]);
        done.length = 5;
        // A greyed button does nothing.
        button("redo").click();
        expect(done).toHaveLength(5);
    });

    it("open the More menu by a tap or the keyboard, and close it with Escape", () => {
        const more = document.getElementById("btnMore") as HTMLButtonElement;
        const menu = document.getElementById("moreMenu")!;
        more.click();
        expect(menu.hidden).toBe(false);
        expect(more.getAttribute("aria-expanded")).toBe("true");
        const items = [...menu.querySelectorAll<HTMLButtonElement>("button")];
        expect(document.activeElement).toBe(items[0]);
        items[0].dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true }));
        expect(document.activeElement).toBe(items[1]);
        items[1].dispatchEvent(new KeyboardEvent("keydown", { key: "End", bubbles: true }));
        expect(document.activeElement).toBe(items[items.length - 1]);
        items[items.length - 1].dispatchEvent(
            new KeyboardEvent("keydown", { key: "Escape", bubbles: true }),
        );
        expect(menu.hidden).toBe(true);
        expect(document.activeElement).toBe(more);
        more.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true }));
        expect(menu.hidden).toBe(false);
        items[2].click();
        expect(done).toEqual(["saveProgram"]);
        expect(menu.hidden).toBe(true);
    });
});
