// The page's course put together from its parts: following it (on the core's course session)
// and showing it. Each part has one host; this only joins them
// and gives the page what it asks of a course.
import type { Core, OpenLessonView, PredictedCell, RunOutcome } from "./robotsim_core.js";
import type { ChallengePanel } from "./challenge_panel.js";
import { CourseFollowing } from "./course_following.js";
import { CourseStore } from "./course_store.js";
import { CourseView } from "./course_view.js";

export interface CourseHost {
    ProgramText(): string;
    // Puts a text in the text box as one edit, which Undo takes back.
    ReplaceText(text: string): void;
    ShowError(text: string): void;
    Tell(text: string): void;
    // The open lesson as it now stands (null: none), for what it asks of a run.
    LessonShown(current: OpenLessonView | null): void;
}

export interface PageCourse {
    IsOpen(): boolean;
    OpenServed(address: string): Promise<void>;
    PickCourse(): void;
    Reopen(): Promise<void>;
    Checked(file: string, program: string, passed: boolean, mistake: string): Promise<void>;
    Typed(): void;
    PredictionJudged(said: PredictedCell, did: RunOutcome): Promise<void>;
    Leave(): Promise<void>;
    UseLanguage(): void;
}

export function MakeCourse(core: Core, challenges: ChallengePanel, host: CourseHost): PageCourse {
    const following: CourseFollowing = new CourseFollowing(core, new CourseStore(localStorage), {
        ProgramText: () => host.ProgramText(),
        ReplaceText: (text) => host.ReplaceText(text),
        OpenChallenge: (file, text, fetchFile) => challenges.Open(file, text, fetchFile),
        Changed: (update) => {
            const course = following.Course();
            const current = course?.Current() ?? null;
            view.Show(course && { title: course.Title(), rows: course.Rows(), current });
            if (update.hintReady || update.lesson >= 0 || update.left)
                view.ShowHintReady(update.hintReady, update.message);
            host.LessonShown(current);
        },
        ShowError: (text) => host.ShowError(text),
        Tell: (text) => host.Tell(text),
    });
    const view: CourseView = new CourseView(
        {
            OpenLesson: (lesson) => void following.OpenLesson(lesson),
            OpenHint: () => {
                view.ShowHintReady(false);
                void following.OpenHint().then(() => view.BringHintIntoView());
            },
            OpenNext: () => void following.OpenNext(),
            HandIn: (name) => following.HandIn(name),
            Export: () => following.Export(),
            Import: (file, text) => void following.Import(file, text),
            OpenPicked: (file, text) => void following.OpenPicked(file, text),
            ShowError: (text) => host.ShowError(text),
        },
        core.FileCapacities().challenge,
    );
    return {
        IsOpen: () => following.Course() !== null,
        OpenServed: (address) => following.OpenServed(address),
        PickCourse: () => view.PickCourse(),
        Reopen: () => following.Reopen(),
        Checked: async (file, program, passed, mistake) => {
            await following.Checked(file, program, passed, mistake);
            // The lesson's next step, a hint or the next lesson, in sight with the verdict.
            if (following.Course()) view.BringStepIntoView();
        },
        Typed: () => following.Typed(),
        PredictionJudged: (said, did) => following.PredictionJudged(said, did),
        Leave: () => following.Leave(),
        UseLanguage: () => following.UseLanguage(),
    };
}
