// The program text box: the text as typed, the layer under it with the window's colours and
// the marks of the running, failing and breakpoint lines, the gutter whose taps set and take
// away breakpoints, the names Ctrl+Space offers, and what the checker finds once typing
// pauses, counted under the box and listed by "Check text".
import type { Core, Finding, WebRun } from "./robotsim_core.js";
import { LineAt, MovedBreakpoints, WithoutNumbers } from "./breakpoint_lines.js";
import { CompletionPopup } from "./completion_popup.js";
import { DeviceKeyboard, KeysIn } from "./device_keys.js";
import { CssPixels, ElementById } from "./dom.js";
import { ProgramMarks } from "./program_marks.js";
import { Tr, TrCount } from "./page_text.js";

// The stretch of a text that an edit into another changed: from and to in the text before,
// and what stands there after.
export function ChangedStretch(
    before: string,
    after: string,
): { from: number; to: number; text: string } {
    let prefix = 0;
    while (prefix < before.length && prefix < after.length && before[prefix] === after[prefix])
        ++prefix;
    let suffix = 0;
    while (
        suffix < before.length - prefix &&
        suffix < after.length - prefix &&
        before[before.length - 1 - suffix] === after[after.length - 1 - suffix]
    )
        ++suffix;
    return {
        from: prefix,
        to: before.length - suffix,
        text: after.slice(prefix, after.length - suffix),
    };
}

// How long typing pauses before the checker looks, as the window's.
const kCheckPauseMs = 400;

export class TextBox {
    private readonly memo = ElementById<HTMLTextAreaElement>("memProgram");
    private readonly marksLayer = ElementById<HTMLPreElement>("marks");
    private readonly gutter = ElementById<HTMLDivElement>("gutter");
    private readonly marks: ProgramMarks;
    private readonly lineHeight: number;
    private readonly padding: number;
    private findings: Finding[] = [];
    private breakpoints = new Set<number>();
    private textBefore = "";
    private checkDue = 0;
    private replacing = false;

    // edited: the text changed, by typing or whole, and the page shows it anew.
    constructor(
        private readonly core: Core,
        private readonly run: WebRun,
        private readonly edited: () => void,
    ) {
        this.lineHeight = CssPixels(this.memo, "line-height") || 20;
        this.padding =
            CssPixels(this.memo, "padding-top") + CssPixels(this.memo, "border-top-width");
        const names = core.InstructionNames();
        this.marks = new ProgramMarks(this.marksLayer, new Set(names), this.lineHeight);
        new CompletionPopup(
            this.memo,
            ElementById<HTMLUListElement>("lstCompletion"),
            names,
            this.lineHeight,
            this.padding,
        );
        this.memo.addEventListener("input", () => this.TextChanged());
        this.memo.addEventListener("scroll", () => {
            this.Show();
            this.marksLayer.scrollLeft = this.memo.scrollLeft;
        });
        this.gutter.addEventListener("click", (event) => {
            const top = this.gutter.getBoundingClientRect().top;
            const line = Math.floor(
                (event.clientY - top - this.padding + this.memo.scrollTop) / this.lineHeight,
            );
            this.ToggleBreakpoint(line);
        });
    }

    Text(): string {
        return this.memo.value;
    }

    Focus(): void {
        this.memo.focus();
    }

    HasFocus(): boolean {
        return document.activeElement === this.memo;
    }

    // A program put into the box whole starts with no breakpoints.
    Load(text: string): void {
        this.memo.value = text;
        this.TakenWhole();
    }

    // A program put into the box whole as one edit of it, which the box's own Undo (Ctrl+Z)
    // takes back, so that nothing typed before is lost; it too starts with no breakpoints. The
    // focus stays where it was.
    Replace(text: string): void {
        if (!this.EditWhole(text)) return;
        this.memo.setSelectionRange(0, 0);
        this.memo.scrollTop = 0;
        this.TakenWhole();
        this.edited();
    }

    // The block view's edit, one edit of the box as Replace's: the breakpoints stay on their
    // blocks as the renumbering moves them, and the box stays scrolled where it was.
    EditFromBlocks(text: string): void {
        const scrolled = this.memo.scrollTop;
        if (!this.EditWhole(text)) return;
        this.memo.scrollTop = scrolled;
        this.CheckSoon();
        this.breakpoints = MovedBreakpoints(
            this.breakpoints,
            this.textBefore,
            this.memo.value,
            WithoutNumbers,
        );
        this.textBefore = this.memo.value;
        this.run.TextEdited();
        this.GiveBreakpoints();
        this.edited();
    }

    // The box's own undo and redo, the one history of the text whichever view edited it.
    Undo(): void {
        this.InBox(() => document.execCommand("undo"));
    }

    Redo(): void {
        this.InBox(() => document.execCommand("redo"));
    }

    Breakpoints(): ReadonlySet<number> {
        return this.breakpoints;
    }

    Findings(): readonly Finding[] {
        return this.findings;
    }

    // The text put in as the browser's own edit, the one its undo knows, of the stretch that
    // changed alone (Chromium's redo of a text replaced whole loses its first line); where the
    // browser has none, the text is set. False when the text was already so.
    private EditWhole(text: string): boolean {
        if (text === this.memo.value) return false;
        const stretch = ChangedStretch(this.memo.value, text);
        this.replacing = true;
        const edited = this.InBox(() => {
            this.memo.setSelectionRange(stretch.from, stretch.to);
            return document.execCommand(
                stretch.text ? "insertText" : "delete",
                false,
                stretch.text,
            );
        });
        this.replacing = false;
        if (!edited || this.memo.value !== text) this.memo.value = text;
        return true;
    }

    // Does what the browser does to the focused box, and gives the focus back where it was.
    private InBox(command: () => boolean): boolean {
        if (typeof document.execCommand !== "function") return false;
        const focused = document.activeElement;
        this.memo.focus();
        const done = command();
        if (focused !== this.memo) {
            if (
                (focused instanceof HTMLElement || focused instanceof SVGElement) &&
                focused !== document.body
            )
                focused.focus();
            else this.memo.blur();
        }
        return done;
    }

    private TakenWhole(): void {
        this.CheckSoon();
        this.textBefore = this.memo.value;
        this.breakpoints.clear();
        this.run.TextEdited();
        this.GiveBreakpoints();
    }

    ToggleBreakpointAtCursor(): void {
        this.ToggleBreakpoint(LineAt(this.memo.value, this.memo.selectionStart));
    }

    // The colours, the marks and the breakpoints' dots as the text and the run now stand.
    Show(): void {
        this.marks.Show(
            this.memo.value,
            this.findings,
            {
                running: this.run.RunningLine(),
                failing: this.run.FailingLine(),
                breakpoints: this.breakpoints,
            },
            this.memo.scrollTop,
            this.memo.clientHeight,
        );
        this.marksLayer.scrollTop = this.memo.scrollTop;
        const dots = [...this.breakpoints].map((line) => {
            const dot = document.createElement("span");
            dot.style.top = `${this.padding + line * this.lineHeight + (this.lineHeight - 8) / 2 - this.memo.scrollTop}px`;
            return dot;
        });
        this.gutter.replaceChildren(...dots);
    }

    ShowFindingCount(): void {
        const count = this.findings.length;
        const text =
            count === 0
                ? ""
                : TrCount(
                      "%n findings: Shift+F7 lists them.",
                      "%n finding: Shift+F7 lists them.",
                      count,
                  );
        ElementById("lblFindings").textContent = KeysIn(text, DeviceKeyboard(), Tr);
    }

    // "Check text": one entry a finding; choosing one puts the cursor there.
    ShowFindings(): void {
        const count = this.findings.length;
        ElementById("lblCheckTextSummary").textContent =
            count === 0
                ? Tr("The checker finds nothing in the text.")
                : TrCount(
                      "The checker finds %n things in the text:",
                      "The checker finds %n thing in the text:",
                      count,
                  );
        const lines = this.memo.value.split(/\r\n|\n|\r/);
        const list = document.createDocumentFragment();
        for (const finding of this.findings) {
            const item = document.createElement("li");
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = Tr(
                "Line %1, column %2: %3",
                finding.line,
                finding.column,
                finding.message,
            );
            button.addEventListener("click", () => {
                ElementById<HTMLDialogElement>("frmCheckText").close();
                let offset = 0;
                for (let k = 0; k < finding.line - 1 && k < lines.length; ++k)
                    offset += lines[k].length + 1;
                this.memo.focus();
                this.memo.setSelectionRange(
                    offset + finding.column - 1,
                    offset + finding.column - 1 + finding.length,
                );
            });
            item.append(button);
            list.appendChild(item);
        }
        ElementById("lstFindings").replaceChildren(list);
        ElementById<HTMLDialogElement>("frmCheckText").showModal();
    }

    // Typed: breakpoints go with their lines, and no line is marked.
    private TextChanged(): void {
        if (this.replacing) return; // Replace does the rest once the edit is made
        this.CheckSoon();
        this.breakpoints = MovedBreakpoints(this.breakpoints, this.textBefore, this.memo.value);
        this.textBefore = this.memo.value;
        this.run.TextEdited();
        this.GiveBreakpoints();
        this.edited();
    }

    // A line of the text, by the gutter, the cursor or a block; none past the last line.
    ToggleBreakpoint(line: number): void {
        if (!(line >= 0 && line < this.memo.value.split(/\r\n|\n|\r/).length)) return;
        if (!this.breakpoints.delete(line)) this.breakpoints.add(line);
        this.GiveBreakpoints();
        this.edited();
    }

    private GiveBreakpoints(): void {
        this.run.ClearBreakpoints();
        for (const line of this.breakpoints) this.run.AddBreakpoint(line);
    }

    private CheckSoon(): void {
        window.clearTimeout(this.checkDue);
        this.checkDue = window.setTimeout(() => {
            this.findings = this.core.CheckText(this.memo.value);
            this.ShowFindingCount();
            this.edited();
        }, kCheckPauseMs);
    }
}
