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
    tab: string; // which tab saved it
}

export const kWorkKey = "robotsim.work";

// The error a storage throws when it is full, by the names browsers give it.
export function IsQuotaError(error: unknown): boolean {
    return (
        error instanceof DOMException &&
        (error.name === "QuotaExceededError" || error.name === "NS_ERROR_DOM_QUOTA_REACHED")
    );
}

export class WorkStore {
    constructor(
        private readonly storage: KeyValueStorage,
        private readonly tab: string,
    ) {}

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

    // Whether the browser kept it: "kept", "full" when its storage for the page has no room
    // left, or "off" when it keeps nothing for the page (switched off, or a private window).
    Save(text: string, board: string): "kept" | "full" | "off" {
        try {
            this.storage.setItem(kWorkKey, JSON.stringify({ text, board, tab: this.tab }));
            return "kept";
        } catch (error) {
            return IsQuotaError(error) ? "full" : "off";
        }
    }

    // Whether a change of the stored entry (a storage event's key and new value) is another
    // tab saving its work over this tab's.
    SavedOverBy(key: string | null, newValue: string | null): boolean {
        if (key !== kWorkKey || newValue === null) return false;
        try {
            return (JSON.parse(newValue) as SavedWork).tab !== this.tab;
        } catch {
            return false;
        }
    }
}
