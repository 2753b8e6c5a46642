// The course's part of the page as the learner sees it: the title, the lessons with their
// states, the open lesson's state, its hints and the way on, the progress handed in, exported
// and imported. (The teacher grades hand-ins in a place of their own.) It shows what the core's
// course session gives and passes every press on to its host; it owns its elements and the
// file pickers it reads from, and no other part looks them up.
import type { LessonRow, OpenLessonView } from "./robotsim_core.js";
import { ReadFileStart } from "./bounded_read.js";
import { ElementById } from "./dom.js";
import { InLanguageDirection, Tr } from "./page_text.js";

// A progress file holds at most 2 MiB; the reader refuses one that goes on.
const kProgressCapacity = 2 * 1024 * 1024;

export interface CourseViewHost {
    OpenLesson(lesson: number): void;
    OpenHint(): void;
    OpenNext(): void;
    HandIn(name: string): void;
    Export(): void;
    Import(file: string, text: string): void;
    OpenPicked(file: string, text: string): void;
    ShowError(text: string): void;
}

export interface ShownCourse {
    title: string;
    rows: LessonRow[];
    current: OpenLessonView | null;
}

export class CourseView {
    private readonly part = ElementById("frmCourse");
    private readonly lessons = ElementById<HTMLOListElement>("lstLessons");
    private readonly hint = ElementById<HTMLButtonElement>("btnHint");
    private readonly next = ElementById<HTMLButtonElement>("btnNextLesson");
    private readonly handInDialog = ElementById<HTMLDialogElement>("dlgHandIn");
    private readonly coursePicker = ElementById<HTMLInputElement>("fileCourse");
    private readonly progressPicker = ElementById<HTMLInputElement>("fileProgress");
    private state = "";
    private ready = ""; // what says a hint is ready, while one is
    private hintTexts: string[] = []; // the open lesson's hints as last shown
    private opened: HTMLElement | null = null; // the first hint the last showing opened

    // courseCapacity: the most bytes a course file may hold.
    constructor(
        private readonly host: CourseViewHost,
        courseCapacity: number,
    ) {
        this.hint.addEventListener("click", () => host.OpenHint());
        this.next.addEventListener("click", () => host.OpenNext());
        ElementById("btnHandIn").addEventListener("click", () => this.handInDialog.showModal());
        this.handInDialog.addEventListener("close", () => {
            if (this.handInDialog.returnValue === "ok")
                host.HandIn(ElementById<HTMLInputElement>("txtLearnerName").value);
        });
        ElementById("btnExportProgress").addEventListener("click", () => host.Export());
        ElementById("btnImportProgress").addEventListener("click", () =>
            this.progressPicker.click(),
        );
        this.progressPicker.addEventListener(
            "change",
            () =>
                void this.Picked(this.progressPicker, kProgressCapacity, (file, text) =>
                    host.Import(file, text),
                ),
        );
        this.coursePicker.addEventListener(
            "change",
            () =>
                void this.Picked(this.coursePicker, courseCapacity, (file, text) =>
                    host.OpenPicked(file, text),
                ),
        );
    }

    // "A course from a file…": the learner picks one.
    PickCourse(): void {
        this.coursePicker.click();
    }

    // The course as it now stands; null: no course is open.
    Show(course: ShownCourse | null): void {
        this.part.hidden = course === null;
        if (!course) return;
        ElementById("lblCourseTitle").textContent = course.title;
        // A lesson chosen from the list keeps the focus where it was when the list is made anew.
        const focused = [...this.lessons.querySelectorAll("button")].indexOf(
            document.activeElement as HTMLButtonElement,
        );
        this.lessons.replaceChildren(
            ...course.rows.map((row, index) => {
                const item = document.createElement("li");
                const button = document.createElement("button");
                button.type = "button";
                button.textContent = row.text;
                button.disabled = !row.open;
                if (row.current) button.setAttribute("aria-current", "step");
                button.addEventListener("click", () => this.host.OpenLesson(index));
                item.append(button);
                return item;
            }),
        );
        if (focused >= 0) this.lessons.querySelectorAll("button")[focused]?.focus();
        const current = course.current;
        const hintFocused = document.activeElement === this.hint;
        this.hint.disabled = !current?.canOpenHint;
        this.next.disabled = !current?.canOpenNext;
        const hints = ElementById("lblHints");
        const before = this.hintTexts;
        this.hintTexts = current?.hints ?? [];
        this.opened = null;
        hints.replaceChildren(
            ...this.hintTexts.map((text) => {
                const paragraph = document.createElement("p");
                paragraph.textContent = InLanguageDirection(text);
                // Focusable from script only: the last hint takes the focus from a spent Hint.
                paragraph.tabIndex = -1;
                if (!before.includes(text)) this.opened ??= paragraph;
                return paragraph;
            }),
        );
        // A disabled button drops the focus to the page's start; the hint it opened is read
        // instead, and Tab goes on from there.
        if (hintFocused && this.hint.disabled)
            (hints.lastElementChild as HTMLElement | null)?.focus();
        ElementById("lblLessonState").textContent = current?.state ?? "";
    }

    // After a check: the lesson's next step, a hint or the next lesson, in sight; and a hint
    // the check opened (one keyed to the mistake it found), which is what to read next.
    BringStepIntoView(): void {
        this.hint.scrollIntoView({ block: "nearest" });
        this.opened?.scrollIntoView({ block: "nearest" });
    }

    // A hint opened is read where it opens.
    BringHintIntoView(): void {
        ElementById("lblHints").lastElementChild?.scrollIntoView({ block: "nearest" });
    }

    // A hint has become ready: the Hint button is marked and the state says so (and, being a
    // status, says it to a screen reader) until the hint is opened or another lesson is.
    ShowHintReady(ready: boolean, text = ""): void {
        this.hint.classList.toggle("ready", ready);
        this.ready = ready ? text : "";
        this.ShowState();
    }

    private ShowState(): void {
        ElementById("lblLessonState").textContent = InLanguageDirection(
            this.ready ? `${this.state}\n${this.ready}` : this.state,
        );
    }

    private async Picked(
        picker: HTMLInputElement,
        capacity: number,
        then: (file: string, text: string) => void,
    ): Promise<void> {
        const file = picker.files?.[0];
        picker.value = "";
        if (!file) return;
        try {
            then(file.name, await ReadFileStart(file, capacity));
        } catch {
            this.host.ShowError(`${Tr("Cannot open file %1", file.name)}.`);
        }
    }
}
