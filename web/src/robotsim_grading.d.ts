// The page's grading module, built from web/binding/grading_bindings.cpp.
export interface Grading {
    /** files and handIns are name, text, ...; the page's pictures are left as their pixels. */
    GradeHandIns(
        file: string,
        text: string,
        files: string[],
        handIns: string[],
        progress: (done: number, boards: number) => void,
    ): { error: string; page: string; boards: number };
}

export default function CreateGrading(options?: object): Promise<Grading>;
