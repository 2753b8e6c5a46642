// The learner's own board and text from before the first challenge or lesson they opened, kept
// in the browser's storage until the challenge is closed, so that "Close" gives them back even
// after a reload reopened the lesson.
import type { KeyValueStorage } from "./work_store.js";

export interface OwnWork {
    board: string;
    text: string;
}

export const kOwnWorkKey = "robotsim.own-work";

export class OwnWorkStore {
    constructor(private readonly storage: KeyValueStorage) {}

    // A challenge opens with none open: the work as it is now, unless a reload left the work
    // from before the challenge still kept, which stays.
    Keep(now: () => OwnWork): void {
        if (this.Kept()) return;
        try {
            this.storage.setItem(kOwnWorkKey, JSON.stringify(now()));
        } catch {
            // A full or switched-off storage keeps nothing: "Close" then leaves the work as it is.
        }
    }

    // The work to give back, taken out of the storage.
    Take(): OwnWork | null {
        const kept = this.Kept();
        try {
            this.storage.setItem(kOwnWorkKey, "null");
        } catch {
            // Nothing was kept.
        }
        return kept;
    }

    private Kept(): OwnWork | null {
        try {
            const kept = JSON.parse(this.storage.getItem(kOwnWorkKey) ?? "null") as OwnWork | null;
            if (kept && typeof kept.board === "string" && typeof kept.text === "string")
                return kept;
        } catch {
            // A damaged entry gives nothing back.
        }
        return null;
    }
}
