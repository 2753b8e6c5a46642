// What the page tells the learner: the window's modal box (the run waits while it is open),
// the notice at the bottom, and what a screen reader hears through the live region.
import { ElementById } from "./dom.js";
import { InLanguageDirection } from "./page_text.js";

export class PageMessages {
    private readonly box = ElementById<HTMLDialogElement>("box");

    // closed: after the box closes, as the window goes on after its box.
    constructor(private readonly closed: () => void) {}

    // The dialog's own state: its "close" event comes a task after it has closed, and a key
    // pressed in between is the learner's, not the box's.
    IsBoxOpen(): boolean {
        return this.box.open;
    }

    ShowBox(text: string, error: boolean): Promise<void> {
        ElementById("boxText").textContent = InLanguageDirection(text);
        this.box.classList.toggle("error", error);
        this.box.showModal();
        return new Promise((resolve) => {
            this.box.addEventListener(
                "close",
                () => {
                    this.closed();
                    resolve();
                },
                { once: true },
            );
        });
    }

    Tell(text: string): HTMLElement {
        const notice = ElementById("notice");
        notice.textContent = InLanguageDirection(text);
        notice.hidden = false;
        return notice;
    }

    // A text for a screen reader, through the live region.
    Say(text: string): void {
        const region = ElementById("announcer");
        // A live region speaks a change: the same text again gets a blank so that it is heard.
        region.textContent = region.textContent === text ? `${text}\u00a0` : text;
    }
}
