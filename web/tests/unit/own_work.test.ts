import { describe, expect, it } from "vitest";
import { kOwnWorkKey, OwnWorkStore } from "../../src/own_work.js";

function Storage(entries: Record<string, string> = {}) {
    return {
        entries,
        getItem: (key: string) => entries[key] ?? null,
        setItem: (key: string, value: string) => {
            entries[key] = value;
        },
    };
}

describe("the learner's own work from before a challenge", () => {
    it("is given back once, and a reload in between keeps the first", () => {
        const storage = Storage();
        new OwnWorkStore(storage).Keep(() => ({ board: "mine", text: "00Go" }));
        // The reload reopens the lesson, whose board is on the board now.
        const reloaded = new OwnWorkStore(storage);
        reloaded.Keep(() => ({ board: "lesson's", text: "draft" }));
        expect(reloaded.Take()).toEqual({ board: "mine", text: "00Go" });
        expect(reloaded.Take()).toBeNull();
    });

    it.each([["not json"], ['{"board": 3}'], ["null"]])("gives nothing back for %j", (entry) => {
        const store = new OwnWorkStore(Storage({ [kOwnWorkKey]: entry }));
        expect(store.Take()).toBeNull();
    });

    it("keeps nothing, and says nothing, when the storage is full", () => {
        const storage = {
            ...Storage(),
            setItem: () => {
                throw new DOMException("full", "QuotaExceededError");
            },
        };
        const store = new OwnWorkStore(storage);
        store.Keep(() => ({ board: "mine", text: "" }));
        expect(store.Take()).toBeNull();
    });
});
