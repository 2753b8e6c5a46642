import { describe, expect, it } from "vitest";
import { kWorkKey, WorkStore, type KeyValueStorage } from "../../src/work_store.js";

// A storage that refuses as a browser's does: full, or switched off for the page.
class MemoryStorage implements KeyValueStorage {
    items = new Map<string, string>();
    refuses: "" | "QuotaExceededError" | "SecurityError" = "";
    getItem(key: string) {
        return this.items.get(key) ?? null;
    }
    setItem(key: string, value: string) {
        if (this.refuses) throw new DOMException("refused", this.refuses);
        this.items.set(key, value);
    }
}

describe("the work kept in the browser", () => {
    it("gives back what the last tab saved", () => {
        const storage = new MemoryStorage();
        const first = new WorkStore(storage, "a");
        const second = new WorkStore(storage, "b");
        expect(first.Load()).toBeNull();
        expect(first.Save("00Go", "board 1")).toBe("kept");
        expect(second.Save("00Turn", "board 2")).toBe("kept");
        expect(new WorkStore(storage, "c").Load()).toEqual({
            text: "00Turn",
            board: "board 2",
            tab: "b",
        });
    });

    it("tells a tab when another saved over its work, not when it saved itself", () => {
        const storage = new MemoryStorage();
        const mine = new WorkStore(storage, "a");
        const theirs = JSON.stringify({ text: "", board: "", tab: "b" });
        const own = JSON.stringify({ text: "", board: "", tab: "a" });
        expect(mine.SavedOverBy(kWorkKey, theirs)).toBe(true);
        expect(mine.SavedOverBy(kWorkKey, own)).toBe(false);
        expect(mine.SavedOverBy("other", theirs)).toBe(false);
        expect(mine.SavedOverBy(kWorkKey, null)).toBe(false);
        expect(mine.SavedOverBy(kWorkKey, "{broken")).toBe(false);
    });

    it("starts as new on a damaged entry, and says whether the storage is full or off", () => {
        const storage = new MemoryStorage();
        storage.items.set(kWorkKey, "{not json");
        expect(new WorkStore(storage, "a").Load()).toBeNull();
        storage.items.set(kWorkKey, JSON.stringify({ text: 5 }));
        expect(new WorkStore(storage, "a").Load()).toBeNull();
        storage.refuses = "QuotaExceededError";
        expect(new WorkStore(storage, "a").Save("00Go", "")).toBe("full");
        storage.refuses = "SecurityError";
        expect(new WorkStore(storage, "a").Save("00Go", "")).toBe("off");
    });
});
