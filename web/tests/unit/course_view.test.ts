// @vitest-environment happy-dom
import { beforeAll, describe, expect, it, vi } from "vitest";
import { CourseView, type CourseViewHost } from "../../src/course_view.js";
import type { LessonRow, OpenLessonView } from "../../src/robotsim_core.js";
import { LoadPage } from "./page_dom.js";

const Row = (text: string, open: boolean, current = false): LessonRow => ({
    title: text,
    state: "",
    text,
    progress: "not-tried",
    open,
    current,
});

// The open lesson "Walk" with these hints.
const Walk = (hints: string[], canOpenHint: boolean): OpenLessonView => ({
    lesson: 0,
    title: "Walk",
    state: "Lesson 1 of 1: Walk",
    hints,
    canOpenHint,
    canOpenNext: false,
    asksPrediction: false,
    predictionsRight: 0,
    predictionsWrong: 0,
    lastPrediction: "",
});

function Host() {
    const calls: string[] = [];
    const host: CourseViewHost = {
        OpenLesson: (lesson) => void calls.push(`OpenLesson(${lesson})`),
        OpenHint: () => void calls.push("OpenHint()"),
        OpenNext: () => void calls.push("OpenNext()"),
        HandIn: (name) => void calls.push(`HandIn(${name})`),
        Export: () => void calls.push("Export()"),
        Import: (file, text) => void calls.push(`Import(${file},${text})`),
        OpenPicked: (file, text) => void calls.push(`OpenPicked(${file},${text})`),
        ShowError: (text) => void calls.push(`ShowError(${text})`),
    };
    return { calls, host };
}

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

describe("the course's part of the page", () => {
    beforeAll(() => LoadPage());

    it("shows the lessons, the open one's state and hints, and passes each press on", () => {
        const { calls, host } = Host();
        const view = new CourseView(host, 1000);
        view.Show(null);
        expect(byId("frmCourse").hidden).toBe(true);
        view.Show({
            title: "First steps",
            rows: [
                Row("1. Walk: passed", true),
                Row("2. Corridor: tried once", true, true),
                Row("3. Home: locked", false),
            ],
            current: {
                lesson: 1,
                title: "Corridor",
                state: "Lesson 2 of 3: Corridor",
                hints: ["Hint 1: Look first."],
                canOpenHint: false,
                canOpenNext: true,
                asksPrediction: false,
                predictionsRight: 0,
                predictionsWrong: 0,
                lastPrediction: "",
            },
        });
        expect(byId("frmCourse").hidden).toBe(false);
        expect(byId("lblCourseTitle").textContent).toBe("First steps");
        const buttons = [...document.querySelectorAll<HTMLButtonElement>("#lstLessons button")];
        expect(
            buttons.map((b) => [b.textContent, b.disabled, b.getAttribute("aria-current")]),
        ).toEqual([
            ["1. Walk: passed", false, null],
            ["2. Corridor: tried once", false, "step"],
            ["3. Home: locked", true, null],
        ]);
        expect(byId("lblLessonState").textContent).toBe("Lesson 2 of 3: Corridor");
        expect(byId("lblHints").textContent).toBe("Hint 1: Look first.");
        expect(byId<HTMLButtonElement>("btnHint").disabled).toBe(true);
        expect(byId<HTMLButtonElement>("btnNextLesson").disabled).toBe(false);
        for (const id of ["btnNextLesson", "btnExportProgress"]) byId(id).click();
        buttons[0].click();
        expect(calls).toEqual(["OpenNext()", "Export()", "OpenLesson(0)"]);

        // The list made anew keeps the focus on the lesson that had it.
        buttons[0].focus();
        view.Show({
            title: "First steps",
            rows: [Row("1. Walk: passed", true, true), Row("2. Corridor", true)],
            current: null,
        });
        expect(document.activeElement?.textContent).toBe("1. Walk: passed");
        expect(byId("lblLessonState").textContent).toBe("");
        expect(byId<HTMLButtonElement>("btnHint").disabled).toBe(true);

        // A hint ready is said beside the button, not in a notice that would cover it.
        view.ShowHintReady(true, "A hint is ready.");
        expect(byId("btnHint").classList.contains("ready")).toBe(true);
        expect(byId("lblLessonState").textContent).toBe("\nA hint is ready.");
        view.ShowHintReady(false);
        expect(byId("btnHint").classList.contains("ready")).toBe(false);
        expect(byId("lblLessonState").textContent).toBe("");
    });

    it("keeps the keyboard's place after Hint: on the button, or on the hint once it is spent", () => {
        const view = new CourseView(Host().host, 1000);
        const Shown = (hints: string[], canOpenHint: boolean) =>
            view.Show({
                title: "First steps",
                rows: [Row("1. Walk", true, true)],
                current: Walk(hints, canOpenHint),
            });
        Shown([], true);
        const hint = byId<HTMLButtonElement>("btnHint");
        hint.focus();
        Shown(["Hint 1: Look first."], true);
        expect(document.activeElement).toBe(hint);
        Shown(["Hint 1: Look first.", "Hint 2: Then go."], false);
        expect(document.activeElement?.textContent).toBe("Hint 2: Then go.");
        expect(byId("lblHints").contains(document.activeElement)).toBe(true);
        // Hint spent while the learner is elsewhere: the focus is not taken from them.
        Shown([], true);
        byId("btnExportProgress").focus();
        Shown(["Hint 1: Look first."], false);
        expect(document.activeElement).toBe(byId("btnExportProgress"));
    });

    it("brings a hint that a check opened into view after the step it leads to", () => {
        const view = new CourseView(Host().host, 1000);
        const Shown = (hints: string[]) =>
            view.Show({
                title: "First steps",
                rows: [Row("1. Walk", true, true)],
                current: Walk(hints, true),
            });
        const scrolled: string[] = [];
        const scroll = vi
            .spyOn(HTMLElement.prototype, "scrollIntoView")
            .mockImplementation(function (this: HTMLElement) {
                scrolled.push(this.id || (this.textContent ?? ""));
            });
        Shown(["Hint 1: Look first."]);
        Shown(["Hint on your mistake: count the turns.", "Hint 1: Look first."]);
        view.BringStepIntoView();
        expect(scrolled).toEqual(["btnHint", "Hint on your mistake: count the turns."]);
        // A check that opened none brings the step alone.
        Shown(["Hint on your mistake: count the turns.", "Hint 1: Look first."]);
        view.BringStepIntoView();
        expect(scrolled.slice(2)).toEqual(["btnHint"]);
        scroll.mockRestore();
    });

    it("reads a picked file no further than its capacity, and asks the learner's name for a hand-in", async () => {
        const { calls, host } = Host();
        new CourseView(host, 5);
        const Pick = (id: string, file: File) => {
            const picker = byId<HTMLInputElement>(id);
            Object.defineProperty(picker, "files", { value: [file], configurable: true });
            picker.dispatchEvent(new Event("change"));
        };
        Pick("fileCourse", new File(["robotsim course 1\n"], "mine.course"));
        Pick("fileProgress", new File(["robotsim progress 1\n"], "p.progress"));
        await vi.waitFor(() => expect(calls).toHaveLength(2));
        // The course's capacity and one byte more: the reader says the file goes on.
        expect(calls).toEqual([
            "OpenPicked(mine.course,robots)",
            "Import(p.progress,robotsim progress 1\n)",
        ]);

        const dialog = byId<HTMLDialogElement>("dlgHandIn");
        byId("btnHandIn").click();
        expect(dialog.open).toBe(true);
        byId<HTMLInputElement>("txtLearnerName").value = "Ada";
        dialog.close("ok");
        await vi.waitFor(() => expect(calls.at(-1)).toBe("HandIn(Ada)"));
    });
});
