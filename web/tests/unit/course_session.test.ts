// The course session's case table (tests/web/course_session_cases.json) through the page's
// binding over the core built as WebAssembly (by `scripts/web build`, before these tests); the
// native core runs the same table in tests/web/course_session_cases_test.cpp.
import { beforeAll, describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import type {
    Core,
    CourseUpdate,
    PredictedCell,
    RunOutcome,
    WebCourse,
} from "../../src/robotsim_core.js";

const site = fileURLToPath(new URL("../../../build/web/site/", import.meta.url));
const table = JSON.parse(
    readFileSync(new URL("../../../tests/web/course_session_cases.json", import.meta.url), "utf8"),
);

type Step = Record<string, unknown> & { do: string; expect: Record<string, unknown> };
let core: Core;

beforeAll(async () => {
    Object.assign(globalThis, { __dirname: site, require: createRequire(import.meta.url) });
    const { default: CreateCore } = await import(/* @vite-ignore */ `${site}robotsim_core.js`);
    core = await CreateCore({ wasmBinary: readFileSync(`${site}robotsim_core.wasm`) });
});

// The course read and opened on a new binding, as the page opens it after a reload.
function Opened(
    course: WebCourse,
    text: string,
    kept: string | null,
    aside: string,
    drafts: string,
    box: string,
) {
    expect(course.Read("first.course", text, table.files)).toBe("");
    return course.Start(kept, aside, drafts, box);
}

function Apply(
    course: WebCourse,
    text: string,
    step: Step,
    kept: { progress: string | null; drafts: string },
): CourseUpdate {
    const box = (step.textBox as string | undefined) ?? "";
    switch (step.do) {
        case "open":
        case "reload":
            return "kept" in step
                ? Opened(course, text, step.kept as string, step.aside as string, kept.drafts, box)
                : Opened(course, text, kept.progress, "aside", kept.drafts, box);
        case "lesson":
            return course.OpenLesson(step.lesson as number, box);
        case "next":
            return course.OpenNextLesson(box);
        case "type":
            return course.Typed(box);
        case "check":
            return course.CheckFinished(
                step.lesson as number,
                step.program as string,
                step.passed as boolean,
                (step.mistake as string | undefined) ?? "",
            );
        case "predict":
            return course.PredictionJudged(
                step.lesson as number,
                step.said as PredictedCell,
                step.did as RunOutcome,
            );
        case "hint":
            return course.OpenHint();
        case "import":
            return course.Import(step.file as string, step.text as string, box);
        case "exported":
            return course.Exported(step.file as string);
        case "leave":
            return course.Leave(box);
    }
    throw new Error(`no event ${step.do}`);
}

describe("the course session through the page's binding", () => {
    for (const c of table.cases) {
        it(c.name, () => {
            const language = c.language ?? "en";
            if (language !== "en")
                core.AddTexts(
                    language,
                    JSON.parse(readFileSync(`${site}i18n/${language}.json`, "utf8")).texts,
                );
            core.UseLanguage(language);
            const text: string = c.course ?? table.course;
            const kept = { progress: null as string | null, drafts: "" };
            let course = new core.WebCourse();
            try {
                (c.steps as Step[]).forEach((step, index) => {
                    if (step.do === "reload") {
                        course.delete();
                        course = new core.WebCourse();
                    }
                    const update = Apply(course, text, step, kept);
                    if (update.keepProgress) kept.progress = course.ProgressText();
                    if (update.keepDrafts) kept.drafts = course.DraftsText();
                    const current = course.Current();
                    const shown: Record<string, unknown> = {
                        ...update,
                        current: course.Lesson(),
                        title: course.Title(),
                        exportFileName: course.ExportFileName(),
                        rows: course.Rows().map((row) => row.text),
                        ...(current && {
                            state: current.state,
                            hints: current.hints,
                            canOpenHint: current.canOpenHint,
                            canOpenNext: current.canOpenNext,
                            asksPrediction: current.asksPrediction,
                            predictionsRight: current.predictionsRight,
                            predictionsWrong: current.predictionsWrong,
                            lastPrediction: current.lastPrediction,
                        }),
                    };
                    const where = `step ${index + 1}: ${JSON.stringify(step)}`;
                    if (!("error" in step.expect)) expect(update.error, where).toBe("");
                    for (const [key, want] of Object.entries(step.expect)) {
                        expect(shown, where).toHaveProperty(key);
                        if (key === "error" || key === "message") {
                            expect(shown[key], `${where}: ${key}`).toContain(want);
                            if (want === "") expect(shown[key], `${where}: ${key}`).toBe("");
                        } else {
                            expect(shown[key], `${where}: ${key}`).toEqual(want);
                        }
                    }
                });
            } finally {
                course.delete();
                core.UseLanguage("en");
            }
        });
    }
});
