import { describe, expect, it } from "vitest";
import { CourseGrading, type GradingHost, type GradingWorker } from "../../src/course_grading.js";
import type { GradeReply, GradeRequest } from "../../src/grade_worker.js";

type Listener = (event: MessageEvent<GradeReply>) => void;

// A worker whose replies the test sends (an object literal: its methods keep the browser's names).
function FakeWorker() {
    let listeners: Listener[] = [];
    const worker = {
        requests: [] as GradeRequest[],
        terminated: false,
        postMessage: (request: GradeRequest) => void worker.requests.push(request),
        addEventListener: (_kind: string, listener: Listener) => void listeners.push(listener),
        removeEventListener: (_kind: string, listener: Listener) => {
            listeners = listeners.filter((l) => l !== listener);
        },
        terminate: () => {
            worker.terminated = true;
        },
        Reply: (reply: GradeReply) => {
            for (const listener of [...listeners])
                listener({ data: reply } as MessageEvent<GradeReply>);
        },
    };
    return worker;
}

function Grading(course: boolean) {
    const shown: [boolean, string][] = [];
    const saved: string[] = [];
    const errors: string[] = [];
    const workers: ReturnType<typeof FakeWorker>[] = [];
    const host: GradingHost = {
        Course: () =>
            course ? { file: "c.course", text: "robotsim course 1\n", files: ["a", "b"] } : null,
        Show: (busy, text) => void shown.push([busy, text]),
        ShowError: (text) => void errors.push(text),
        SaveReport: (name) => void saved.push(name),
    };
    const grading = new CourseGrading(host, () => {
        workers.push(FakeWorker());
        return workers.at(-1) as unknown as GradingWorker;
    });
    return { grading, shown, saved, errors, workers };
}

const handIn = new File(["robotsim hand-in 1\n"], "ada.hand-in");

describe("grading hand-ins in the page", () => {
    it("sends the course and the hand-ins to the worker, follows it, and saves the report", async () => {
        const { grading, shown, saved, workers } = Grading(true);
        await grading.Grade([handIn]);
        const [worker] = workers;
        expect(worker.requests).toEqual([
            {
                kind: "grade",
                file: "c.course",
                text: "robotsim course 1\n",
                files: ["a", "b"],
                handIns: [handIn],
            },
        ]);
        await grading.Grade([handIn]); // refused while one runs
        expect(worker.requests).toHaveLength(1);
        worker.Reply({ kind: "progress", done: 2, boards: 4 });
        expect(shown.at(-1)).toEqual([true, "Grading the hand-ins: 2 of 4 boards"]);
        worker.Reply({ kind: "graded", error: "", page: new Blob(["<html>"]) });
        expect(saved).toEqual(["course-report.html"]);
        expect(shown.at(-1)).toEqual([
            false,
            "Graded the hand-ins: the report is course-report.html.",
        ]);
        expect(grading.Grading()).toBe(false);
        // The worker stays for the next grading.
        await grading.Grade([handIn]);
        expect(workers).toHaveLength(1);
        expect(worker.requests).toHaveLength(2);
    });

    it("says an error, ends the worker on a cancel, and grades nothing without a course", async () => {
        const { grading, shown, saved, errors, workers } = Grading(true);
        await grading.Grade([handIn]);
        workers[0].Reply({ kind: "graded", error: "ada.hand-in:1:1: no", page: null });
        expect(errors).toEqual(["ada.hand-in:1:1: no"]);
        expect(shown.at(-1)).toEqual([false, ""]);
        await grading.Grade([handIn]);
        grading.Cancel();
        expect(workers[0].terminated).toBe(true);
        expect(shown.at(-1)).toEqual([false, "Grading cancelled: no report was written."]);
        await grading.Grade([handIn]);
        expect(workers).toHaveLength(2); // a new worker after a cancel
        // A grading the worker could not finish is said, and the next has a worker of its own.
        workers[1].Reply({ kind: "failed" });
        expect(errors).toEqual(["ada.hand-in:1:1: no", "The report could not be written."]);
        expect(workers[1].terminated).toBe(true);
        expect(grading.Grading()).toBe(false);
        await grading.Grade([handIn]);
        expect(workers).toHaveLength(3);
        expect(saved).toEqual([]);

        const none = Grading(false);
        await none.grading.Grade([handIn]);
        await none.grading.Grade([]);
        expect(none.workers).toHaveLength(0);
        expect(none.shown).toEqual([]);
    });
});
