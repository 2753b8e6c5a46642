// The core as its embind layer (web/binding/bindings.cpp) gives it to the page.
export interface WebRun {
    generate(cols: number, rows: number, borders: number): string;
    start(text: string): string;
    tick(): string;
    reset(): void;
    step(text: string): string;
    stepBack(): void;
    togglePause(): void;
    jumpTo(step: number): void;
    details(): { rows: [string, string][]; steps: number; furthest: number; loop: string };
    boardText(): string;
    openBoardText(file: string, text: string): string;
    /** reach: the picture's pixels from a grid line that count as on it. */
    click(x: number, y: number, reach: number): void;
    keyWall(col: number, row: number, side: number): void;
    keyCell(col: number, row: number): void;
    shutOff(): number[];
    cellSize(): number;
    replay(
        frame: (pixels: Uint8Array, width: number, height: number, periodMs: number) => void,
    ): string;
    undo(): void;
    redo(): void;
    canUndo(): boolean;
    canRedo(): boolean;
    faster(): void;
    slower(): void;
    textEdited(): void;
    clearBreakpoints(): void;
    addBreakpoint(line: number): void;
    takeMessage(): string;
    state(): string;
    /** The state in words, in the language in use, as the run details say it. */
    stateText(): string;
    takeSpeech(): string;
    boardDescription(): string;
    cellText(col: number, row: number): string;
    robotReport(): string;
    runningLine(): number;
    failingLine(): number;
    stepInterval(): number;
    steps(): number;
    cols(): number;
    rows(): number;
    borders(): number;
    pictureBytes(): Uint8Array;
    pictureWidth(): number;
    pictureHeight(): number;
    timerInterval(): number;
    timerEnabled(): boolean;
    timerRestarts(): number;
    delete(): void;
}

export interface CheckResult {
    text: string;
    passed: boolean;
    failures: string[];
}

export interface WebCheck {
    open(file: string, text: string, boardFiles: string[]): string;
    challenge(language: string): { title: string; task: string[]; boards: number };
    check(program: string, progress: (done: number) => void): string;
    result(): CheckResult;
    failingBoard(failure: number): string;
}

export interface WebCourse {
    /** The error, or "" once the course is open; files are name, text, ... of its challenges and boards. */
    open(file: string, text: string, files: string[]): string;
    /** Takes up kept progress: why it cannot be read, or "". */
    restore(kept: string): string;
    title(language: string): string;
    lessons(language: string): import("./course_store.js").LessonRow[];
    lessonText(lesson: number): string;
    recordCheck(lesson: number, program: string, passed: boolean): void;
    openHint(lesson: number): boolean;
    nextLesson(lesson: number): number;
    firstToDo(): number;
    progressText(): string;
    handIn(name: string): { text: string; error: string };
    import(file: string, text: string): string;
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
    checkText(text: string): Finding[];
    WebCheck: new () => WebCheck;
    boardFilesNamed(text: string): string[];
    WebCourse: new () => WebCourse;
    challengeFilesNamed(text: string): string[];
    WebRun: new (seed: number) => WebRun;
    defaultProgram(): string;
    helpNotice(): string;
    instructionNames(): string[];
    /** Puts the core's texts in the language of a locale such as navigator.language. */
    useLanguage(locale: string): string;
    /** Gives the core a language's texts (English to translation), as i18n/LANG.json has them. */
    addTexts(code: string, texts: Record<string, string>): void;
    /** The most bytes a program text, a board file and a challenge file may hold. */
    fileCapacities(): FileCapacities;
    /** The languages the core speaks, English first, each by its own name. */
    languages(): { code: string; name: string; rtl: boolean }[];
}

export default function createCore(options?: object): Promise<Core>;
