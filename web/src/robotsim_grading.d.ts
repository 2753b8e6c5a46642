// The page's grading module, which only the grading worker loads.
// Made by web/declarations.mjs from web/binding/grading_bindings.cpp:
// `cd web && npm run declarations` makes it again.

export interface ReportSpools {
    NewSpool(): number;
    Spool(spool: number, text: string): void;
    Page(text: string): void;
    PageSpool(spool: number): void;
    Commit(): void;
}

export interface HandInFile {
    name: string;
    text: string;
    unreadable: boolean;
}

export interface HandInGrading {
    /** The course's error, or "" when it could be read. */
    Error(): string;
    /**
     * A group of the hand-ins to grade, read a first time to know each learner's newest: given
     * every hand-in so in order, the grading reads each only once more.
     */
    Survey(group: HandInFile[]): void;
    /**
     * The count hand-ins, each read when asked for (once to know each learner's newest, where they
     * were not surveyed, then as its group is graded), a group at a time; a large class's page
     * goes to the spools, a small one's is given back. Its pictures are left as their pixels.
     */
    Grade(
        count: number,
        read: (hand: number) => HandInFile,
        spools: ReportSpools,
        progress: (done: number, boards: number) => void,
    ): { error: string; page: string; spooled: boolean; boards: number };
    delete(): void;
}

export interface Grading {
    HandInGrading: new (file: string, text: string, files: string[]) => HandInGrading;
}

export default function CreateGrading(options?: object): Promise<Grading>;
