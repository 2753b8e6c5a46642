// The block view beside the text box, shown and put away by one toggle ("Blocks" / "Text")
// that the browser remembers. The text box stays the program: the view shows its text, and its
// edits, undo and redo, and breakpoints go to the box. What the box shows of a run (the running
// line, the breakpoints, the checker's marks, the Go that crashed) the view shows too, and
// while the run goes on (running or paused) its blocks are not edited.
import type { Core, WebRun } from "./robotsim_core.js";
import type { BlockView, BlockViewHost } from "./blocks/block_view.js";
import type { BlockViewModule } from "./block_view_loader.js";
import type { TextBox } from "./text_box.js";
import { ElementById } from "./dom.js";
import { FindingWordsByLine } from "./program_marks.js";
import { Tr } from "./page_text.js";

const kViewKey = "robotsim.view";

export interface BlockPanelHost {
    core: Core;
    run: WebRun;
    text: TextBox;
    Language(): string;
    store: Pick<Storage, "getItem" | "setItem"> | null;
    Load(): Promise<BlockViewModule>;
    ShowError(text: string): void;
}

export class BlockViewPanel {
    private readonly toggle = ElementById<HTMLButtonElement>("btnBlocks");
    private readonly panel = ElementById("blockView");
    private readonly workspace = ElementById("blockWorkspace");
    private view: BlockView | null = null;
    private opening: Promise<void> | null = null;
    private shown = false;
    // What the view shows now, so that a frame of the run gives it only what changed.
    private text: string | null = null;
    private running: number | null | undefined = undefined;
    private breakpoints = "";
    private findings: unknown = null;
    private failing = -1;
    private readOnly: boolean | null = null;

    constructor(private readonly host: BlockPanelHost) {
        if (typeof ResizeObserver === "function")
            new ResizeObserver(() => this.view?.Resize()).observe(this.workspace);
    }

    // The view as the learner left it at the last visit.
    async Restore(): Promise<void> {
        if (Kept(this.host.store) === "blocks") await this.Toggle();
    }

    IsShown(): boolean {
        return this.shown;
    }

    // The focus in the blocks, or in a list or menu of theirs over the page.
    HasFocus(): boolean {
        return this.shown && document.activeElement?.closest("[data-own-menu]") != null;
    }

    // The line of the block the keys are on in the blocks, if they are on one of the program's
    // (not the palette's): the one a breakpoint by keys is for.
    FocusedLine(): number | null {
        if (!this.HasFocus()) return null;
        const block = document.activeElement?.closest(".blocklyDraggable");
        if (!block || block.closest(".blocklyFlyout")) return null;
        const blocks = [
            ...this.workspace.querySelectorAll(".blocklyBlockCanvas .blocklyDraggable"),
        ].filter((line) => !line.closest(".blocklyFlyout"));
        const at = blocks.indexOf(block);
        return at >= 0 ? at : null;
    }

    async Toggle(): Promise<void> {
        this.shown = !this.shown;
        Keep(this.host.store, this.shown ? "blocks" : "text");
        this.Place();
        if (this.shown && !this.view) {
            this.opening ??= this.Open();
            await this.opening;
        }
        this.view?.Resize();
        this.Show();
    }

    UseLanguage(code: string): void {
        this.view?.SetLanguage(code);
        this.Show();
    }

    // The view as the text and the run now stand; only what changed is given again.
    Show(): void {
        this.toggle.firstChild!.textContent = this.shown ? Tr("Text") : Tr("Blocks");
        // The other caption, unseen, keeps the button as wide as the wider of the two.
        this.toggle.dataset.other = this.shown ? Tr("Blocks") : Tr("Text");
        const view = this.view;
        if (!view || !this.shown) return;
        // Held or free first: Blockly draws no mark on a block it holds.
        const state = this.host.run.State();
        const readOnly = state === "running" || state === "paused";
        if (readOnly !== this.readOnly) {
            this.readOnly = readOnly;
            view.SetReadOnly(readOnly);
        }
        const text = this.host.text.Text();
        if (text !== this.text) {
            this.text = text;
            view.ShowText(text);
        }
        const line = this.host.run.RunningLine();
        const running = line >= 0 ? line : null;
        if (running !== this.running) {
            this.running = running;
            view.ShowRunningLine(running);
        }
        const breakpoints = this.host.text.Breakpoints();
        const named = [...breakpoints].sort((a, b) => a - b).join(",");
        if (named !== this.breakpoints) {
            this.breakpoints = named;
            view.ShowBreakpoints(new Set(breakpoints));
        }
        // The checker's words, and on the Go that crashed what the box said of it, as the text
        // box marks that line.
        const findings = this.host.text.Findings();
        const failing = this.host.run.FailingLine();
        if (findings !== this.findings || failing !== this.failing) {
            this.findings = findings;
            this.failing = failing;
            const marks = FindingWordsByLine(findings);
            if (failing >= 0)
                marks.set(
                    failing,
                    [Tr("Game Over!"), marks.get(failing)].filter(Boolean).join(" "),
                );
            view.ShowMarks(marks);
        }
    }

    // Blockly measures its words on a canvas of its own at the end of the page, once it first
    // draws, which holds nothing to read or see.
    private HideMeasuringCanvas(): void {
        const Hide = () => {
            const canvas = document.querySelector("body > canvas.blocklyComputeCanvas");
            canvas?.setAttribute("aria-hidden", "true");
            return canvas !== null;
        };
        if (Hide()) return;
        const watch = new MutationObserver(() => {
            if (Hide()) watch.disconnect();
        });
        watch.observe(document.body, { childList: true });
    }

    private Place(): void {
        this.panel.hidden = !this.shown;
        document.body.dataset.view = this.shown ? "blocks" : "text";
    }

    private async Open(): Promise<void> {
        this.panel.setAttribute("aria-busy", "true");
        try {
            const { MountBlockView } = await this.host.Load();
            this.HideMeasuringCanvas();
            this.view = MountBlockView(this.Host(), this.host.core);
            // Blockly puts a field's list and a block's menu at the end of the page: the page's
            // menu and keys leave them to the blocks as they leave the blocks' own place.
            for (const over of document.querySelectorAll<HTMLElement>(
                "body > .blocklyWidgetDiv, body > .blocklyDropDownDiv",
            ))
                over.dataset.ownMenu = "";
            this.panel.dataset.ready = "true";
        } catch {
            // No network, and the view not kept yet: the text box goes on alone.
            this.shown = false;
            Keep(this.host.store, "text");
            this.Place();
            this.host.ShowError(
                Tr("The blocks could not be loaded. They need the network the first time."),
            );
        } finally {
            this.panel.removeAttribute("aria-busy");
            this.opening = null;
        }
    }

    // An undo or redo by the blocks' keys is the text box's, and the blocks are drawn again for
    // its text: the keys go on in the blocks.
    private KeepingFocus(edit: () => void): void {
        const inView = this.HasFocus();
        edit();
        if (inView && !this.HasFocus()) this.view?.Focus();
    }

    private Host(): BlockViewHost {
        const text = this.host.text;
        const language = this.host.Language();
        return {
            element: this.workspace,
            GetText: () => text.Text(),
            ReplaceText: (program) => {
                // The view shows this text already.
                this.text = program;
                text.EditFromBlocks(program);
            },
            Undo: () => this.KeepingFocus(() => text.Undo()),
            Redo: () => this.KeepingFocus(() => text.Redo()),
            OnToggleBreakpoint: (line) => text.ToggleBreakpoint(line),
            language,
        };
    }
}

// The browser's storage, which a browser that keeps nothing refuses.
function Kept(store: BlockPanelHost["store"]): string | null {
    try {
        return store?.getItem(kViewKey) ?? null;
    } catch {
        return null;
    }
}

function Keep(store: BlockPanelHost["store"], view: string): void {
    try {
        store?.setItem(kViewKey, view);
    } catch {
        // Next time the page opens on its text box.
    }
}
