// The core as its embind layer gives it to the page.
// Made by web/declarations.mjs from web/binding/bindings.cpp:
// `cd web && npm run declarations` makes it again.

export interface Finding {
    line: number;
    column: number;
    length: number;
    kind: string;
    message: string;
}

export interface CheckResult {
    text: string;
    passed: boolean;
    failures: string[];
    mistake: string;
}

export interface ProgramBlock {
    line: string;
    lineEnd: string;
    slot: number | null;
    instruction: string | null;
    first: number;
    second: number;
    reason: string;
}

export interface BlockEdit {
    text: string;
    refusal: string | null;
    jumpsToDeleted: number[];
}

export interface FileCapacities {
    text: number;
    board: number;
    challenge: number;
}

export interface Language {
    code: string;
    name: string;
    rtl: boolean;
}

export interface BoardEntry {
    kind: "file" | "drawn" | "generated";
    firstRun: number;
    name?: string;
    cols?: number;
    rows?: number;
    borders?: number;
    firstSeed?: number;
    lastSeed?: number;
}

export interface PredictedCell {
    col: number;
    row: number;
    facing: "north" | "east" | "south" | "west";
}

export interface RunOutcome {
    end: "halted" | "crashed" | "failed" | "endless-loop" | "step-limit";
    col: number;
    row: number;
    facing: "north" | "east" | "south" | "west";
}

export interface JudgedPrediction {
    right: boolean;
    text: string;
    said: PredictedCell;
    did: RunOutcome;
}

export interface CourseUpdate {
    text: string | null;
    lesson: number;
    rowsChanged: boolean;
    hintReady: boolean;
    keepProgress: boolean;
    keepDrafts: boolean;
    setAside: boolean;
    left: boolean;
    message: string;
    error: string;
    prediction: JudgedPrediction | null;
}

export interface LessonRow {
    title: string;
    state: string;
    text: string;
    progress: "not-tried" | "tried" | "passed";
    open: boolean;
    current: boolean;
}

export interface OpenLessonView {
    lesson: number;
    title: string;
    state: string;
    hints: string[];
    canOpenHint: boolean;
    canOpenNext: boolean;
    asksPrediction: boolean;
    predictionsRight: number;
    predictionsWrong: number;
    lastPrediction: string;
}

export interface WebRun {
    /** "Generate Grid". */
    Generate(cols: number, rows: number, borders: number): string;
    /** "Start" with the text box's text. */
    Start(text: string): string;
    /** One tick of the run's timer; the error of a step that failed. */
    Tick(): string;
    Reset(): void;
    /** "Step", "Step back" and "Pause" / "Resume". */
    Step(text: string): string;
    StepBack(): void;
    TogglePause(): void;
    /** The timeline: the run as it was after a step it made, paused there. */
    JumpTo(step: number): void;
    /**
     * The run details as the page shows them: [caption, text] rows, then the timeline's end and
     * the endless-loop sentence.
     */
    Details(): { rows: [string, string][]; steps: number; furthest: number; loop: string };
    /**
     * The board as a board file's text, and a board file's text opened as "Open board…" opens one;
     * the error names the file, its line and column.
     */
    BoardText(): string;
    OpenBoardText(file: string, text: string): string;
    /**
     * A click on the board's picture, as the window takes it; nothing while a run goes. reach: the
     * pixels from a grid line that count as on it (3 for a mouse on the picture's own pixels; more
     * for a finger).
     */
    Click(x: number, y: number, reach: number): void;
    /**
     * "Save animation…": each frame's pixels (copied by the page before the next), its size and
     * its period, to the page's encoder.
     */
    Replay(
        frame: (pixels: Uint8Array, width: number, height: number, periodMs: number) => void,
    ): string;
    /** The keys on the cell cursor: the wall on a side (0 north to 3 west), or the robot. */
    KeyWall(col: number, row: number, side: number): void;
    KeyCell(col: number, row: number): void;
    ShutOff(): number[];
    CellSize(): number;
    /**
     * Undo and redo of the changes to the board from outside the program: generating, opening and
     * editing, as the window keeps them; neither while a run goes.
     */
    Undo(): void;
    Redo(): void;
    /**
     * How many times the board was changed from outside the program (generated, opened, edited,
     * undone, redone): the page tells a lesson's board from the learner's own by it.
     */
    BoardChanges(): number;
    CanUndo(): boolean;
    CanRedo(): boolean;
    Faster(): void;
    Slower(): void;
    /** The text box changed: no line is marked until the next start. */
    TextEdited(): void;
    /** The lines with a breakpoint, as the page has them now. */
    ClearBreakpoints(): void;
    AddBreakpoint(line: number): void;
    TakeMessage(): string;
    State(): string;
    Outcome(): RunOutcome | null;
    /** The state in words, in the language in use ("paused"), as the run details say it. */
    StateText(): string;
    /**
     * What a screen reader is told now, each once, "" for nothing: a step by hand or back, an edit
     * by keys, or else a change of the run's state (not each step of a going run).
     */
    TakeSpeech(): string;
    /**
     * The board in words: as a whole, one cell as the cell cursor meets it, and the robot's state
     * as the learner asks for it.
     */
    BoardDescription(): string;
    CellText(col: number, row: number): string;
    RobotReport(): string;
    /** The running and the failing line (0 for the first), or -1. */
    RunningLine(): number;
    FailingLine(): number;
    StepInterval(): number;
    /** The steps since "Start". */
    Steps(): number;
    Cols(): number;
    Rows(): number;
    Borders(): number;
    PictureBytes(): Uint8Array;
    PictureWidth(): number;
    PictureHeight(): number;
    TimerInterval(): number;
    TimerEnabled(): boolean;
    TimerRestarts(): number;
    delete(): void;
}

export interface WebCheck {
    Open(file: string, text: string, boardFiles: string[]): string;
    /**
     * The challenge's title and its task's lines in the learner's language (the browser's), and
     * its count of boards, for the page.
     */
    Challenge(language: string): {
        title: string;
        task: string[];
        boards: number;
        entries: BoardEntry[];
    };
    Check(program: string, progress: (done: number) => void): string;
    /**
     * The last check: its sentence, and each failing board's line ("seed 17: crashed at step 5").
     */
    Result(): CheckResult;
    FailingBoard(failure: number): string;
    BoardText(run: number): string;
    delete(): void;
}

export interface WebCourse {
    Read(file: string, text: string, files: string[]): string;
    /**
     * The title of the course read, as the course file gives it, by which the page keeps what
     * belongs to it.
     */
    KeptTitle(): string;
    Start(kept: string | null, asideName: string, drafts: string, textBox: string): CourseUpdate;
    OpenLesson(lesson: number, textBox: string): CourseUpdate;
    OpenNextLesson(textBox: string): CourseUpdate;
    Typed(textBox: string): CourseUpdate;
    CheckFinished(lesson: number, program: string, passed: boolean, mistake: string): CourseUpdate;
    PredictionJudged(lesson: number, said: PredictedCell, did: RunOutcome): CourseUpdate;
    OpenHint(): CourseUpdate;
    Import(file: string, text: string, textBox: string): CourseUpdate;
    Exported(file: string): CourseUpdate;
    /**
     * A hand-in's text, the file name offered for it and what handing it in did; or the reason the
     * name is no name.
     */
    HandIn(name: string): { text: string; file: string; message: string; error: string };
    Leave(textBox: string): CourseUpdate;
    Title(): string;
    Lesson(): number;
    /** Each lesson as the list shows it, in the learner's language. */
    Rows(): LessonRow[];
    /**
     * The open lesson: its state sentence, its opened hints and which buttons work; null for none.
     */
    Current(): OpenLessonView | null;
    LessonFile(lesson: number): string;
    LessonText(lesson: number): string;
    ProgressText(): string;
    DraftsText(): string;
    ExportFileName(): string;
    CourseFile(): string;
    CourseText(): string;
    Files(): string[];
    delete(): void;
}

export interface Core {
    WebRun: new (seed: number) => WebRun;
    WebCheck: new () => WebCheck;
    WebCourse: new () => WebCourse;
    BoardFilesNamed(text: string): string[];
    ChallengeFilesNamed(text: string): string[];
    /**
     * A challenge's title in a language (a tag as "de"), for the page's chooser: the text read
     * with a stand-in for each board file it names; "" when it is no challenge.
     */
    ChallengeTitle(text: string, language: string): string;
    /** A course's title in a language, for the page's chooser; "" when the text is no course. */
    CourseTitle(text: string, language: string): string;
    /**
     * What the checker finds in a text, each with its line and column (from 1), its length, its
     * kind and its sentence.
     */
    CheckText(text: string): Finding[];
    /**
     * A prediction judged against a run's outcome, outside a course; null for values that are
     * none.
     */
    JudgePrediction(said: PredictedCell, did: RunOutcome): JudgedPrediction | null;
    /**
     * A program's text as blocks, one a line, for the block view; joined, the lines and their ends
     * give back the text.
     */
    BlocksOfText(text: string): { byteOrderMark: string; blocks: ProgramBlock[] };
    /**
     * Inserts an instruction (by its name) as a line before block `at`, renumbering the slots
     * after it.
     */
    InsertProgramBlock(
        text: string,
        at: number,
        name: string,
        first: number,
        second: number,
    ): BlockEdit;
    /** Deletes block `at`; the blocks whose jump led to the slot it emptied are named. */
    DeleteProgramBlock(text: string, at: number): BlockEdit;
    /**
     * Rewrites block `at` as an instruction (by its name) in the slot its line has; nothing moves.
     */
    ReplaceProgramBlock(
        text: string,
        at: number,
        name: string,
        first: number,
        second: number,
    ): BlockEdit;
    /** Puts a raw block's line, edited as text, in place of block `at`'s line. */
    ReplaceProgramLine(text: string, at: number, line: string): BlockEdit;
    DefaultProgram(): string;
    HelpNotice(): string;
    /** A task, a hint or a message as the page shows it in the language's direction. */
    InLanguageDirection(text: string): string;
    /** The instruction names, for the text box's colours and completion. */
    InstructionNames(): string[];
    /**
     * Puts the core's texts (errors, run details, the checker, what is said) in the language of a
     * browser's locale ("de-DE"), when the core speaks it; answers the language chosen.
     */
    UseLanguage(locale: string): string;
    /** The languages the core speaks, each by its own name, for the page's "Language". */
    Languages(): Language[];
    /**
     * The most a file may hold, so that the page refuses a larger one before reading it whole.
     */
    FileCapacities(): FileCapacities;
    /**
     * A language's texts as the page fetched them (an object of English to translation): the
     * page's core carries none, so that a visit downloads one language's, not every one's.
     */
    AddTexts(code: string, texts: Record<string, string>): void;
    /**
     * Steps a second of the default program on a 30 x 30 board, drawn or not, as the page's run
     * makes them, for the benchmark that sets the core as WebAssembly against the native one.
     */
    DefaultProgramStepsPerSecond(steps: number, drawing: boolean): number;
    /**
     * The same program on the same board as a check runs it: by the loop for boards that nobody
     * watches, which the page's check worker takes.
     */
    DefaultProgramCheckStepsPerSecond(steps: number): number;
}

export default function CreateCore(options?: object): Promise<Core>;
