import { describe, expect, it } from "vitest";
import { CourseKey, CourseStore } from "../../src/course_store.js";
import type { KeyValueStorage } from "../../src/work_store.js";

// A storage that refuses as a browser's does: full, or switched off for the page.
class MemoryStorage implements KeyValueStorage {
    items = new Map<string, string>();
    refuses: "" | "QuotaExceededError" | "SecurityError" = "";
    getItem(key: string) {
        if (this.refuses === "SecurityError") throw new DOMException("refused", this.refuses);
        return this.items.get(key) ?? null;
    }
    setItem(key: string, value: string) {
        if (this.refuses) throw new DOMException("refused", this.refuses);
        this.items.set(key, value);
    }
}

describe("a course's progress kept in the browser", () => {
    it("keeps progress and drafts for each course's title, and the course left open", () => {
        const storage = new MemoryStorage();
        const store = new CourseStore(storage);
        expect(store.Load("First steps")).toBeNull();
        expect(store.LoadDrafts("First steps")).toBe("");
        expect(store.OpenCourse()).toBeNull();
        expect(store.Save("First steps", "robotsim progress 1\n")).toBe("kept");
        expect(store.Save("Other", "robotsim progress 1\ncourse Other\n")).toBe("kept");
        expect(store.SaveDrafts("First steps", "robotsim drafts 1\n")).toBe("kept");
        store.SetOpenCourse("challenges/first-steps.course");
        expect(store.Load("First steps")).toBe("robotsim progress 1\n");
        expect(store.LoadDrafts("First steps")).toBe("robotsim drafts 1\n");
        expect(store.OpenCourse()).toBe("challenges/first-steps.course");
        store.SetOpenCourse("");
        expect(store.OpenCourse()).toBeNull();
    });

    it("sets each unreadable text aside under a name of its own, never over one set aside before", () => {
        const storage = new MemoryStorage();
        const store = new CourseStore(storage);
        const first = store.AsideName("First steps");
        expect(first).toBe("First steps.unreadable");
        store.SetAside(first, "broken");
        const second = store.AsideName("First steps");
        expect(second).toBe("First steps.unreadable.2");
        store.SetAside(second, "broken again");
        expect(storage.items.get(`${CourseKey("First steps")}.unreadable`)).toBe("broken");
        expect(storage.items.get(`${CourseKey("First steps")}.unreadable.2`)).toBe("broken again");
    });

    it("says whether the storage is full or off, and reads nothing from one that is off", () => {
        const storage = new MemoryStorage();
        const store = new CourseStore(storage);
        storage.refuses = "QuotaExceededError";
        expect(store.Save("First steps", "x")).toBe("full");
        expect(store.SaveDrafts("First steps", "x")).toBe("full");
        storage.refuses = "SecurityError";
        expect(store.Save("First steps", "x")).toBe("off");
        expect(store.Load("First steps")).toBeNull();
        expect(store.OpenCourse()).toBeNull();
    });
});
