// The browser page: the window's controls over the core's run of one board. Every rule of the
// board, the language and a run is the core's; this file only wires controls, paces the steps
// by the run's own clock and shows the core's picture.
import createCore, { type Core, type Finding, type WebRun } from "./robotsim_core.js";
import { Pacer } from "./pacer.js";
import { ClampedSpinValue, SpinValue } from "./spin_text.js";
import { EncodeAnimation } from "./animation.js";
import { LineAt, MovedBreakpoints } from "./breakpoint_lines.js";
import { ChallengePanel, kShippedChallenges } from "./challenge_panel.js";
import { CarriesWork, LinkFragment, WorkOfFragment } from "./share_link.js";
import { OverCapacity, ReadFileStart, ReadProgramFile } from "./bounded_read.js";
import { WorkStore } from "./work_store.js";
import { ProgramMarks } from "./program_marks.js";
import { CompletionPopup } from "./completion_popup.js";
import { StartLanguage, TranslateMarked, Tr, UseTexts, type PageLanguage, type Texts } from "./page_text.js";

// The text box's line height and padding in CSS pixels (style.css), for the gutter's clicks.
const kLineHeight = 16;
const kTextPadding = 5;
const kSizes = { cols: [2, 30], rows: [2, 30], borders: [1, 30] } as const;
// The learner's choice of language, kept in the browser beside their work.
const kLanguageKey = "robotsim.language";

function element<T extends HTMLElement>(id: string): T {
    const found = document.getElementById(id);
    if (!found)
        throw new Error(`the page has no #${id}`);
    return found as T;
}

class Page {
    private readonly canvas = element<HTMLCanvasElement>("imgMain");
    private readonly memo = element<HTMLTextAreaElement>("memProgram");
    private readonly marks = element<HTMLPreElement>("marks");
    private readonly box = element<HTMLDialogElement>("box");
    private readonly spins = {
        cols: element<HTMLInputElement>("spinCols"),
        rows: element<HTMLInputElement>("spinRows"),
        borders: element<HTMLInputElement>("spinBorders"),
    };
    private readonly pacer = new Pacer();
    private readonly menu = element<HTMLDivElement>("menu");
    private readonly store = new WorkStore(window.localStorage, crypto.randomUUID());
    private boxOpen = false;
    private saveDue = false;
    private findings: Finding[] = [];
    private cursor = { col: 0, row: 0 };
    private showShutOff = false;
    private readonly overlay = element<HTMLCanvasElement>("overlay");
    private checkDue = 0;
    private breakpoints = new Set<number>();
    private textBefore = "";
    private readonly gutter = element<HTMLDivElement>("gutter");
    private readonly challenges = new ChallengePanel({
        ProgramText: () => this.memo.value,
        BoardFilesNamed: (text) => this.core.boardFilesNamed(text),
        ShowError: (text) => void this.showBox(text, true),
        OpenFailingBoard: (program, board) => {
            if (this.memo.value !== program)
                this.loadText(program);
            this.handle(() => this.run.openBoardText(Tr("the failing board"), board));
            this.syncSizes();
        },
    });

    private readonly programMarks: ProgramMarks;
    private language = "en";

    constructor(private readonly core: Core, private readonly run: WebRun) {
        const names = core.instructionNames();
        this.programMarks = new ProgramMarks(this.marks, new Set(names), kLineHeight);
        new CompletionPopup(this.memo, element<HTMLUListElement>("lstCompletion"), names, kLineHeight,
                            kTextPadding);
    }

    open(): void {
        this.loadText(this.core.defaultProgram());
        const saved = this.store.Load();
        if (saved) {
            this.loadText(saved.text);
            // A board the browser kept but cannot be read again is left for a new one.
            this.run.openBoardText(Tr("the saved board"), saved.board);
        }
        this.spins.cols.value = String(this.run.cols());
        this.spins.rows.value = String(this.run.rows());
        this.spins.borders.value = String(this.run.borders());
        this.wire();
        this.refresh();
        element<HTMLButtonElement>("btnStart").focus();
        requestAnimationFrame((now) => this.frame(now));
    }

    private wire(): void {
        const on = (id: string, action: () => string | void) =>
            element<HTMLButtonElement>(id).addEventListener("click", () => this.handle(action));
        on("btnStart", () => this.run.start(this.memo.value));
        const item = (id: string, action: () => string | void) =>
            element<HTMLButtonElement>(id).addEventListener("click", () => {
                this.closeMenu();
                this.handle(action);
            });
        item("mitPause", () => this.run.togglePause());
        item("mitStep", () => this.run.step(this.memo.value));
        item("mitStepBack", () => this.run.stepBack());
        item("mitRunDetails", () => this.toggleDetails());
        item("mitRobotState", () => this.say(this.run.robotReport()));
        item("mitCheckText", () => this.showFindings());
        item("mitShowShutOff", () => {
            this.showShutOff = !this.showShutOff;
            element("mitShowShutOff").setAttribute("aria-checked", String(this.showShutOff));
        });
        // The board by keys, when it has the focus: the arrows move the cell cursor, Shift and
        // an arrow edits the wall on that side, Space or Enter the robot.
        this.canvas.addEventListener("keydown", (event) => {
            const sides: Record<string, number> = { ArrowUp: 0, ArrowRight: 1, ArrowDown: 2, ArrowLeft: 3 };
            const side = sides[event.key];
            if (side !== undefined && !event.ctrlKey && !event.altKey) {
                event.preventDefault();
                if (event.shiftKey) {
                    this.handle(() => this.run.keyWall(this.cursor.col, this.cursor.row, side));
                } else {
                    const steps = [[0, -1], [1, 0], [0, 1], [-1, 0]][side];
                    this.cursor.col = Math.min(this.run.cols() - 1, Math.max(0, this.cursor.col + steps[0]));
                    this.cursor.row = Math.min(this.run.rows() - 1, Math.max(0, this.cursor.row + steps[1]));
                    element("lblCursor").textContent = this.run.cellText(this.cursor.col, this.cursor.row);
                    this.refresh();
                }
            } else if ((event.key === " " || event.key === "Enter") && !event.ctrlKey) {
                event.preventDefault();
                this.handle(() => this.run.keyCell(this.cursor.col, this.cursor.row));
            }
        });
        this.canvas.addEventListener("focus", () => this.refresh());
        this.canvas.addEventListener("blur", () => this.refresh());
        item("mitUndo", () => this.run.undo());
        item("mitRedo", () => this.run.redo());
        // A click on the board edits it as the window's board does: walls between cells, the
        // robot's place and heading. The picture's own pixels are what the core hits.
        this.canvas.addEventListener("click", (event) => {
            const box = this.canvas.getBoundingClientRect();
            const x = Math.floor(((event.clientX - box.left) * this.canvas.width) / box.width);
            const y = Math.floor(((event.clientY - box.top) * this.canvas.height) / box.height);
            this.handle(() => this.run.click(x, y, 3));
        });
        item("mitOpenChallenge", () => this.chooseChallenge());
        item("mitReference", () => void this.showReference());
        item("mitCheckProgram", () => this.challenges.Check());
        item("mitLanguage", () => this.chooseLanguage());
        const challengePicker = element<HTMLInputElement>("fileChallenge");
        element("btnChallengeFile").addEventListener("click", () => {
            element<HTMLDialogElement>("dlgChallenges").close();
            challengePicker.click();
        });
        challengePicker.addEventListener("change", () => {
            const file = challengePicker.files?.[0];
            challengePicker.value = "";
            if (file) {
                void ReadFileStart(file, this.core.fileCapacities().challenge).then(
                    (text) => this.challenges.Open(file.name, text, () => Promise.reject()),
                    () => this.showBox(`${Tr("Cannot open file %1", file.name)}.`, true));
            }
        });
        element("shippedChallenges").replaceChildren(...kShippedChallenges.map((name) => {
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = `${name}.challenge`;
            button.addEventListener("click", () => {
                element<HTMLDialogElement>("dlgChallenges").close();
                void this.challenges.OpenServed(`challenges/${name}.challenge`);
            });
            return button;
        }));
        const jump = (value: string) => this.handle(() => this.run.jumpTo(Number(value)));
        element<HTMLInputElement>("sldTimeline").addEventListener("input", (event) =>
            jump((event.target as HTMLInputElement).value));
        element<HTMLInputElement>("spinTimelineStep").addEventListener("change", (event) =>
            jump((event.target as HTMLInputElement).value));
        item("mitBreakpoint", () => this.toggleBreakpoint(LineAt(this.memo.value, this.memo.selectionStart)));
        this.gutter.addEventListener("click", (event) => {
            const top = this.gutter.getBoundingClientRect().top;
            const line = Math.floor((event.clientY - top - kTextPadding + this.memo.scrollTop) / kLineHeight);
            if (line >= 0 && line < this.memo.value.split(/\r\n|\n|\r/).length)
                this.toggleBreakpoint(line);
        });
        const boardPicker = element<HTMLInputElement>("fileBoard");
        item("mitOpenBoard", () => boardPicker.click());
        boardPicker.addEventListener("change", () => void this.openPickedBoard(boardPicker));
        item("mitSaveBoard", () => Download("board.board", this.run.boardText()));
        item("mitSaveProgram", () => Download("program.txt", this.memo.value));
        item("mitSavePicture", () => this.canvas.toBlob((png) => png && DownloadBlob("board.png", png)));
        item("mitCopyLink", () => void this.copyLink());
        item("mitSaveAnimation", () => {
            const gif = EncodeAnimation(this.run);
            if (typeof gif === "string")
                return gif;
            DownloadBlob("run.gif", new Blob([gif], { type: "image/gif" }));
            return "";
        });
        document.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            this.openMenu(event.clientX, event.clientY);
        });
        document.addEventListener("click", (event) => {
            if (!this.menu.contains(event.target as Node))
                this.closeMenu();
        });
        window.addEventListener("storage", (event) => {
            if (this.store.SavedOverBy(event.key, event.newValue))
                this.tell(Tr("Another tab saved its work over this one's. This tab keeps its own text and board, and saves them again when they change."));
        });
        window.addEventListener("pagehide", () => this.save());
        on("btnReset", () => this.run.reset());
        on("btnFaster", () => this.run.faster());
        on("btnSlower", () => this.run.slower());
        on("btnGenerate", () => {
            const read = (name: keyof typeof kSizes) => {
                const value = SpinValue(this.spins[name].value, kSizes[name][0]);
                this.spins[name].value = String(value);
                return value;
            };
            return this.run.generate(read("cols"), read("rows"), read("borders"));
        });
        for (const n of [1, 2, 3])
            element(`btnProg${n}`).addEventListener("click", () => void this.loadShipped(n));
        const picker = element<HTMLInputElement>("fileProgram");
        on("btnLoad", () => picker.click());
        picker.addEventListener("change", () => void this.loadPicked(picker));
        for (const name of Object.keys(kSizes) as (keyof typeof kSizes)[]) {
            const spin = this.spins[name];
            spin.addEventListener("blur", () => {
                spin.value = String(ClampedSpinValue(spin.value, kSizes[name][0], kSizes[name][1]));
            });
        }
        this.memo.addEventListener("input", () => this.textChanged());
        this.memo.addEventListener("scroll", () => {
            this.showMarks();
            this.marks.scrollTop = this.memo.scrollTop;
            this.marks.scrollLeft = this.memo.scrollLeft;
            this.showBreakpoints();
        });
        // The window's keys, wherever the focus is.
        const keys: Record<string, () => void> = {
            "F1": () => void this.showBox(this.core.helpNotice(), false),
            "F8": () => this.handle(() => this.run.togglePause()),
            "F10": () => this.handle(() => this.run.step(this.memo.value)),
            "Shift+F8": () => this.handle(() => this.run.stepBack()),
            "F6": () => this.toggleDetails(),
            "Shift+F7": () => this.showFindings(),
            "Shift+F1": () => void this.showReference(),
            "F7": () => this.challenges.Check(),
            "Alt+Shift+C": () => this.chooseChallenge(),
            "F9": () => this.toggleBreakpoint(LineAt(this.memo.value, this.memo.selectionStart)),
            "F2": () => this.say(this.run.robotReport()),
            "Ctrl+Shift+O": () => boardPicker.click(),
            "Ctrl+Shift+S": () => Download("board.board", this.run.boardText()),
            "Ctrl+S": () => Download("program.txt", this.memo.value),
            "Ctrl+Shift+L": () => void this.copyLink(),
            "Escape": () => this.closeMenu(),
            "Ctrl+Z": () => this.undoKey(() => this.run.undo()),
            "Ctrl+Shift+Z": () => this.undoKey(() => this.run.redo()),
            "Ctrl+Y": () => this.undoKey(() => this.run.redo()),
        };
        document.addEventListener("keydown", (event) => {
            const key = event.code.startsWith("Key") ? event.code.slice(3) : event.key;
            const name = `${event.ctrlKey ? "Ctrl+" : ""}${event.altKey ? "Alt+" : ""}${
                event.shiftKey ? "Shift+" : ""}${key.length === 1 ? key.toUpperCase() : key}`;
            const action = keys[name];
            if (!action || this.boxOpen)
                return;
            // In the text box the undo keys undo typing, as the box's own.
            if (/^Ctrl\+(Shift\+)?[ZY]$/.test(name) && document.activeElement === this.memo)
                return;
            event.preventDefault();
            action();
        });
    }

    // A handler as the window runs one: an error goes to the error box, then the page shows
    // the run as it stands.
    private handle(action: () => string | void): void {
        const error = action();
        if (error)
            void this.showBox(error, true);
        this.afterChange();
    }

    private afterChange(): void {
        this.pacer.sync(performance.now(), this.run);
        this.refresh();
    }

    // The checker looks at the text once typing pauses (400 ms), as the window's does.
    private checkSoon(): void {
        window.clearTimeout(this.checkDue);
        this.checkDue = window.setTimeout(() => {
            this.findings = this.core.checkText(this.memo.value);
            this.showFindingCount();
            this.refresh();
        }, 400);
    }

    private showFindingCount(): void {
        const count = this.findings.length;
        element("lblFindings").textContent = count === 0 ? ""
            : count === 1 ? Tr("1 finding: Shift+F7 lists them.") : Tr("%1 findings: Shift+F7 lists them.", count);
    }

    // "Check text": one entry a finding; choosing one puts the cursor there.
    private showFindings(): void {
        const count = this.findings.length;
        element("lblCheckTextSummary").textContent = count === 0
            ? Tr("The checker finds nothing in the text.")
            : count === 1 ? Tr("The checker finds 1 thing in the text:")
                : Tr("The checker finds %1 things in the text:", count);
        const lines = this.memo.value.split(/\r\n|\n|\r/);
        element("lstFindings").replaceChildren(...this.findings.map((finding) => {
            const item = document.createElement("li");
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = Tr("Line %1, column %2: %3", finding.line, finding.column, finding.message);
            button.addEventListener("click", () => {
                element<HTMLDialogElement>("frmCheckText").close();
                let offset = 0;
                for (let k = 0; k < finding.line - 1 && k < lines.length; ++k)
                    offset += lines[k].length + 1;
                this.memo.focus();
                this.memo.setSelectionRange(offset + finding.column - 1, offset + finding.column - 1 + finding.length);
            });
            item.append(button);
            return item;
        }));
        element<HTMLDialogElement>("frmCheckText").showModal();
    }

    // A program put into the text box whole starts with no breakpoints.
    private loadText(text: string): void {
        this.checkSoon();
        this.memo.value = text;
        this.textBefore = text;
        this.breakpoints.clear();
        this.run.textEdited();
        this.giveBreakpoints();
    }

    // The text box changed: breakpoints go with their lines, and no line is marked.
    private textChanged(): void {
        this.checkSoon();
        this.breakpoints = MovedBreakpoints(this.breakpoints, this.textBefore, this.memo.value);
        this.textBefore = this.memo.value;
        this.run.textEdited();
        this.giveBreakpoints();
        this.refresh();
    }

    private toggleBreakpoint(line: number): void {
        if (!this.breakpoints.delete(line))
            this.breakpoints.add(line);
        this.giveBreakpoints();
        this.refresh();
    }

    private showMarks(): void {
        this.programMarks.Show(this.memo.value, this.findings, {
            running: this.run.runningLine(),
            failing: this.run.failingLine(),
            breakpoints: this.breakpoints,
        }, this.memo.scrollTop, this.memo.clientHeight);
        this.marks.scrollTop = this.memo.scrollTop;
    }

    private giveBreakpoints(): void {
        this.run.clearBreakpoints();
        for (const line of this.breakpoints)
            this.run.addBreakpoint(line);
    }

    private showBreakpoints(): void {
        const dots = [...this.breakpoints].map((line) => {
            const dot = document.createElement("span");
            dot.style.top = `${kTextPadding + line * kLineHeight + 4 - this.memo.scrollTop}px`;
            return dot;
        });
        this.gutter.replaceChildren(...dots);
    }

    // The learner's guide's instruction reference in the page's language, made into HTML by the page's
    // build from our own files.
    private async showReference(): Promise<void> {
        const article = element("reference");
        const name = this.language === "en" ? "reference.html" : `reference.${this.language}.html`;
        if (article.dataset.language !== this.language) {
            try {
                const response = await fetch(name);
                if (!response.ok)
                    throw new Error(response.statusText);
                article.innerHTML = await response.text();
                article.dataset.language = this.language;
            } catch {
                await this.showBox(`${Tr("Cannot open file %1", name)}.`, true);
                return;
            }
        }
        element<HTMLDialogElement>("dlgReference").showModal();
    }

    // Puts the page, the core's texts and the challenge's check in a language, with the page's
    // texts as its build made them; English where they cannot be had.
    async useLanguage(wanted: string): Promise<void> {
        let texts: Texts = {};
        let code = wanted;
        if (code !== "en") {
            try {
                const response = await fetch(`i18n/${code}.json`);
                if (!response.ok)
                    throw new Error(response.statusText);
                texts = ((await response.json()) as { texts: Texts }).texts;
            } catch {
                this.tell(`Cannot open file i18n/${code}.json.`);
                code = "en";
            }
        }
        UseTexts(texts);
        this.core.addTexts(code, texts);
        this.language = this.core.useLanguage(code);
        const spoken = this.core.languages().find((language) => language.code === this.language);
        document.documentElement.lang = this.language;
        document.documentElement.dir = spoken?.rtl ? "rtl" : "ltr";
        document.documentElement.dataset.coreLanguage = this.language;
        TranslateMarked(document);
        // Outside English the item keeps its English name too, for a learner who chose by mistake.
        element("mitLanguage").firstChild!.textContent =
            this.language === "en" ? "Language" : `${Tr("Language")} (Language)`;
        this.showFindingCount();
        await this.challenges.UseLanguage(this.language, texts);
    }

    // "Language": every language the page speaks, by its own name, the one in use checked.
    private chooseLanguage(): void {
        const box = element<HTMLDialogElement>("dlgLanguage");
        element("languageChoices").replaceChildren(...this.core.languages().map((language: PageLanguage) => {
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = language.name;
            button.lang = language.code;
            button.dir = language.rtl ? "rtl" : "ltr";
            button.setAttribute("aria-pressed", String(language.code === this.language));
            button.addEventListener("click", () => {
                box.close();
                KeepLanguage(language.code);
                void this.useLanguage(language.code).then(() => this.refresh());
            });
            return button;
        }));
        box.showModal();
    }

    private undoKey(action: () => void): void {
        this.handle(action);
        this.syncSizes();
    }

    private chooseChallenge(): void {
        element<HTMLDialogElement>("dlgChallenges").showModal();
    }

    // What lies over the picture on the screen only, never in it: the shut-off hatch and, while
    // the board has the focus, the cell cursor's dashed frame.
    private showOverlay(width: number, height: number): void {
        if (this.overlay.width !== width || this.overlay.height !== height) {
            this.overlay.width = width;
            this.overlay.height = height;
        }
        this.overlay.style.width = this.canvas.style.width;
        this.overlay.style.height = this.canvas.style.height;
        const context = this.overlay.getContext("2d");
        if (!context)
            return;
        context.clearRect(0, 0, width, height);
        if (this.showShutOff) {
            const areas = this.run.shutOff();
            context.save();
            context.beginPath();
            for (let k = 0; k + 3 < areas.length; k += 4)
                context.rect(areas[k], areas[k + 1], areas[k + 2] - areas[k], areas[k + 3] - areas[k + 1]);
            context.clip();
            context.strokeStyle = "rgba(96, 96, 96, 0.45)";
            context.lineWidth = 1;
            context.beginPath();
            for (let d = -height; d < width; d += 6) {
                context.moveTo(d + 0.5, 0);
                context.lineTo(d + height + 0.5, height);
            }
            context.stroke();
            context.restore();
        }
        this.cursor.col = Math.min(this.cursor.col, this.run.cols() - 1);
        this.cursor.row = Math.min(this.cursor.row, this.run.rows() - 1);
        if (document.activeElement === this.canvas) {
            const size = this.run.cellSize();
            context.strokeStyle = "#ff8c00";
            context.setLineDash([3, 2]);
            context.lineWidth = 1;
            context.strokeRect(this.cursor.col * size + 2.5, this.cursor.row * size + 2.5, size - 4, size - 4);
            context.setLineDash([]);
        }
    }

    private toggleDetails(): void {
        const details = element("frmRunDetails");
        details.hidden = !details.hidden;
        this.refresh();
    }

    // The run details, while they are shown: the core's rows, the timeline over the steps so
    // far, and the endless-loop sentence.
    private showDetails(): void {
        const panel = element("frmRunDetails");
        if (panel.hidden)
            return;
        const details = this.run.details();
        const rows = details.rows.map(([caption, text]) => {
            const row = document.createElement("tr");
            const head = document.createElement("th");
            head.textContent = caption;
            const value = document.createElement("td");
            value.textContent = text;
            value.dataset.caption = caption;
            row.append(head, value);
            return row;
        });
        element("detailRows").replaceChildren(...rows);
        const end = String(Math.max(details.furthest, details.steps));
        for (const id of ["sldTimeline", "spinTimelineStep"]) {
            const input = element<HTMLInputElement>(id);
            input.max = end;
            if (document.activeElement !== input)
                input.value = String(details.steps);
        }
        const loop = element("lblLoopNotice");
        loop.textContent = details.loop;
        loop.hidden = details.loop === "";
    }

    private openMenu(x: number, y: number): void {
        const state = this.run.state();
        element<HTMLButtonElement>("mitUndo").disabled = !this.run.canUndo();
        element<HTMLButtonElement>("mitRedo").disabled = !this.run.canRedo();
        const pause = element<HTMLButtonElement>("mitPause");
        pause.firstChild!.textContent = state === "paused" ? Tr("Resume") : Tr("Pause");
        pause.disabled = state !== "running" && state !== "paused";
        this.menu.hidden = false;
        this.menu.style.left = `${Math.min(x, window.innerWidth - this.menu.offsetWidth)}px`;
        this.menu.style.top = `${Math.min(y, window.innerHeight - this.menu.offsetHeight)}px`;
        this.menu.querySelector<HTMLButtonElement>("button:not(:disabled)")?.focus();
    }

    private closeMenu(): void {
        this.menu.hidden = true;
    }

    private tell(text: string): void {
        const notice = element("notice");
        notice.textContent = text;
        notice.hidden = false;
    }

    private save(): void {
        this.saveDue = false;
        const kept = this.store.Save(this.memo.value, this.run.boardText());
        if (kept === "full")
            this.tell(Tr("The browser's storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files."));
        else if (kept === "off")
            this.tell(Tr("This browser keeps no work for this page: save the program and the board as files."));
    }

    // The work in a link, put where the learner can paste it.
    private async copyLink(): Promise<void> {
        const fragment = await LinkFragment({ text: this.memo.value, board: this.run.boardText() });
        const link = `${location.origin}${location.pathname}${fragment}`;
        try {
            await navigator.clipboard.writeText(link);
            this.tell(Tr("The link to this program and board is copied (%1 characters).", link.length));
        } catch {
            this.tell(Tr("The link to this program and board: %1", link));
        }
        element("notice").dataset.link = link;
    }

    // Work that a link carries replaces the kept work; a damaged link changes nothing. The
    // fragment leaves the address first, so that reloading a link that cannot be opened does
    // not try it again.
    async openLink(): Promise<void> {
        const fragment = location.hash;
        if (!CarriesWork(fragment))
            return;
        history.replaceState(null, "", location.pathname);
        try {
            const work = await WorkOfFragment(fragment, this.core.fileCapacities());
            const error = this.run.openBoardText(Tr("the link's board"), work.board);
            if (error)
                throw new Error(error);
            this.loadText(work.text);
            this.syncSizes();
            this.save();
        } catch (error) {
            await this.showBox(error instanceof OverCapacity ? `${error.message}.` : (error as Error).message, true);
        }
        this.refresh();
    }

    private async openPickedBoard(picker: HTMLInputElement): Promise<void> {
        const file = picker.files?.[0];
        picker.value = "";
        if (!file)
            return;
        let text: string;
        try {
            text = await ReadFileStart(file, this.core.fileCapacities().board);
        } catch {
            await this.showBox(`${Tr("Cannot open file %1", file.name)}.`, true);
            return;
        }
        this.handle(() => this.run.openBoardText(file.name, text));
        this.syncSizes();
    }

    private syncSizes(): void {
        this.spins.cols.value = String(this.run.cols());
        this.spins.rows.value = String(this.run.rows());
    }

    private async loadShipped(n: number): Promise<void> {
        const name = `prog${n}.txt`;
        try {
            const response = await fetch(`programs/${name}`);
            if (!response.ok)
                throw new Error(response.statusText);
            this.loadText(await response.text());
        } catch {
            await this.showBox(`${Tr("Cannot open file %1", name)}.`, true);
        }
        this.run.textEdited();
        this.refresh();
    }

    private async loadPicked(picker: HTMLInputElement): Promise<void> {
        const file = picker.files?.[0];
        picker.value = "";
        if (!file)
            return;
        try {
            this.loadText(await ReadProgramFile(file, this.core.fileCapacities().text));
        } catch (error) {
            await this.showBox(error instanceof OverCapacity ? `${error.message}.`
                                                              : `${Tr("Cannot open file %1", file.name)}.`, true);
        }
        this.run.textEdited();
        this.refresh();
    }

    // The window's modal box: the run waits while it is open.
    private showBox(text: string, error: boolean): Promise<void> {
        element("boxText").textContent = text;
        this.box.classList.toggle("error", error);
        this.boxOpen = true;
        this.box.showModal();
        return new Promise((resolve) => {
            this.box.addEventListener("close", () => {
                this.boxOpen = false;
                this.afterChange();
                resolve();
            }, { once: true });
        });
    }

    private frame(now: number): void {
        if (!this.boxOpen) {
            const ran = this.pacer.runDue(now, this.run, () => {
                const error = this.run.tick();
                if (error) {
                    void this.showBox(error, true);
                    return false;
                }
                const message = this.run.takeMessage();
                if (message) {
                    void this.showBox(message, false);
                    return false;
                }
                return true;
            });
            if (ran > 0)
                this.refresh();
        }
        requestAnimationFrame((next) => this.frame(next));
    }

    // A text for a screen reader, through the live region.
    private say(text: string): void {
        const region = element("announcer");
        // A live region speaks a change: the same text again gets a blank so that it is heard.
        region.textContent = region.textContent === text ? `${text}\u00a0` : text;
    }

    // The board's picture at a whole number of device pixels a pixel, and the marked lines.
    private refresh(): void {
        const width = this.run.pictureWidth();
        const height = this.run.pictureHeight();
        if (this.canvas.width !== width || this.canvas.height !== height) {
            this.canvas.width = width;
            this.canvas.height = height;
        }
        const scale = Math.max(1, Math.round(window.devicePixelRatio));
        this.canvas.style.width = `${(width * scale) / window.devicePixelRatio}px`;
        this.canvas.style.height = `${(height * scale) / window.devicePixelRatio}px`;
        const pixels = new Uint8ClampedArray(this.run.pictureBytes());
        this.canvas.getContext("2d")?.putImageData(new ImageData(pixels, width, height), 0, 0);
        this.canvas.dataset.steps = String(this.run.steps());
        this.showOverlay(width, height);
        this.canvas.setAttribute("aria-label", this.run.boardDescription());
        const said = this.run.takeSpeech();
        if (said)
            this.say(said);

        this.showMarks();
        this.showBreakpoints();
        this.showDetails();
        if (!this.saveDue) {
            this.saveDue = true;
            window.setTimeout(() => this.save(), 1000);
        }
        document.body.dataset.runState = this.run.state();
    }
}

function KeptLanguage(): string | null {
    try {
        return window.localStorage.getItem(kLanguageKey);
    } catch {
        return null;
    }
}

function KeepLanguage(code: string): void {
    try {
        window.localStorage.setItem(kLanguageKey, code);
    } catch {
        // A browser that keeps nothing starts in its own language next time.
    }
}

// A file the browser saves for the learner, as a download.
function Download(name: string, text: string): void {
    DownloadBlob(name, new Blob([text], { type: "text/plain" }));
}

function DownloadBlob(name: string, blob: Blob): void {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    window.setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function boot(): Promise<void> {
    const core = await createCore();
    // Seeded from the clock's seconds, as the window seeds its random source.
    const run = new core.WebRun(Math.floor(Date.now() / 1000) >>> 0);
    const page = new Page(core, run);
    // The page, and the core's texts (the error box, the run details, the checker, what is
    // said), in the learner's language.
    await page.useLanguage(StartLanguage(KeptLanguage(), navigator.languages, core.languages()));
    page.open();
    await page.openLink();
    // A link pasted into the address of the open page.
    window.addEventListener("hashchange", () => void page.openLink());
    // Installable and offline after the first visit; a page opened from a file has no worker.
    if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
        void navigator.serviceWorker.register("sw.js");
    document.body.dataset.ready = "true";
    // For the benchmark: how long the first board took from the navigation.
    document.body.dataset.readyMs = performance.now().toFixed(0);
}

void boot();
