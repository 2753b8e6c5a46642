// The page's grading module, which only the grading worker loads.
// Made by web/declarations.mjs from web/binding/grading_bindings.cpp:
// `cd web && npm run declarations` makes it again.

export interface Grading {
    /**
     * A course's hand-ins graded into the teacher's page; files and handIns are name, text, ...,
     * and the page's pictures are left as their pixels.
     */
    GradeHandIns(
        file: string,
        text: string,
        files: string[],
        handIns: string[],
        progress: (done: number, boards: number) => void,
    ): { error: string; page: string; boards: number };
}

export default function CreateGrading(options?: object): Promise<Grading>;
