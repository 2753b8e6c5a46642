// The teacher's place in the page: "Teacher…" in the challenges dialog opens a dialog of its
// own, where the course is chosen (the shipped one or a file) without opening it as a learner,
// and its hand-ins, picked or dropped on the dialog, are graded into the teacher's page, which
// is downloaded.
import type { Core } from "./robotsim_core.js";
import { ReadFileStart } from "./bounded_read.js";
import { ChooserTitles } from "./chooser_titles.js";
import { FetchCourseFiles } from "./course_files.js";
import { kShippedCourse } from "./course_following.js";
import { CourseGrading, type GradedCourse } from "./course_grading.js";
import { DownloadBlob, ElementById } from "./dom.js";
import { Tr } from "./page_text.js";

export class TeacherTasks {
    private readonly dialog = ElementById<HTMLDialogElement>("dlgTeacher");
    private readonly coursePicker = ElementById<HTMLInputElement>("fileTeacherCourse");
    private readonly handInPicker = ElementById<HTMLInputElement>("fileTeacherHandIns");
    private readonly grading: CourseGrading;
    private course: GradedCourse | null = null;

    // showTitles: the shipped course's title in the learner's language, on its button.
    constructor(
        private readonly core: Core,
        showError: (text: string) => void,
        showTitles: () => void,
    ) {
        this.grading = new CourseGrading({
            Course: () => this.course,
            Show: (busy, text) => this.ShowGrading(busy, text),
            ShowError: showError,
            SaveReport: (name, page) => DownloadBlob(name, page),
        });
        const shipped = ElementById<HTMLButtonElement>("btnTeacherShippedCourse");
        ChooserTitles.Fill(shipped, `${kShippedCourse}.course`);
        ElementById("btnTeacher").addEventListener("click", () => {
            ElementById<HTMLDialogElement>("dlgChallenges").close();
            this.dialog.showModal();
            showTitles();
        });
        shipped.addEventListener("click", () => void this.ChooseServed(`${kShippedCourse}.course`));
        ElementById("btnTeacherCourseFile").addEventListener("click", () =>
            this.coursePicker.click(),
        );
        this.coursePicker.addEventListener("change", () => void this.ChoosePicked());
        ElementById("btnTeacherGrade").addEventListener("click", () => this.handInPicker.click());
        this.handInPicker.addEventListener("change", () => {
            const picked = [...(this.handInPicker.files ?? [])];
            this.handInPicker.value = "";
            void this.grading.Grade(picked);
        });
        ElementById("btnTeacherCancel").addEventListener("click", () => this.grading.Cancel());
        // Hand-ins dropped on the dialog are graded as picked ones are, once a course is chosen.
        this.dialog.addEventListener("dragover", (event) => {
            if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
        });
        this.dialog.addEventListener("drop", (event) => {
            event.preventDefault();
            void this.grading.Grade([...(event.dataTransfer?.files ?? [])]);
        });
    }

    private async ChooseServed(file: string): Promise<void> {
        const fetched = (name: string) =>
            fetch(`challenges/${name}`).then((r) =>
                r.ok ? r.text() : Promise.reject(new Error(name)),
            );
        const text = await fetched(file).catch(() => null);
        if (text === null) {
            this.ShowGrading(false, `${Tr("Cannot open file %1", file)}.`);
            return;
        }
        this.Chosen(file, text, await FetchCourseFiles(this.core, text, fetched));
    }

    private async ChoosePicked(): Promise<void> {
        const file = this.coursePicker.files?.[0];
        this.coursePicker.value = "";
        if (!file) return;
        const text = await ReadFileStart(file, this.core.FileCapacities().challenge);
        // A course of one's own has no files beside it: the grading names the one it lacks.
        this.Chosen(file.name, text, []);
    }

    // The course whose hand-ins are graded next, said by its title.
    private Chosen(file: string, text: string, files: string[]): void {
        this.course = { file, text, files };
        const title = this.core.CourseTitle(text, document.documentElement.lang) || file;
        ElementById<HTMLButtonElement>("btnTeacherGrade").disabled = false;
        ElementById("lblTeacherGrading").textContent = Tr("%1: %2", Tr("Course"), title);
        ElementById("btnTeacherGrade").focus();
    }

    private ShowGrading(busy: boolean, text: string): void {
        ElementById<HTMLButtonElement>("btnTeacherGrade").disabled = busy || !this.course;
        ElementById<HTMLButtonElement>("btnTeacherCancel").disabled = !busy;
        ElementById("lblTeacherGrading").textContent = text;
    }
}
