import { describe, expect, it } from "vitest";
import { CourseKey, CourseStore, LessonState, type LessonRow } from "../../src/course_store.js";
import type { KeyValueStorage } from "../../src/work_store.js";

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

const row = (changes: Partial<LessonRow>): LessonRow => ({
    title: "Walk",
    tries: 0,
    failures: 0,
    passed: false,
    open: true,
    hintsAvailable: 0,
    hints: [],
    nextHintAfter: -1,
    starter: "",
    program: "",
    ...changes,
});

describe("a course's progress kept in the browser", () => {
    it("keeps one entry for each course's title, and sets an unreadable one aside", () => {
        const storage = new MemoryStorage();
        const store = new CourseStore(storage);
        expect(store.Load("First steps")).toBe("");
        expect(store.Save("First steps", "robotsim progress 1\n")).toBe("kept");
        expect(store.Save("Other", "robotsim progress 1\ncourse Other\n")).toBe("kept");
        expect(store.Load("First steps")).toBe("robotsim progress 1\n");
        store.SetAside("First steps", "broken");
        expect(storage.items.get(`${CourseKey("First steps")}.unreadable`)).toBe("broken");
        expect(store.Load("First steps")).toBe("robotsim progress 1\n");
    });

    it("says whether the storage is full or off", () => {
        const storage = new MemoryStorage();
        const store = new CourseStore(storage);
        storage.refuses = "QuotaExceededError";
        expect(store.Save("First steps", "x")).toBe("full");
        storage.refuses = "SecurityError";
        expect(store.Save("First steps", "x")).toBe("off");
    });
});

describe("a lesson's state in the list", () => {
    it("reads as the window's list reads it", () => {
        const Tr = (english: string, ...values: (string | number)[]) =>
            english.replace("%1", String(values[0] ?? ""));
        const cases: [Partial<LessonRow>, string][] = [
            [{ open: false, tries: 3 }, "locked"],
            [{ passed: true, tries: 2 }, "passed"],
            [{}, "not tried"],
            [{ tries: 1 }, "tried once"],
            [{ tries: 4 }, "tried 4 times"],
        ];
        for (const [changes, state] of cases) expect(LessonState(row(changes), Tr)).toBe(state);
    });
});
