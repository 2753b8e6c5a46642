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
    faster(): void;
    slower(): void;
    textEdited(): void;
    clearBreakpoints(): void;
    addBreakpoint(line: number): void;
    takeMessage(): string;
    state(): string;
    announcement(): string;
    boardDescription(): string;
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

export interface Core {
    WebRun: new (seed: number) => WebRun;
    defaultProgram(): string;
    helpNotice(): string;
}

export default function createCore(options?: object): Promise<Core>;
