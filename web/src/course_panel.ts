// A course in the page: its lessons with their states, each opened as its challenge in the
// challenge panel, every check of the lesson counted, hints opened, the next lesson, and the
// learner's progress kept in the browser's storage, handed in, exported and imported, as the
// window's course window does. The course's rules are the core's.
import type { ChallengePanel } from "./challenge_panel.js";
import type { GradeReply, GradeRequest } from "./grade_worker.js";
import type { Core, WebCourse } from "./robotsim_core.js";
import { CourseStore, LessonState, type LessonRow } from "./course_store.js";
import { Download, DownloadBlob, ElementById } from "./dom.js";
import { ReadFileStart } from "./bounded_read.js";
import { InLanguageDirection, Tr } from "./page_text.js";

export const kShippedCourse = "first-steps";

// A download's name made of a name or a title: its letters and digits, the rest as dashes, as
// the window names the files it offers.
function FileNameOf(text: string, otherwise: string): string {
    return text.replace(/[^\p{L}\p{N}]/gu, "-") || otherwise;
}

export interface CourseHost {
    ProgramText(): string;
    LoadText(text: string): void;
    ShowError(text: string): void;
    Tell(text: string): void;
}

export class CoursePanel {
    private course: WebCourse | null = null;
    private lesson = -1;
    private files: string[] = []; // name, text, ... of the lessons' challenges and boards
    private lessonNames: string[] = []; // each lesson's challenge file, in the course's order
    private courseFile = "";
    private courseText = "";
    private grader: Worker | null = null;
    private grading = false;
    private readonly handInPicker = ElementById<HTMLInputElement>("fileHandIns");
    private readonly drafts = new Map<number, string>();
    private readonly store = new CourseStore(localStorage);
    private language = "en";
    private readonly picker = ElementById<HTMLInputElement>("fileProgress");
    private readonly coursePicker = ElementById<HTMLInputElement>("fileCourse");

    constructor(
        private readonly core: Core,
        private readonly challenges: ChallengePanel,
        private readonly host: CourseHost,
    ) {
        ElementById("btnHint").addEventListener("click", () => this.OpenHint());
        ElementById("btnNextLesson").addEventListener("click", () => this.OpenNext());
        ElementById("btnHandIn").addEventListener("click", () => this.AskName());
        ElementById("btnExportProgress").addEventListener("click", () => this.Export());
        ElementById("btnImportProgress").addEventListener("click", () => this.picker.click());
        this.picker.addEventListener("change", () => void this.Import());
        ElementById("btnShippedCourse").addEventListener("click", () => {
            ElementById<HTMLDialogElement>("dlgChallenges").close();
            void this.OpenServed(`challenges/${kShippedCourse}.course`);
        });
        ElementById("btnCourseFile").addEventListener("click", () => {
            ElementById<HTMLDialogElement>("dlgChallenges").close();
            this.coursePicker.click();
        });
        this.coursePicker.addEventListener("change", () => void this.OpenPicked());
        ElementById("btnGradeHandIns").addEventListener("click", () => this.handInPicker.click());
        this.handInPicker.addEventListener("change", () => {
            const picked = [...(this.handInPicker.files ?? [])];
            this.handInPicker.value = "";
            void this.GradeHandIns(picked);
        });
        // Hand-ins dropped on the course's part are graded as picked ones are.
        const part = ElementById("frmCourse");
        part.addEventListener("dragover", (event) => {
            if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
        });
        part.addEventListener("drop", (event) => {
            event.preventDefault();
            void this.GradeHandIns([...(event.dataTransfer?.files ?? [])]);
        });
        ElementById("btnCancelGrading").addEventListener("click", () => this.CancelGrading());
        ElementById<HTMLDialogElement>("dlgHandIn").addEventListener("close", () => {
            if (ElementById<HTMLDialogElement>("dlgHandIn").returnValue === "ok")
                this.HandIn(ElementById<HTMLInputElement>("txtLearnerName").value);
        });
    }

    // A check of the open challenge ended: when it is the lesson's, the course counts it.
    Checked(file: string, program: string, passed: boolean): void {
        if (!this.course || this.lesson < 0 || file !== this.LessonFile(this.lesson)) return;
        this.course.RecordCheck(this.lesson, program, passed);
        this.drafts.delete(this.lesson);
        this.Keep();
        this.Show();
    }

    UseLanguage(code: string): void {
        this.language = code;
        this.Show();
    }

    // Fetches a course served with the page, its challenges and their boards beside it.
    async OpenServed(address: string): Promise<void> {
        const name = address.split("/").pop() ?? address;
        const folder = address.slice(0, address.length - name.length);
        const text = await fetch(address)
            .then((r) => (r.ok ? r.text() : Promise.reject()))
            .catch(() => null);
        if (text === null) {
            this.host.ShowError(`${Tr("Cannot open file %1", name)}.`);
            return;
        }
        await this.Open(name, text, (file) =>
            fetch(folder + file).then((r) => (r.ok ? r.text() : Promise.reject())),
        );
    }

    private async OpenPicked(): Promise<void> {
        const file = this.coursePicker.files?.[0];
        this.coursePicker.value = "";
        if (!file) return;
        // A course file holds as much as a challenge file; the reader refuses one that goes on.
        const text = await ReadFileStart(file, this.core.FileCapacities().challenge);
        // A course of one's own has no files beside it: the reader names the one it lacks.
        await this.Open(file.name, text, () => Promise.reject());
    }

    private async Open(
        file: string,
        text: string,
        fetchFile: (name: string) => Promise<string>,
    ): Promise<void> {
        const files: string[] = [];
        for (const challenge of this.core.ChallengeFilesNamed(text)) {
            const challengeText = await fetchFile(challenge).catch(() => null);
            if (challengeText === null) continue; // the reader says which file it cannot open
            files.push(challenge, challengeText);
            const folder = challenge.slice(0, challenge.lastIndexOf("/") + 1);
            for (const board of this.core.BoardFilesNamed(challengeText)) {
                const boardText = await fetchFile(folder + board).catch(() => null);
                if (boardText !== null) files.push(board, boardText);
            }
        }
        const course = new this.core.WebCourse();
        const error = course.Open(file, text, files);
        if (error) {
            course.delete();
            this.host.ShowError(error);
            return;
        }
        // The progress kept for a course of this title, read with it.
        const title = course.Title("");
        const kept = this.store.Load(title);
        const problem = kept ? course.Restore(kept) : "";
        if (problem) {
            this.store.SetAside(title, kept);
            this.host.ShowError(
                Tr(
                    "The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh",
                    problem,
                    `${title}.unreadable`,
                ),
            );
        }
        this.course?.delete();
        this.course = course;
        this.files = files;
        this.courseFile = file;
        this.courseText = text;
        this.lessonNames = this.core.ChallengeFilesNamed(text);
        this.drafts.clear();
        this.lesson = -1;
        ElementById("frmCourse").hidden = false;
        await this.OpenLesson(course.FirstToDo());
    }

    IsOpen(): boolean {
        return this.course !== null && !ElementById("frmCourse").hidden;
    }

    // The learner leaves the course: the open lesson's text stays as its draft.
    Leave(): void {
        if (this.lesson >= 0) this.drafts.set(this.lesson, this.host.ProgramText());
        this.lesson = -1;
        ElementById("frmCourse").hidden = true;
    }

    private LessonFile(lesson: number): string {
        return this.lessonNames[lesson] ?? "";
    }

    async OpenLesson(lesson: number): Promise<void> {
        if (!this.course) return;
        const rows = this.Rows();
        if (!rows[lesson]) return;
        if (!rows[lesson].open) {
            this.host.ShowError(`${Tr("This lesson opens once the lesson before it is passed")}.`);
            return;
        }
        if (this.lesson >= 0) this.drafts.set(this.lesson, this.host.ProgramText());
        const name = this.LessonFile(lesson);
        await this.challenges.Open(name, this.course.LessonText(lesson), (board) => {
            const at = this.files.indexOf(board);
            return at >= 0 && at % 2 === 0 ? Promise.resolve(this.files[at + 1]) : Promise.reject();
        });
        this.lesson = lesson;
        const row = rows[lesson];
        const text = this.drafts.get(lesson) ?? (row.program || row.starter);
        if (text !== this.host.ProgramText()) this.host.LoadText(text);
        this.Show();
    }

    private Rows(): LessonRow[] {
        return this.course ? this.course.Lessons(this.language) : [];
    }

    private OpenHint(): void {
        if (!this.course || this.lesson < 0 || !this.course.OpenHint(this.lesson)) {
            this.host.ShowError(`${Tr("No hint is open yet: check your program first")}.`);
            return;
        }
        this.Keep();
        this.Show();
    }

    private OpenNext(): void {
        if (!this.course || this.lesson < 0) return;
        const next = this.course.NextLesson(this.lesson);
        if (next >= 0) void this.OpenLesson(next);
    }

    private AskName(): void {
        ElementById<HTMLDialogElement>("dlgHandIn").showModal();
    }

    private HandIn(typed: string): void {
        if (!this.course) return;
        const handIn = this.course.HandIn(typed);
        if (handIn.error) {
            this.host.ShowError(`${handIn.error}.`);
            return;
        }
        Download(`${FileNameOf(typed.trim(), "hand-in")}.hand-in`, handIn.text);
    }

    private Export(): void {
        if (!this.course) return;
        Download(
            `${FileNameOf(this.course.Title(""), "course")}.progress`,
            this.course.ProgressText(),
        );
    }

    private async Import(): Promise<void> {
        const file = this.picker.files?.[0];
        this.picker.value = "";
        if (!file || !this.course) return;
        // A progress file holds at most 2 MiB; the reader refuses one that goes on.
        const text = await ReadFileStart(file, 2 * 1024 * 1024);
        const error = this.course.Import(file.name, text);
        if (error) {
            this.host.ShowError(error);
            return;
        }
        this.Keep();
        this.Show();
    }

    // "Grade hand-ins…": the hand-ins picked or dropped, graded in a worker of their own on the open
    // course, and the teacher's page saved as a download once it is made.
    private async GradeHandIns(picked: File[]): Promise<void> {
        if (!picked.length || !this.course) return;
        const handIns: string[] = [];
        for (const file of picked)
            handIns.push(file.name, await ReadFileStart(file, 2 * 1024 * 1024));
        if (this.grading) return;
        // The worker stays for the next grading, its module compiled; a cancel ends it.
        this.grader ??= new Worker("grade_worker.js", { type: "module" });
        const grader = this.grader;
        this.grading = true;
        this.SetGrading(true, Tr("Grading the hand-ins: %1 of %2 boards", 0, "…"));
        const listen = (event: MessageEvent<GradeReply>) => {
            const reply = event.data;
            if (reply.kind === "progress") {
                this.SetGrading(
                    true,
                    Tr("Grading the hand-ins: %1 of %2 boards", reply.done, reply.boards),
                );
                return;
            }
            grader.removeEventListener("message", listen);
            this.grading = false;
            if (reply.error) {
                this.SetGrading(false, "");
                this.host.ShowError(reply.error);
                return;
            }
            DownloadBlob("course-report.html", new Blob([reply.page], { type: "text/html" }));
            this.SetGrading(
                false,
                Tr("Graded the hand-ins: the report is %1.", "course-report.html"),
            );
        };
        grader.addEventListener("message", listen);
        const request: GradeRequest = {
            kind: "grade",
            file: this.courseFile,
            text: this.courseText,
            files: this.files,
            handIns,
        };
        grader.postMessage(request);
    }

    private CancelGrading(): void {
        if (!this.grader || !this.grading) return;
        this.grader.terminate();
        this.grader = null;
        this.grading = false;
        this.SetGrading(false, Tr("Grading cancelled: no report was written."));
    }

    private SetGrading(busy: boolean, text: string): void {
        ElementById<HTMLButtonElement>("btnGradeHandIns").disabled = busy;
        ElementById<HTMLButtonElement>("btnCancelGrading").disabled = !busy;
        ElementById("lblGrading").textContent = text;
    }

    private Keep(): void {
        if (!this.course) return;
        if (this.store.Save(this.course.Title(""), this.course.ProgressText()) === "full")
            this.host.Tell(
                Tr(
                    "The browser's storage for this page is full, so the course's progress is not kept: export it as a file.",
                ),
            );
    }

    // The lessons, the open one's state and its hints, as the course now stands.
    Show(): void {
        if (!this.course) return;
        const rows = this.Rows();
        ElementById("lblCourseTitle").textContent = this.course.Title(this.language);
        ElementById("lstLessons").replaceChildren(
            ...rows.map((row, index) => {
                const item = document.createElement("li");
                const button = document.createElement("button");
                button.type = "button";
                button.textContent = Tr(
                    "%1: %2",
                    `${index + 1}. ${row.title}`,
                    LessonState(row, Tr),
                );
                button.disabled = !row.open;
                if (index === this.lesson) button.setAttribute("aria-current", "step");
                button.addEventListener("click", () => void this.OpenLesson(index));
                item.append(button);
                return item;
            }),
        );
        const row = rows[this.lesson];
        const hint = ElementById<HTMLButtonElement>("btnHint");
        const next = ElementById<HTMLButtonElement>("btnNextLesson");
        hint.disabled = !row || row.hintsAvailable <= row.hints.length;
        const nextLesson = row ? this.course.NextLesson(this.lesson) : -1;
        next.disabled = !row || !row.passed || nextLesson < 0;
        ElementById("lblHints").replaceChildren(
            ...(row ? row.hints : []).map((text, index) => {
                const paragraph = document.createElement("p");
                paragraph.textContent = InLanguageDirection(Tr("Hint %1: %2", index + 1, text));
                return paragraph;
            }),
        );
        let state = row
            ? Tr("Lesson %1 of %2: %3", this.lesson + 1, rows.length, row.title)
            : Tr("Choose a lesson to begin.");
        if (row?.passed && nextLesson >= 0)
            state += `\n${Tr("Passed! Next: %1", rows[nextLesson].title)}`;
        else if (row?.passed) state += `\n${Tr("Passed!")}`;
        else if (row && hint.disabled && row.nextHintAfter >= 0) {
            const more = row.nextHintAfter - row.failures;
            state += `\n${more === 1 ? Tr("The next hint opens after one more failed check.") : Tr("The next hint opens after %1 more failed checks.", more)}`;
        }
        ElementById("lblLessonState").textContent = InLanguageDirection(state);
    }
}
