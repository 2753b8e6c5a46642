// @vitest-environment happy-dom
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { Core } from "../../src/robotsim_core.js";
import { TeacherTasks } from "../../src/teacher_tasks.js";
import { LoadPage } from "./page_dom.js";

// A grading worker that never answers: the grading stays under way until it is cancelled.
interface SilentWorker {
    posted: unknown[];
    terminated: boolean;
}
const workers: SilentWorker[] = [];
function MakeSilentWorker(): object {
    const worker = {
        posted: [] as unknown[],
        terminated: false,
        addEventListener: () => {},
        removeEventListener: () => {},
        postMessage: (message: unknown) => void worker.posted.push(message),
        terminate: () => {
            worker.terminated = true;
        },
    };
    workers.push(worker);
    return worker;
}

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

describe("the teacher's place in the page", () => {
    beforeAll(() => {
        LoadPage();
        vi.stubGlobal("Worker", MakeSilentWorker);
        vi.stubGlobal("fetch", () => Promise.resolve(new Response("robotsim course 1\n")));
    });
    afterAll(() => vi.unstubAllGlobals());

    it("grades hand-ins dropped on it once a course is chosen, shows it busy, and cancels", async () => {
        const core = {
            ChallengeFilesNamed: () => [],
            BoardFilesNamed: () => [],
            CourseTitle: () => "First steps",
        } as unknown as Core;
        new TeacherTasks(
            core,
            () => {},
            () => {},
        );
        const grade = byId<HTMLButtonElement>("btnTeacherGrade");
        const cancel = byId<HTMLButtonElement>("btnTeacherCancel");
        const label = byId("lblTeacherGrading");
        const Drop = () => {
            const drop = new Event("drop", { cancelable: true });
            const handIn = new File(["robotsim hand-in 1\n"], "ada.hand-in");
            Object.defineProperty(drop, "dataTransfer", { value: { files: [handIn] } });
            byId("dlgTeacher").dispatchEvent(drop);
            return drop;
        };
        byId("btnTeacher").click();
        expect(byId<HTMLDialogElement>("dlgTeacher").open).toBe(true);
        // No course chosen yet: nothing to grade on.
        expect([grade.disabled, cancel.disabled]).toEqual([true, true]);
        expect(Drop().defaultPrevented).toBe(true);
        expect(workers).toHaveLength(0);

        byId("btnTeacherShippedCourse").click();
        await vi.waitFor(() => expect(grade.disabled).toBe(false));
        expect(label.textContent).toBe("Course: First steps");
        expect(document.activeElement).toBe(grade);

        Drop();
        await vi.waitFor(() => expect(workers[0]?.posted).toHaveLength(1));
        const request = workers[0].posted[0] as { kind: string; file: string; handIns: File[] };
        expect([request.kind, request.file, request.handIns.map((file) => file.name)]).toEqual([
            "grade",
            "first-steps.course",
            ["ada.hand-in"],
        ]);
        expect([grade.disabled, cancel.disabled]).toEqual([true, false]);
        expect(label.textContent).toBe("Grading the hand-ins…");
        cancel.click();
        expect(workers[0].terminated).toBe(true);
        expect([grade.disabled, cancel.disabled]).toEqual([false, true]);
        expect(label.textContent).toBe("Grading cancelled: no report was written.");
    });
});
