// The browser page: the window's controls over the core's run of one board. Every rule of the
// board, the language and a run is the core's; the page is made of parts, each with one job,
// and this file only puts them together and gives each action of the table its doing.
import CreateCore, { type PredictedCell } from "./robotsim_core.js";
import { BlockViewPanel } from "./block_view_panel.js";
import { LoadBlockView } from "./block_view_loader.js";
import { BoardSizes } from "./board_sizes.js";
import { BoardView } from "./board_view.js";
import { ChallengePanel } from "./challenge_panel.js";
import { MakeCourse } from "./course_parts.js";
import { kShippedCourse } from "./course_following.js";
import { DeviceKeyboard, KeysIn } from "./device_keys.js";
import { ElementById } from "./dom.js";
import { KeptWork } from "./kept_work.js";
import { OwnWorkStore } from "./own_work.js";
import { PageMessages } from "./messages.js";
import { PredictMode, type Place } from "./predict_mode.js";
import { PageFiles } from "./page_files.js";
import { PageLanguageChoice } from "./page_language.js";
import { ShowReference } from "./reference_dialog.js";
import { Tr, UseDirectionRule } from "./page_text.js";
import { RunDetails } from "./run_details.js";
import { RunPresenter } from "./run_presenter.js";
import { TeacherTasks } from "./teacher_tasks.js";
import { TextBox } from "./text_box.js";
import { Toolbar, type Actions } from "./toolbar.js";

// The window's notice with the keys the device has; on a touch screen, where its keys and its
// right click are not, what a finger does instead.
function AboutText(notice: string): string {
    const keyboard = DeviceKeyboard();
    if (keyboard === "none")
        return Tr(
            "Robot simulation\nTouch and hold the page for more: its menu does what the keys do on a keyboard.",
        );
    return KeysIn(notice, keyboard, Tr);
}

// The browser's storage, or none where the browser refuses even to give it.
function SafeStorage(): Storage | null {
    try {
        return window.localStorage;
    } catch {
        return null;
    }
}

// A prediction as the core takes it.
const kFacings = ["north", "east", "south", "west"] as const;
const CellOf = (said: Place): PredictedCell => ({
    col: said.col,
    row: said.row,
    facing: kFacings[said.facing],
});

async function Boot(): Promise<void> {
    const core = await CreateCore();
    UseDirectionRule((shown) => core.InLanguageDirection(shown));
    // Seeded from the clock's seconds, as the window seeds its random source.
    const run = new core.WebRun(Math.floor(Date.now() / 1000) >>> 0);
    const messages = new PageMessages(() => presenter.Changed());
    const presenter = new RunPresenter(run, messages);
    const handle = (action: () => string | void) => presenter.Handle(action);
    const text = new TextBox(core, run, () => presenter.Show());
    const board = new BoardView(run, { Handle: handle });
    // Predict, then run: the core judges what the learner said against what the run did, and a
    // lesson's course keeps it.
    const predict = new PredictMode(run, {
        Judge: (said) => {
            const did = run.Outcome();
            const judged = did && core.JudgePrediction(CellOf(said), did);
            return judged && { right: judged.right, text: judged.text, did };
        },
        Judged: (said, judged) => void course.PredictionJudged(CellOf(said), judged.did),
        Say: (text) => messages.Say(text),
        Refit: () => board.Refit(),
        Handle: (action) => handle(action),
    });
    board.UsePrediction(predict);
    const sizes = new BoardSizes(run);
    const details = new RunDetails(run, (step) => handle(() => run.JumpTo(step)));
    const challenges = new ChallengePanel({
        ProgramText: () => text.Text(),
        BoardFilesNamed: (program) => core.BoardFilesNamed(program),
        ShowError: (error) => void messages.ShowBox(error, true),
        OpenFailingBoard: (program, boardText) => {
            if (text.Text() !== program) text.Load(program);
            handle(() => run.OpenBoardText(Tr("the failing board"), boardText));
            sizes.Show();
        },
        Checked: (file, program, passed, mistake) =>
            void course.Checked(file, program, passed, mistake),
        OpenChallengeBoard: (file, boardText) => {
            handle(() => {
                run.Reset();
                return run.OpenBoardText(file, boardText);
            });
            sizes.Show();
        },
        BoardChanges: () => run.BoardChanges(),
        KeepOwn: () => {
            run.Reset();
            own.Keep(() => ({ board: run.BoardText(), text: text.Text() }));
        },
        GiveBackOwn: () => {
            const kept = own.Take();
            // A course put its lessons' texts in the box, and gives back the text from before it
            // as an edit Undo takes back; a challenge alone leaves the text.
            if (course.IsOpen()) void course.Leave();
            if (kept?.board) {
                handle(() => {
                    run.Reset();
                    return run.OpenBoardText(Tr("the saved board"), kept.board);
                });
                sizes.Show();
            }
        },
    });
    // The learner's board and text from before the first challenge or lesson they opened.
    const own = new OwnWorkStore(localStorage);
    const course = MakeCourse(core, challenges, {
        ProgramText: () => text.Text(),
        ReplaceText: (program) => text.Replace(program),
        ShowError: (error) => void messages.ShowBox(error, true),
        Tell: (notice) => void messages.Tell(notice),
        LessonShown: (current) =>
            predict.UseLesson(
                current?.lesson ?? -1,
                current?.asksPrediction ?? false,
                current
                    ? { right: current.predictionsRight, wrong: current.predictionsWrong }
                    : undefined,
            ),
    });
    const files = new PageFiles(core, run, messages, challenges, {
        Text: () => text.Text(),
        LoadText: (program) => text.Load(program),
        Handle: handle,
        SizesChanged: () => sizes.Show(),
        OpenShippedCourse: () => void course.OpenServed(`challenges/${kShippedCourse}.course`),
        PickCourse: () => course.PickCourse(),
    });
    new TeacherTasks(
        core,
        (error) => void messages.ShowBox(error, true),
        () => files.ShowTitles(),
    );
    const work = new KeptWork(core, run, messages, {
        Text: () => text.Text(),
        OpenWork: (program, boardText) => {
            const error = run.OpenBoardText(Tr("the link's board"), boardText);
            if (!error) {
                text.Load(program);
                sizes.Show();
            }
            return error;
        },
    });
    const language = new PageLanguageChoice(core, {
        Changed: async (code, texts) => {
            // The gutter's tip names its key as the device has it.
            const gutter = ElementById("gutter");
            gutter.title = KeysIn(gutter.title, DeviceKeyboard(), Tr);
            text.ShowFindingCount();
            blocks.UseLanguage(code);
            await challenges.UseLanguage(code, texts);
            course.UseLanguage();
            files.UseLanguage(code);
            presenter.Show();
        },
        Tell: (notice) => void messages.Tell(notice),
    });
    const blocks = new BlockViewPanel({
        core,
        run,
        text,
        Language: () => language.Code(),
        store: SafeStorage(),
        Load: LoadBlockView,
        ShowError: (error) => void messages.ShowBox(error, true),
    });
    const undo = (action: () => void) => {
        handle(action);
        sizes.Show();
    };
    const actions: Actions = {
        start: () =>
            handle(() => {
                if (!predict.MayStart()) return;
                const error = run.Start(text.Text());
                if (error) predict.Unlock();
                return error;
            }),
        pause: () => handle(() => run.TogglePause()),
        step: () =>
            handle(() => {
                predict.Stepping();
                const error = run.Step(text.Text());
                if (error) predict.Unlock();
                return error;
            }),
        stepBack: () => handle(() => run.StepBack()),
        reset: () =>
            handle(() => {
                predict.Reset();
                run.Reset();
            }),
        faster: () => handle(() => run.Faster()),
        slower: () => handle(() => run.Slower()),
        generate: () => handle(() => sizes.Generate()),
        note: () => void messages.ShowBox(AboutText(core.HelpNotice()), false),
        breakpoint: () => {
            const block = blocks.FocusedLine();
            if (block === null) text.ToggleBreakpointAtCursor();
            else text.ToggleBreakpoint(block);
        },
        robotState: () => messages.Say(run.RobotReport()),
        runDetails: () => {
            details.Toggle();
            presenter.Show();
        },
        reference: () => void ShowReference(language.Code(), messages),
        checkText: () => text.ShowFindings(),
        openBoard: () => files.OpenBoard(),
        saveBoard: () => files.SaveBoard(),
        saveProgram: () => files.SaveProgram(),
        savePicture: () => files.SavePicture(),
        saveAnimation: () => handle(() => files.SaveAnimation()),
        showShutOff: () => {
            board.showShutOff = !board.showShutOff;
            for (const item of document.querySelectorAll('[data-action="showShutOff"]'))
                item.setAttribute("aria-checked", String(board.showShutOff));
            presenter.Show();
        },
        undo: () => undo(() => run.Undo()),
        redo: () => undo(() => run.Redo()),
        copyLink: () => void work.CopyLink(),
        language: () => language.Choose(),
        openChallenge: () => files.ChooseChallenge(),
        openCourse: () => files.ChooseCourse(),
        checkProgram: () => challenges.Check(),
        blockView: () => void blocks.Toggle(),
        predict: () => handle(() => predict.Toggle()),
    };
    const toolbar = new Toolbar(
        run,
        actions,
        () => messages.IsBoxOpen(),
        () => text.HasFocus(),
        () => blocks.HasFocus(),
    );
    presenter.ShowParts([predict, board, text, blocks, details, toolbar, challenges], () => {
        work.SaveSoon();
        course.Typed();
    });

    // The page, and the core's texts (the error box, the run details, the checker, what is
    // said), in the learner's language; then the work kept, or a link's.
    await language.Use(language.Starting());
    text.Load(core.DefaultProgram());
    const saved = work.Load();
    if (saved) {
        text.Load(saved.text);
        // A board the browser kept but cannot be read again is left for a new one.
        run.OpenBoardText(Tr("the saved board"), saved.board);
        sizes.Show();
    }
    presenter.Show();
    ElementById<HTMLButtonElement>("btnStart").focus();
    presenter.Begin();
    // The block view, if the learner left the page with it.
    void blocks.Restore();
    // The course open at the last visit, at the lesson the learner was on, with its draft.
    await course.Reopen();
    await work.OpenLink();
    presenter.Show();
    // A link pasted into the address of the open page.
    window.addEventListener("hashchange", () => void work.OpenLink().then(() => presenter.Show()));
    // Installable and offline after the first visit; a page opened from a file has no worker.
    if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
        void navigator.serviceWorker.register("sw.js");
    document.body.dataset.ready = "true";
    // For the benchmark: how long the first board took from the navigation.
    document.body.dataset.readyMs = performance.now().toFixed(0);
}

void Boot();
