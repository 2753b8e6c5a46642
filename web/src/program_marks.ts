// The layer under the text box that shows its lines in the window's colours, the checker's
// findings underlined, and the marks of a line: the one that runs next, the one that failed,
// the ones with a breakpoint. A program may have 100 000 lines: only the lines in sight are
// drawn, anew when the text, the findings or the lines in sight change, and a change of marks
// touches only the lines whose mark changed.

import type { Finding } from "./robotsim_core.js";
import { ColouredPieces, type Underline } from "./program_colours.js";

export interface LineMarks {
    running: number; // -1 for none
    failing: number;
    breakpoints: ReadonlySet<number>;
}

// The underlines of each line (counted from 0), from findings that count lines from 1.
export function UnderlinesByLine(findings: readonly Finding[]): Map<number, Underline[]> {
    const lines = new Map<number, Underline[]>();
    for (const finding of findings) {
        const from = finding.column - 1;
        const underlines = lines.get(finding.line - 1) ?? [];
        underlines.push({ from, to: from + finding.length });
        lines.set(finding.line - 1, underlines);
    }
    return lines;
}

// The checker's words about each line (counted from 0), as the block view marks its blocks:
// a line's findings in the order the checker gives them.
export function FindingWordsByLine(findings: readonly Finding[]): Map<number, string> {
    const lines = new Map<number, string>();
    for (const finding of findings) {
        const before = lines.get(finding.line - 1);
        lines.set(finding.line - 1, before ? `${before} ${finding.message}` : finding.message);
    }
    return lines;
}

// A line's mark: a failure shows over the running line, which shows over a breakpoint.
export function MarkOf(line: number, marks: LineMarks): string {
    if (line === marks.failing) return "failing";
    if (line === marks.running) return "running";
    return marks.breakpoints.has(line) ? "breakpoint" : "";
}

// The lines whose mark may differ between two sets of marks.
export function LinesToMark(before: LineMarks, now: LineMarks): Set<number> {
    const lines = new Set([before.running, before.failing, now.running, now.failing]);
    for (const line of before.breakpoints) {
        if (!now.breakpoints.has(line)) lines.add(line);
    }
    for (const line of now.breakpoints) {
        if (!before.breakpoints.has(line)) lines.add(line);
    }
    lines.delete(-1);
    return lines;
}

// The lines to draw, from first to before last: those in sight with as many again above and
// below, so that scrolling a little needs nothing drawn anew.
export function LinesInSight(
    scrollTop: number,
    height: number,
    lineHeight: number,
    count: number,
): { first: number; last: number } {
    const shown = Math.ceil(height / lineHeight) + 1;
    const top = Math.floor(scrollTop / lineHeight);
    return { first: Math.max(0, top - shown), last: Math.min(count, top + 2 * shown) };
}

export class ProgramMarks {
    private text: string | null = null;
    private findings: readonly Finding[] | null = null;
    private lines: string[] = [];
    private underlines = new Map<number, Underline[]>();
    private widest = 0;
    private first = 0; // the lines drawn: spans[k] is line first + k
    private spans: HTMLSpanElement[] = [];
    private marks: LineMarks = { running: -1, failing: -1, breakpoints: new Set() };

    // layer: the element under the text box, scrolled with it; lineHeight in CSS pixels.
    constructor(
        private readonly layer: HTMLElement,
        private readonly names: ReadonlySet<string>,
        private readonly lineHeight: number,
    ) {}

    // Shows the text with its findings and marks, the lines in sight of a box scrolled to
    // scrollTop and height high.
    Show(
        text: string,
        findings: readonly Finding[],
        marks: LineMarks,
        scrollTop: number,
        height: number,
    ): void {
        if (text !== this.text || findings !== this.findings) {
            this.text = text;
            this.findings = findings;
            this.lines = text.split(/\r\n|\n|\r/);
            this.underlines = UnderlinesByLine(findings);
            this.widest = this.lines.reduce((widest, line) => Math.max(widest, line.length), 0);
            this.spans = [];
        }
        const sight = LinesInSight(scrollTop, height, this.lineHeight, this.lines.length);
        const drawn = this.spans.length > 0 || this.lines.length === 0;
        if (!drawn || sight.first < this.first || sight.last > this.first + this.spans.length) {
            this.Draw(sight.first, sight.last, marks);
        } else {
            for (const line of LinesToMark(this.marks, marks)) {
                const span = this.spans[line - this.first];
                if (span) span.className = MarkOf(line, marks);
            }
        }
        this.marks = {
            running: marks.running,
            failing: marks.failing,
            breakpoints: new Set(marks.breakpoints),
        };
    }

    private Draw(first: number, last: number, marks: LineMarks): void {
        this.first = first;
        this.spans = [];
        for (let index = first; index < last; ++index) {
            const span = document.createElement("span");
            // One underline a finding, over the colours it covers.
            let mark: HTMLSpanElement | null = null;
            for (const piece of ColouredPieces(
                this.lines[index],
                this.names,
                this.underlines.get(index) ?? [],
            )) {
                const part = document.createElement("span");
                if (piece.kind) part.className = `c-${piece.kind}`;
                part.textContent = piece.text;
                if (!piece.finding) mark = null;
                else if (!mark) {
                    mark = document.createElement("span");
                    mark.className = "finding";
                    span.append(mark);
                }
                (mark ?? span).append(part);
            }
            span.className = MarkOf(index, marks);
            this.spans.push(span);
        }
        // The lines out of sight are room of their height above and below, and every line is
        // as wide as the widest, so that the layer scrolls as far as the text box does.
        this.layer.style.setProperty("--above", `${first * this.lineHeight}px`);
        this.layer.style.setProperty(
            "--below",
            `${(this.lines.length - last) * this.lineHeight}px`,
        );
        this.layer.style.setProperty("--widest", `${this.widest}ch`);
        this.layer.replaceChildren(...this.spans);
    }
}
