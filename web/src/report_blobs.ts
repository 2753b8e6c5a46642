// A large class's report as the grading worker's core makes it, group by group: its parts are
// set aside as blobs, which the browser keeps out of the worker's memory, and the page is a
// blob made of them. A part with pictures (a folded page's hard boards) is kept as text until
// its pictures are encoded, which can only be done once the core has finished.
import type { ReportSpools } from "./robotsim_grading.js";

const kPixels = "robotsim-pixels:";

type Part = Blob | string;

export class ReportBlobs implements ReportSpools {
    private readonly spools: Part[][] = [];
    private readonly page: Part[] = [];

    // encode: a text's pictures encoded, as the page shows them.
    constructor(private readonly encode: (text: string) => Promise<string>) {}

    NewSpool(): number {
        return this.spools.push([]) - 1;
    }
    Spool(spool: number, text: string): void {
        this.spools[spool].push(ReportBlobs.Part(text));
    }
    Page(text: string): void {
        this.page.push(ReportBlobs.Part(text));
    }
    PageSpool(spool: number): void {
        this.page.push(...this.spools[spool]);
        this.spools[spool] = [];
    }
    Commit(): void {}

    // The page, its pictures encoded.
    async Blob(): Promise<Blob> {
        const parts: Part[] = [];
        for (const part of this.page)
            parts.push(typeof part === "string" ? await this.encode(part) : part);
        return new Blob(parts, { type: "text/html" });
    }

    private static Part(text: string): Part {
        return text.includes(kPixels) ? text : new Blob([text]);
    }
}
