// The core as its embind layer (web/binding/bindings.cpp) gives it to the page.
export interface WebRun {
    Generate(cols: number, rows: number, borders: number): string;
    Start(text: string): string;
    Tick(): string;
    Reset(): void;
    Step(text: string): string;
    StepBack(): void;
    TogglePause(): void;
    JumpTo(step: number): void;
    Details(): { rows: [string, string][]; steps: number; furthest: number; loop: string };
    BoardText(): string;
    OpenBoardText(file: string, text: string): string;
    /** reach: the picture's pixels from a grid line that count as on it. */
    Click(x: number, y: number, reach: number): void;
    KeyWall(col: number, row: number, side: number): void;
    KeyCell(col: number, row: number): void;
    ShutOff(): number[];
    CellSize(): number;
    Replay(
        frame: (pixels: Uint8Array, width: number, height: number, periodMs: number) => void,
    ): string;
    Undo(): void;
    Redo(): void;
    CanUndo(): boolean;
    CanRedo(): boolean;
    Faster(): void;
    Slower(): void;
    TextEdited(): void;
    ClearBreakpoints(): void;
    AddBreakpoint(line: number): void;
    TakeMessage(): string;
    State(): string;
    /** The state in words, in the language in use, as the run details say it. */
    StateText(): string;
    TakeSpeech(): string;
    BoardDescription(): string;
    CellText(col: number, row: number): string;
    RobotReport(): string;
    RunningLine(): number;
    FailingLine(): number;
    StepInterval(): number;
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

export interface CheckResult {
    text: string;
    passed: boolean;
    failures: string[];
}

export interface WebCheck {
    Open(file: string, text: string, boardFiles: string[]): string;
    Challenge(language: string): { title: string; task: string[]; boards: number };
    Check(program: string, progress: (done: number) => void): string;
    Result(): CheckResult;
    FailingBoard(failure: number): string;
    delete(): void;
}

export interface WebCourse {
    /** The error, or "" once the course is open; files are name, text, ... of its challenges and boards. */
    Open(file: string, text: string, files: string[]): string;
    /** Takes up kept progress: why it cannot be read, or "". */
    Restore(kept: string): string;
    Title(language: string): string;
    Lessons(language: string): import("./course_store.js").LessonRow[];
    LessonText(lesson: number): string;
    RecordCheck(lesson: number, program: string, passed: boolean): void;
    OpenHint(lesson: number): boolean;
    NextLesson(lesson: number): number;
    FirstToDo(): number;
    ProgressText(): string;
    HandIn(name: string): { text: string; error: string };
    Import(file: string, text: string): string;
    delete(): void;
}

export interface Finding {
    line: number;
    column: number;
    length: number;
    kind: string;
    message: string;
}

export interface FileCapacities {
    text: number;
    board: number;
    challenge: number;
}

export interface Core {
    CheckText(text: string): Finding[];
    WebCheck: new () => WebCheck;
    BoardFilesNamed(text: string): string[];
    WebCourse: new () => WebCourse;
    ChallengeFilesNamed(text: string): string[];
    WebRun: new (seed: number) => WebRun;
    DefaultProgram(): string;
    HelpNotice(): string;
    InstructionNames(): string[];
    /** Puts the core's texts in the language of a locale such as navigator.language. */
    UseLanguage(locale: string): string;
    /** Gives the core a language's texts (English to translation), as i18n/LANG.json has them. */
    AddTexts(code: string, texts: Record<string, string>): void;
    /** The most bytes a program text, a board file and a challenge file may hold. */
    FileCapacities(): FileCapacities;
    /** The languages the core speaks, English first, each by its own name. */
    Languages(): { code: string; name: string; rtl: boolean }[];
}

export default function CreateCore(options?: object): Promise<Core>;
