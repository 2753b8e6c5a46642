// The learner's work (the program text and the board) kept in the browser's storage, so that
// it survives a reload and a closed tab. Each tab saves its own work; the last to save is what
// a new tab opens. A tab whose work another tab saved over is told so, and keeps its own.

export interface KeyValueStorage {
    getItem(key: string): string | null;
    setItem(key: string, value: string): void;
}

export interface SavedWork {
    text: string;
    board: string;
    tab: string;  // which tab saved it
}

export const kWorkKey = "robotsim.work";

export class WorkStore {
    constructor(private readonly storage: KeyValueStorage, private readonly tab: string) {}

    Load(): SavedWork | null {
        try {
            const saved = JSON.parse(this.storage.getItem(kWorkKey) ?? "null") as SavedWork | null;
            if (saved && typeof saved.text === "string" && typeof saved.board === "string")
                return saved;
        } catch {
            // A damaged entry is no work: the page starts as new.
        }
        return null;
    }

    // False when the browser would not keep it (storage full or switched off).
    Save(text: string, board: string): boolean {
        try {
            this.storage.setItem(kWorkKey, JSON.stringify({ text, board, tab: this.tab }));
            return true;
        } catch {
            return false;
        }
    }

    // Whether a change of the stored entry (a storage event's key and new value) is another
    // tab saving its work over this tab's.
    SavedOverBy(key: string | null, newValue: string | null): boolean {
        if (key !== kWorkKey || newValue === null)
            return false;
        try {
            return (JSON.parse(newValue) as SavedWork).tab !== this.tab;
        } catch {
            return false;
        }
    }
}
