// A course's progress kept in the browser's storage, as the text of a progress file, one entry
// for each course's title, with the learner's drafts beside it and the course open at the last
// visit, so that all of it survives a reload and a closed tab. A kept text that the core cannot
// read is moved aside, never written over.
import { IsQuotaError, type KeyValueStorage } from "./work_store.js";

export function CourseKey(title: string): string {
    return `robotsim.course.${title}`;
}

const kOpenCourseKey = "robotsim.open-course";
// How many texts of one course are kept aside before the oldest is written over.
const kMostAside = 100;

export type Kept = "kept" | "full" | "off";

export class CourseStore {
    constructor(private readonly storage: KeyValueStorage) {}

    // The progress kept for a course, or null when there is none.
    Load(title: string): string | null {
        return this.Get(CourseKey(title));
    }

    // "kept", "full" when the storage has no room left, "off" when it keeps nothing.
    Save(title: string, progress: string): Kept {
        return this.Set(CourseKey(title), progress);
    }

    LoadDrafts(title: string): string {
        return this.Get(`${CourseKey(title)}.drafts`) ?? "";
    }

    SaveDrafts(title: string, drafts: string): Kept {
        return this.Set(`${CourseKey(title)}.drafts`, drafts);
    }

    // The name under which a kept text that cannot be read would be set aside: the first that
    // is free, so that one set aside before is not written over.
    AsideName(title: string): string {
        for (let n = 1; n < kMostAside; ++n) {
            const name = n === 1 ? `${title}.unreadable` : `${title}.unreadable.${n}`;
            if (this.Get(`robotsim.course.${name}`) === null) return name;
        }
        return `${title}.unreadable.${kMostAside}`;
    }

    // A kept text the core could not read, kept under the name AsideName gave.
    SetAside(name: string, progress: string): void {
        this.Set(`robotsim.course.${name}`, progress);
    }

    // The address of the course that was open when the page was left, or null.
    OpenCourse(): string | null {
        return this.Get(kOpenCourseKey) || null;
    }

    // "" once the course is left.
    SetOpenCourse(address: string): void {
        this.Set(kOpenCourseKey, address);
    }

    private Get(key: string): string | null {
        try {
            return this.storage.getItem(key);
        } catch {
            return null;
        }
    }

    private Set(key: string, value: string): Kept {
        try {
            this.storage.setItem(key, value);
            return "kept";
        } catch (error) {
            return IsQuotaError(error) ? "full" : "off";
        }
    }
}
