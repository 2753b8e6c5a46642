// A course's progress kept in the browser's storage, as the text of a progress file, one entry
// for each course's title, so that it survives a reload and a closed tab. A kept text that the
// core cannot read is moved aside, never written over.
import { IsQuotaError, type KeyValueStorage } from "./work_store.js";

export interface LessonRow {
    title: string;
    tries: number;
    failures: number;
    passed: boolean;
    open: boolean;
    hintsAvailable: number;
    hints: string[];
    nextHintAfter: number; // -1: no hint left
    starter: string;
    program: string;
}

export function CourseKey(title: string): string {
    return `robotsim.course.${title}`;
}

export class CourseStore {
    constructor(private readonly storage: KeyValueStorage) {}

    Load(title: string): string {
        try {
            return this.storage.getItem(CourseKey(title)) ?? "";
        } catch {
            return "";
        }
    }

    // "kept", "full" when the storage has no room left, "off" when it keeps nothing.
    Save(title: string, progress: string): "kept" | "full" | "off" {
        try {
            this.storage.setItem(CourseKey(title), progress);
            return "kept";
        } catch (error) {
            return IsQuotaError(error) ? "full" : "off";
        }
    }

    // A kept text the core could not read, kept under a name of its own.
    SetAside(title: string, progress: string): void {
        try {
            this.storage.setItem(`${CourseKey(title)}.unreadable`, progress);
        } catch {
            // Nothing more can be done: the text box and the course go on.
        }
    }
}

// How the lesson list words a lesson's state, as the window's list does.
export function LessonState(
    row: LessonRow,
    Tr: (english: string, ...values: (string | number)[]) => string,
): string {
    if (!row.open) return Tr("locked");
    if (row.passed) return Tr("passed");
    if (row.tries === 0) return Tr("not tried");
    return row.tries === 1 ? Tr("tried once") : Tr("tried %1 times", row.tries);
}
