// The list that Ctrl+Space opens under the text box's caret, as the window's completer: the
// arrows choose, Enter or Tab puts the name in (kept in the box's own undo), Escape or any
// other key closes it; a click puts a name in too.
import { LineAt } from "./breakpoint_lines.js";
import { NameBegun, NamesOffered, WithName } from "./completion.js";

export class CompletionPopup {
    private offered: string[] = [];
    private chosen = 0;

    constructor(
        private readonly memo: HTMLTextAreaElement,
        private readonly list: HTMLUListElement,
        private readonly names: readonly string[],
        private readonly lineHeight: number,
        private readonly padding: number,
    ) {
        // Tied to the box, which names the chosen name by aria-activedescendant while it is
        // open (a text box may not say it is expanded).
        memo.setAttribute("aria-controls", list.id);
        memo.addEventListener("keydown", (event) => this.Key(event));
        memo.addEventListener("blur", () => this.Close());
        // The press would take the focus from the box before the click lands.
        list.addEventListener("mousedown", (event) => {
            event.preventDefault();
            const item = (event.target as HTMLElement).closest("li");
            if (item) {
                this.chosen = Number(item.dataset.index);
                this.Insert();
            }
        });
    }

    private Key(event: KeyboardEvent): void {
        const handled = () => {
            event.preventDefault();
            event.stopPropagation();
        };
        if (event.code === "Space" && event.ctrlKey && !event.altKey && !event.shiftKey) {
            handled();
            this.Open();
            return;
        }
        if (this.list.hidden) return;
        switch (event.key) {
            case "ArrowDown":
            case "ArrowUp":
                handled();
                this.Choose(this.chosen + (event.key === "ArrowDown" ? 1 : -1));
                return;
            case "Enter":
            case "Tab":
                handled();
                this.Insert();
                return;
            case "Escape":
                handled();
                this.Close();
                return;
            default:
                this.Close();
        }
    }

    private Open(): void {
        const caret = this.memo.selectionStart;
        this.offered = NamesOffered(this.names, NameBegun(this.memo.value, caret));
        if (this.offered.length === 0) {
            this.Close();
            return;
        }
        this.list.replaceChildren(
            ...this.offered.map((name, index) => {
                const item = document.createElement("li");
                item.id = `cmp-${index}`;
                item.dataset.index = String(index);
                item.setAttribute("role", "option");
                item.textContent = name;
                return item;
            }),
        );
        const text = this.memo.value;
        const column = caret - (text.lastIndexOf("\n", caret - 1) + 1);
        const style = getComputedStyle(this.memo);
        const measure = document.createElement("canvas").getContext("2d");
        if (measure) measure.font = style.font;
        const charWidth = measure ? measure.measureText("0").width : 8;
        const top =
            this.memo.offsetTop + this.padding + (LineAt(text, caret) + 1) * this.lineHeight;
        const left = this.memo.offsetLeft + this.padding + column * charWidth;
        this.list.style.top = `${top - this.memo.scrollTop}px`;
        this.list.style.left = `${Math.max(0, left - this.memo.scrollLeft)}px`;
        this.list.hidden = false;
        this.Choose(0);
    }

    private Choose(index: number): void {
        this.chosen = (index + this.offered.length) % this.offered.length;
        for (const item of this.list.children)
            item.setAttribute("aria-selected", String(item.id === `cmp-${this.chosen}`));
        this.memo.setAttribute("aria-activedescendant", `cmp-${this.chosen}`);
        this.list.children[this.chosen]?.scrollIntoView({ block: "nearest" });
    }

    private Insert(): void {
        const name = this.offered[this.chosen];
        const caret = this.memo.selectionStart;
        const changed = name === undefined ? null : WithName(this.memo.value, caret, name);
        this.Close();
        if (!changed || name === undefined) return;
        // Typed as the learner would type it, so the box's undo takes it back and the page
        // hears of it as of any edit.
        this.memo.setSelectionRange(changed.caret - name.length, caret);
        if (!document.execCommand("insertText", false, name)) {
            this.memo.value = changed.text;
            this.memo.setSelectionRange(changed.caret, changed.caret);
            this.memo.dispatchEvent(new Event("input"));
        }
    }

    private Close(): void {
        if (this.list.hidden) return;
        this.list.hidden = true;
        this.memo.removeAttribute("aria-activedescendant");
    }
}
