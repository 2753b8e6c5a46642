import { describe, expect, it } from "vitest";
import { kWorkKey, WorkStore, type KeyValueStorage } from "../../src/work_store.js";

class MemoryStorage implements KeyValueStorage {
    items = new Map<string, string>();
    full = false;
    getItem(key: string) { return this.items.get(key) ?? null; }
    setItem(key: string, value: string) {
        if (this.full)
            throw new Error("QuotaExceededError");
        this.items.set(key, value);
    }
}

describe("the work kept in the browser", () => {
    it("gives back what the last tab saved", () => {
        const storage = new MemoryStorage();
        const first = new WorkStore(storage, "a");
        const second = new WorkStore(storage, "b");
        expect(first.Load()).toBeNull();
        expect(first.Save("00Go", "board 1")).toBe(true);
        expect(second.Save("00Turn", "board 2")).toBe(true);
        expect(new WorkStore(storage, "c").Load()).toEqual({ text: "00Turn", board: "board 2", tab: "b" });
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

    it("starts as new on a damaged entry, and says when the browser keeps nothing", () => {
        const storage = new MemoryStorage();
        storage.items.set(kWorkKey, "{not json");
        expect(new WorkStore(storage, "a").Load()).toBeNull();
        storage.items.set(kWorkKey, JSON.stringify({ text: 5 }));
        expect(new WorkStore(storage, "a").Load()).toBeNull();
        storage.full = true;
        expect(new WorkStore(storage, "a").Save("00Go", "")).toBe(false);
    });
});
