// Following a course in the page: the course's files fetched, the core's course session told
// of each event (a lesson opened, a check ended, a hint, the text typed, an import, the course
// left), and what it answers done: the text box's text replaced as an edit Undo takes back,
// the lesson's challenge opened, the progress and the drafts kept in the browser's storage,
// and the learner told. The rules are the session's; this part touches no element.
import { FetchCourseFiles } from "./course_files.js";
import type { Core, CourseUpdate, PredictedCell, RunOutcome, WebCourse } from "./robotsim_core.js";
import { CourseStore } from "./course_store.js";
import { Download } from "./dom.js";
import { Tr } from "./page_text.js";

// The course shipped with the page, in its challenges folder.
export const kShippedCourse = "first-steps";

export interface FollowingHost {
    ProgramText(): string;
    // Puts a text in the text box as one edit, which Undo takes back.
    ReplaceText(text: string): void;
    // Opens a lesson's challenge, its board files taken from fetchFile.
    OpenChallenge(
        file: string,
        text: string,
        fetchFile: (name: string) => Promise<string>,
    ): Promise<void>;
    // The course changed as the update says: the lessons, the open one, a hint ready (its
    // message says so), or the course left.
    Changed(update: CourseUpdate): void;
    ShowError(text: string): void;
    Tell(text: string): void;
}

// An error as the error box shows it: a sentence with its full stop.
function Sentence(error: string): string {
    return /[.!?]$/.test(error) ? error : `${error}.`;
}

const Fetched = (address: string) =>
    fetch(address).then((r) => (r.ok ? r.text() : Promise.reject(new Error(r.statusText))));

export class CourseFollowing {
    private readonly course: WebCourse;
    private title = ""; // the open course's, by which its progress and drafts are kept
    private typed = "";

    constructor(
        private readonly core: Core,
        private readonly store: CourseStore,
        private readonly host: FollowingHost,
    ) {
        this.course = new core.WebCourse();
    }

    Course(): WebCourse | null {
        return this.title ? this.course : null;
    }

    // Fetches a course served with the page, its challenges and their boards beside it.
    async OpenServed(address: string): Promise<void> {
        const name = address.split("/").pop() ?? address;
        const folder = address.slice(0, address.length - name.length);
        let text: string;
        try {
            text = await Fetched(address);
        } catch {
            this.host.ShowError(`${Tr("Cannot open file %1", name)}.`);
            return;
        }
        await this.Open(name, text, address, (file) => Fetched(folder + file));
    }

    // A course of one's own has no files beside it: the reader names the one it lacks.
    async OpenPicked(file: string, text: string): Promise<void> {
        await this.Open(file, text, "", () => Promise.reject(new Error(file)));
    }

    // The course that was open when the page was last left, at the lesson the learner was on.
    async Reopen(): Promise<void> {
        const address = this.store.OpenCourse();
        if (address) await this.OpenServed(address);
    }

    async OpenLesson(lesson: number): Promise<void> {
        await this.Apply(this.course.OpenLesson(lesson, this.Text()));
    }

    async OpenNext(): Promise<void> {
        await this.Apply(this.course.OpenNextLesson(this.Text()));
    }

    async OpenHint(): Promise<void> {
        await this.Apply(this.course.OpenHint());
    }

    // The text box may have changed: it is the open lesson's draft.
    Typed(): void {
        if (!this.title || this.host.ProgramText() === this.typed) return;
        void this.Apply(this.course.Typed(this.Text()));
    }

    // A check of a challenge ended: when it is a lesson's, the course counts it (the open
    // lesson's first, as two lessons may share a challenge).
    async Checked(file: string, program: string, passed: boolean, mistake = ""): Promise<void> {
        if (!this.title) return;
        const lessons = this.course.Rows().length;
        const open = this.course.Lesson();
        const order = [open, ...Array.from({ length: lessons }, (_, k) => k)];
        const lesson = order.find((k) => k >= 0 && this.course.LessonFile(k) === file);
        if (lesson !== undefined)
            await this.Apply(this.course.CheckFinished(lesson, program, passed, mistake));
    }

    // A run of the open lesson ended that the learner predicted: the session keeps the
    // prediction judged. Its sentence stands by the board already, so no notice repeats it.
    async PredictionJudged(said: PredictedCell, did: RunOutcome): Promise<void> {
        const lesson = this.course.Lesson();
        if (!this.title || lesson < 0) return;
        const update = this.course.PredictionJudged(lesson, said, did);
        await this.Apply({ ...update, message: update.error ? update.message : "" });
    }

    async Import(file: string, text: string): Promise<void> {
        await this.Apply(this.course.Import(file, text, this.Text()));
    }

    Export(): void {
        if (!this.title) return;
        const name = this.course.ExportFileName();
        Download(name, this.course.ProgressText());
        void this.Apply(this.course.Exported(name));
    }

    HandIn(typed: string): void {
        if (!this.title) return;
        const handIn = this.course.HandIn(typed);
        if (handIn.error) {
            this.host.ShowError(Sentence(handIn.error));
            return;
        }
        Download(handIn.file, handIn.text);
        this.host.Tell(handIn.message);
    }

    async Leave(): Promise<void> {
        if (!this.title) return;
        await this.Apply(this.course.Leave(this.Text()));
    }

    // The texts come in the core's language, which has changed.
    UseLanguage(): void {
        if (this.title) this.host.Changed({ ...this.Nothing(), rowsChanged: true });
    }

    private async Open(
        file: string,
        text: string,
        address: string,
        fetchFile: (name: string) => Promise<string>,
    ): Promise<void> {
        const files = await FetchCourseFiles(this.core, text, fetchFile);
        const error = this.course.Read(file, text, files);
        if (error) {
            this.host.ShowError(Sentence(error));
            return;
        }
        // The course open before keeps its drafts; the text from before it goes on to this one.
        if (this.title) this.KeepDrafts();
        const title = this.course.KeptTitle();
        const kept = this.store.Load(title);
        const aside = this.store.AsideName(title);
        const update = this.course.Start(kept, aside, this.store.LoadDrafts(title), this.Text());
        this.title = title;
        if (update.setAside && kept !== null) this.store.SetAside(aside, kept);
        this.store.SetOpenCourse(address);
        await this.Apply(update);
    }

    private async Apply(update: CourseUpdate): Promise<void> {
        if (update.error) {
            this.host.ShowError(Sentence(update.error));
            return;
        }
        if (update.text !== null) {
            this.host.ReplaceText(update.text);
            this.typed = update.text;
        }
        if (update.keepProgress) this.KeepProgress();
        if (update.keepDrafts) this.KeepDrafts();
        if (update.left) {
            this.title = "";
            this.store.SetOpenCourse("");
        }
        // Progress set aside is worth a box: the learner finds the course starting afresh. A
        // hint that is ready is said beside its button, which a notice would cover.
        if (update.setAside) this.host.ShowError(Sentence(update.message));
        else if (update.message && !update.hintReady) this.host.Tell(update.message);
        this.host.Changed(update);
        if (update.lesson >= 0) {
            const files = this.course.Files();
            await this.host.OpenChallenge(
                this.course.LessonFile(update.lesson),
                this.course.LessonText(update.lesson),
                (board) => {
                    const at = files.indexOf(board);
                    return at >= 0 && at % 2 === 0
                        ? Promise.resolve(files[at + 1])
                        : Promise.reject(new Error(board));
                },
            );
        }
    }

    private Text(): string {
        this.typed = this.host.ProgramText();
        return this.typed;
    }

    private KeepProgress(): void {
        if (this.store.Save(this.title, this.course.ProgressText()) === "full")
            this.host.Tell(
                Tr(
                    "The browser's storage for this page is full, so the course's progress is not kept: export it as a file.",
                ),
            );
    }

    private KeepDrafts(): void {
        if (this.title) this.store.SaveDrafts(this.title, this.course.DraftsText());
    }

    private Nothing(): CourseUpdate {
        return {
            text: null,
            lesson: -1,
            rowsChanged: false,
            hintReady: false,
            keepProgress: false,
            keepDrafts: false,
            setAside: false,
            left: false,
            message: "",
            error: "",
            prediction: null,
        };
    }
}
