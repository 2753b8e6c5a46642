// The bars of controls over the board, one button with its words for every action: the run's
// (always in the same place, greyed when they do not apply, "Pause" reading "Resume" while
// paused, and the run's state in words beside them), the speed with its step interval, undo
// and redo, and the tools, the less frequent ones in the "More" menu. The keys and the context
// menu do the same actions, through the same table.
import type { WebRun } from "./robotsim_core.js";
import { ActionOfKey, KeyName, kActions, type ActionName } from "./actions.js";
import { DeviceKeyboard, ShownKey } from "./device_keys.js";
import { ElementById } from "./dom.js";
import { PopupMenu } from "./popup_menu.js";
import { Tr } from "./page_text.js";
import { LocaleNumber } from "./spin_text.js";

export type Actions = Record<ActionName, () => void>;

export class Toolbar {
    private readonly contextMenu = new PopupMenu(ElementById("menu"));
    private readonly moreMenu = new PopupMenu(ElementById("moreMenu"), ElementById("btnMore"));

    // blocked: whether the keys are held (a box is open); textHasFocus: whether Ctrl+Z and its
    // like belong to the text box, which undoes typing with them; blocksHaveFocus: whether they
    // and Ctrl+Enter (a block's menu) belong to the block view.
    constructor(
        private readonly run: WebRun,
        actions: Actions,
        blocked: () => boolean,
        textHasFocus: () => boolean,
        blocksHaveFocus: () => boolean = () => false,
    ) {
        // The menu names each action's key as this device has it.
        const keyboard = DeviceKeyboard();
        for (const item of document.querySelectorAll<HTMLElement>("#menu [data-action]")) {
            const kbd = item.querySelector("kbd");
            const action = kActions.find((row) => row.name === item.dataset.action);
            if (kbd && action) kbd.textContent = ShownKey(action.keys, keyboard);
        }
        document.addEventListener("click", (event) => {
            const control = (event.target as HTMLElement).closest<HTMLElement>("[data-action]");
            const name = control?.dataset.action as ActionName | undefined;
            if (name && !(control as HTMLButtonElement).disabled) actions[name]();
        });
        document.addEventListener("contextmenu", (event) => {
            // The block view has its own menu, and its own long press.
            if ((event.target as Element).closest?.("[data-own-menu]")) return;
            event.preventDefault();
            this.Show();
            this.contextMenu.OpenAt(event.clientX, event.clientY);
        });
        document.addEventListener("keydown", (event) => {
            const key = KeyName(event);
            if (key === "Escape") {
                this.contextMenu.Close();
                this.moreMenu.Close();
                return;
            }
            const name = ActionOfKey(key);
            if (!name || blocked()) return;
            if (/^Ctrl\+(Shift\+)?[ZY]$/.test(key) && (textHasFocus() || blocksHaveFocus())) return;
            if (key === "Ctrl+Enter" && blocksHaveFocus()) return;
            event.preventDefault();
            actions[name]();
        });
    }

    // Every control as the run now stands.
    Show(): void {
        const state = this.run.State();
        const going = state === "running" || state === "paused";
        for (const pause of document.querySelectorAll<HTMLButtonElement>('[data-action="pause"]')) {
            pause.firstChild!.textContent = state === "paused" ? Tr("Resume") : Tr("Pause");
            // The other caption, unseen, keeps the button as wide as the wider of the two.
            pause.dataset.other = state === "paused" ? Tr("Pause") : Tr("Resume");
            pause.disabled = !going;
        }
        this.Enable("stepBack", this.run.Steps() > 0);
        this.Enable("undo", this.run.CanUndo());
        this.Enable("redo", this.run.CanRedo());
        const words = this.run.StateText();
        ElementById("lblRunState").textContent =
            words.charAt(0).toLocaleUpperCase(document.documentElement.lang || undefined) +
            words.slice(1);
        ElementById("lblInterval").textContent = Tr("%1 ms", LocaleNumber(this.run.StepInterval()));
    }

    private Enable(action: ActionName, enabled: boolean): void {
        for (const control of document.querySelectorAll<HTMLButtonElement>(
            `[data-action="${action}"]`,
        ))
            control.disabled = !enabled;
    }
}
