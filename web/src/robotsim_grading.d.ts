// The page's grading module, which only the grading worker loads.
// Made by web/declarations.mjs from web/binding/grading_bindings.cpp:
// `cd web && npm run declarations` makes it again.

export interface HandInGrading {
    /** The course's error, or "" when it could be read. */
    Error(): string;
    /** A group of hand-ins, name, text, ..., each read into its hand-in at once. */
    Add(handIns: string[]): void;
    /** Every hand-in added graded; the page's pictures are left as their pixels. */
    Grade(progress: (done: number, boards: number) => void): {
        error: string;
        page: string;
        boards: number;
    };
    delete(): void;
}

export interface Grading {
    HandInGrading: new (file: string, text: string, files: string[]) => HandInGrading;
}

export default function CreateGrading(options?: object): Promise<Grading>;
