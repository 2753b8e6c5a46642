// "Grade hand-ins…" in the page: the hand-ins picked or dropped, graded in a worker of their
// own on the chosen course, followed as the worker reports, and the teacher's page saved as a
// download once it is made. The worker stays for the next grading, its module compiled; a
// cancel or a failure ends it. This part touches no element: its host shows what it says.
import type { GradeReply, GradeRequest } from "./grade_worker.js";
import { Tr, TrCount } from "./page_text.js";

export const kReportName = "course-report.html";

export interface GradedCourse {
    file: string;
    text: string;
    files: string[];
}

export interface GradingHost {
    // The course to grade on, or null.
    Course(): GradedCourse | null;
    // Whether a grading is under way, and what to say of it.
    Show(busy: boolean, text: string): void;
    ShowError(text: string): void;
    SaveReport(name: string, page: Blob): void;
}

// The browser's worker, or a test's.
export type GradingWorker = Pick<
    Worker,
    "postMessage" | "addEventListener" | "removeEventListener" | "terminate"
>;

export class CourseGrading {
    private worker: GradingWorker | null = null;
    private grading = false;

    constructor(
        private readonly host: GradingHost,
        private readonly makeWorker: () => GradingWorker = () =>
            new Worker("grade_worker.js", { type: "module" }),
    ) {}

    Grading(): boolean {
        return this.grading;
    }

    async Grade(picked: File[]): Promise<void> {
        const course = this.host.Course();
        if (!picked.length || !course || this.grading) return;
        this.grading = true;
        this.host.Show(true, Tr("Grading the hand-ins…"));
        this.worker ??= this.makeWorker();
        const worker = this.worker;
        const listen = (event: MessageEvent<GradeReply>) => {
            const reply = event.data;
            if (reply.kind === "progress") {
                this.host.Show(
                    true,
                    TrCount(
                        "Grading the hand-ins: %1 of %n boards",
                        "Grading the hand-ins: %1 of %n boards",
                        reply.boards,
                        reply.done,
                    ),
                );
                return;
            }
            worker.removeEventListener("message", listen);
            this.grading = false;
            if (reply.kind === "failed") {
                // A worker that failed is not trusted with the next grading.
                worker.terminate();
                this.worker = null;
                this.host.Show(false, "");
                this.host.ShowError(Tr("The report could not be written."));
                return;
            }
            if (reply.error || !reply.page) {
                this.host.Show(false, "");
                this.host.ShowError(reply.error);
                return;
            }
            this.host.SaveReport(kReportName, reply.page);
            this.host.Show(false, Tr("Graded the hand-ins: the report is %1.", kReportName));
        };
        worker.addEventListener("message", listen);
        // The files themselves: the worker reads each when its grading asks for it.
        const request: GradeRequest = { kind: "grade", ...course, handIns: picked };
        worker.postMessage(request);
    }

    Cancel(): void {
        if (!this.grading) return;
        this.worker?.terminate();
        this.worker = null;
        this.grading = false;
        this.host.Show(false, Tr("Grading cancelled: no report was written."));
    }
}
