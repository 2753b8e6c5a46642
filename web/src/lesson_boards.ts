// The boards of the open challenge beside its task, in the order the check runs them: a board
// file's and a drawn board each with one tap, generated ones by their seed. The one on the
// board is marked; once the learner edits, generates or opens a board of their own, it is
// marked as theirs, and the check still runs on every board of the challenge.
import type { BoardEntry } from "./robotsim_core.js";
import { ElementById } from "./dom.js";
import { Tr } from "./page_text.js";

export interface LessonBoardsHost {
    // Puts the challenge's run (0 for the first) on the board.
    OpenRun(run: number): Promise<void>;
    // How many times the board was changed from outside the program.
    BoardChanges(): number;
}

// An entry's words, as the window's list of a challenge's boards has them.
export function EntryText(entry: BoardEntry, index: number): string {
    if (entry.kind === "file") return entry.name ?? "";
    if (entry.kind === "drawn") return Tr("Board %1 (drawn in the challenge)", index + 1);
    const count = (entry.lastSeed ?? 0) - (entry.firstSeed ?? 0) + 1;
    return Tr(
        "%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)",
        count,
        entry.cols ?? 0,
        entry.rows ?? 0,
        entry.borders ?? 0,
        entry.firstSeed ?? 0,
        entry.lastSeed ?? 0,
    );
}

// The run of an entry's board with the seed typed, kept within the entry's seeds.
export function RunOfSeed(entry: BoardEntry, seed: number): number {
    const first = entry.firstSeed ?? 0;
    const last = entry.lastSeed ?? first;
    const kept = Number.isFinite(seed) ? Math.min(last, Math.max(first, Math.round(seed))) : first;
    return entry.firstRun + kept - first;
}

export class LessonBoards {
    private readonly list = ElementById<HTMLUListElement>("lstLessonBoards");
    private entries: BoardEntry[] = [];
    private shownRun = -1;
    private changesAtOpen = -1;
    private shown = "";

    constructor(private readonly host: LessonBoardsHost) {}

    // A challenge opened: its entries listed, its first board on the board.
    async Open(entries: BoardEntry[]): Promise<void> {
        this.entries = entries;
        this.shown = "";
        this.list.replaceChildren(...entries.map((entry, index) => this.Item(entry, index)));
        const own = document.createElement("li");
        own.id = "lblOwnBoard";
        own.textContent = Tr("Your own board");
        own.hidden = true;
        this.list.append(own);
        await this.OpenRun(0);
    }

    async OpenRun(run: number): Promise<void> {
        await this.host.OpenRun(run);
        this.Opened(run);
    }

    // A board of the challenge is on the board (-1: one that is not listed, a failing one).
    Opened(run: number): void {
        this.shownRun = run;
        this.changesAtOpen = this.host.BoardChanges();
        this.Show();
    }

    // The page's language changed: the entries in its words.
    Relabel(): void {
        this.entries.forEach((entry, index) => {
            ElementById(`btnLessonBoard${index}`).textContent = EntryText(entry, index);
            const label = document.querySelector(`label[for="spinLessonSeed${index}"]`);
            if (label) label.textContent = Tr("Seed:");
        });
        const own = document.getElementById("lblOwnBoard");
        if (own) own.textContent = Tr("Your own board");
    }

    Close(): void {
        this.entries = [];
        this.shownRun = -1;
        this.changesAtOpen = -1;
        this.list.replaceChildren();
    }

    // The marks as the board now stands: cheap when nothing changed, as it runs every frame.
    Show(): void {
        if (this.changesAtOpen < 0) return;
        const own = this.host.BoardChanges() !== this.changesAtOpen;
        const now = `${own ? -1 : this.shownRun}`;
        if (now === this.shown) return;
        this.shown = now;
        const run = own ? -1 : this.shownRun;
        this.entries.forEach((entry, index) => {
            const button = ElementById<HTMLButtonElement>(`btnLessonBoard${index}`);
            const count =
                entry.kind === "generated" ? (entry.lastSeed ?? 0) - (entry.firstSeed ?? 0) + 1 : 1;
            const within = run >= entry.firstRun && run < entry.firstRun + count;
            if (within) button.setAttribute("aria-current", "true");
            else button.removeAttribute("aria-current");
            const seed = document.getElementById(
                `spinLessonSeed${index}`,
            ) as HTMLInputElement | null;
            if (seed && within) seed.value = String((entry.firstSeed ?? 0) + run - entry.firstRun);
        });
        ElementById("lblOwnBoard").hidden = !own;
    }

    private Item(entry: BoardEntry, index: number): HTMLLIElement {
        const item = document.createElement("li");
        const button = document.createElement("button");
        button.type = "button";
        button.id = `btnLessonBoard${index}`;
        button.textContent = EntryText(entry, index);
        button.addEventListener("click", () => void this.OpenRun(entry.firstRun));
        item.append(button);
        if (entry.kind === "generated") {
            const field = document.createElement("span");
            field.className = "field";
            const label = document.createElement("label");
            label.htmlFor = `spinLessonSeed${index}`;
            label.textContent = Tr("Seed:");
            const seed = document.createElement("input");
            seed.id = `spinLessonSeed${index}`;
            seed.type = "number";
            seed.inputMode = "numeric";
            seed.min = String(entry.firstSeed);
            seed.max = String(entry.lastSeed);
            seed.value = String(entry.firstSeed);
            seed.addEventListener(
                "change",
                () => void this.OpenRun(RunOfSeed(entry, seed.valueAsNumber)),
            );
            field.append(label, seed);
            item.append(field);
        }
        return item;
    }
}
