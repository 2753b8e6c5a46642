// "Open challenge…" and "Check program" in the page: a challenge read by the core in a worker
// of its own, a program checked there on every board with progress and "Cancel" (which ends
// the worker), the window's result sentence and the failing boards, each of which opens its
// board with the program that failed on it. An open challenge puts its boards on the board,
// and closing it gives back the learner's own.
import type { CheckReply, CheckRequest } from "./check_worker.js";
import { kShippedLessons } from "../generated/shipped_lessons.js";
import { LessonBoards } from "./lesson_boards.js";
import { InLanguageDirection, Tr, TrCount, type Texts } from "./page_text.js";

// In the order of the shipped course's lessons, which takes them all in: made from the course
// file when the page is built.
export const kShippedChallenges: readonly string[] = kShippedLessons;

export interface ChallengeHost {
    ProgramText(): string;
    // The challenge's board files it names, fetched beside the file, or an error.
    BoardFilesNamed(text: string): string[];
    ShowError(text: string): void;
    OpenFailingBoard(program: string, boardText: string): void;
    // A board of the challenge on the board, as the check starts it.
    OpenChallengeBoard(file: string, boardText: string): void;
    // How many times the board was changed from outside the program.
    BoardChanges(): number;
    // The first challenge opens: the learner's own board and text are kept; and given back
    // when it closes.
    KeepOwn(): void;
    GiveBackOwn(): void;
    // A check ended that was not cancelled: the challenge's file, the program and the verdict.
    // mistake: the code of the likely mistake the check named, or "".
    Checked?(file: string, program: string, passed: boolean, mistake: string): void;
}

function ElementById<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

// A task's lines as the window shows them: each paragraph's lines flow as one paragraph.
export function TaskParagraphs(lines: string[]): string[] {
    const paragraphs: string[] = [];
    let paragraph: string[] = [];
    for (const line of [...lines, ""]) {
        if (line.trim() === "") {
            if (paragraph.length > 0) paragraphs.push(paragraph.join(" "));
            paragraph = [];
        } else {
            paragraph.push(line.trim());
        }
    }
    return paragraphs;
}

export class ChallengePanel {
    private worker: Worker | null = null;
    private opened: Extract<CheckRequest, { kind: "open" }> | null = null;
    private boards = 0;
    private checking = false;
    private checkedProgram = "";
    private opener: HTMLElement | null = null;
    private language = "en";
    private texts: Texts = {};
    private readonly lessonBoards: LessonBoards;

    constructor(private readonly host: ChallengeHost) {
        ElementById("btnCheckProgram").addEventListener("click", () => this.Check());
        ElementById("btnCancelCheck").addEventListener("click", () => this.Cancel());
        ElementById("btnCloseChallenge").addEventListener("click", () => this.Close());
        // On a phone the verdict is a banner over the page: a tap puts it away, and a focus
        // that was on it goes back to what asked for the check rather than being lost.
        const banner = ElementById("bnrCheck");
        banner.addEventListener("click", () => {
            const active = document.activeElement;
            const lost = !active || active === document.body || banner.contains(active);
            banner.classList.add("dismissed");
            this.KeepClearOfBanner();
            if (lost) this.CheckOpener().focus();
        });
        // The banner's room under the board follows its size and whether it is a banner at
        // all, which a turn of a tablet or a window made narrower changes.
        new ResizeObserver(() => this.KeepClearOfBanner()).observe(banner);
        matchMedia("(max-width: 599px)").addEventListener("change", () => this.KeepClearOfBanner());
        // On a narrow screen the task is a strip of two lines that its title opens and closes.
        const title = ElementById("btnChallengeTitle");
        title.addEventListener("click", () =>
            title.setAttribute(
                "aria-expanded",
                String(title.getAttribute("aria-expanded") !== "true"),
            ),
        );
        this.lessonBoards = new LessonBoards({
            OpenRun: (run) => this.OpenRun(run),
            BoardChanges: () => host.BoardChanges(),
        });
    }

    // The page is shown anew: the boards' marks follow the board.
    Show(): void {
        this.lessonBoards.Show();
    }

    IsOpen(): boolean {
        return this.opened !== null;
    }

    // Fetches a file served with the page (a shipped challenge), its board files beside it.
    async OpenServed(address: string): Promise<void> {
        const name = address.split("/").pop() ?? address;
        let text: string;
        try {
            const response = await fetch(address);
            if (!response.ok) throw new Error(response.statusText);
            text = await response.text();
        } catch {
            this.host.ShowError(`${Tr("Cannot open file %1", name)}.`);
            return;
        }
        const folder = address.slice(0, address.length - name.length);
        await this.Open(name, text, (board) =>
            fetch(folder + board).then((r) => (r.ok ? r.text() : Promise.reject())),
        );
    }

    // Opens a challenge's text; its board files come from fetchBoard (a learner's own file has
    // none beside it, and the reader then names the file it could not open).
    async Open(
        file: string,
        text: string,
        fetchBoard: (name: string) => Promise<string>,
    ): Promise<void> {
        const boardFiles: string[] = [];
        for (const board of this.host.BoardFilesNamed(text)) {
            try {
                boardFiles.push(board, await fetchBoard(board));
            } catch {
                // The reader says which file it cannot open.
            }
        }
        // The task in the page's language, when the challenge has it.
        const request: CheckRequest = {
            kind: "open",
            file,
            text,
            boardFiles,
            language: this.language,
            texts: this.texts,
        };
        const reply = await this.Ask(request, "opened", true);
        if (reply.kind !== "opened") return;
        if (reply.error) {
            this.host.ShowError(reply.error);
            return;
        }
        if (!this.opened) this.host.KeepOwn();
        this.opened = request;
        this.boards = reply.boards;
        this.ShowChallenge(reply.title, reply.task);
        this.ShowResult("", []);
        ElementById("frmChallenge").hidden = false;
        document.body.dataset.lesson = "open";
        await this.lessonBoards.Open(reply.entries);
        // The task is what the learner reads next: in view, with the focus on its title; on a
        // phone a strip of its first lines, the rest a tap on the title away.
        const title = ElementById("btnChallengeTitle");
        title.setAttribute("aria-expanded", String(!matchMedia("(max-width: 599px)").matches));
        title.focus({ preventScroll: true });
        ElementById("frmChallenge").scrollIntoView({ block: "nearest" });
    }

    // "Close": the challenge leaves the page, and the learner's own board and text come back.
    Close(): void {
        if (!this.opened) return;
        this.worker?.terminate();
        this.worker = null;
        this.checking = false;
        this.SetBusy(false);
        this.opened = null;
        this.lessonBoards.Close();
        ElementById("frmChallenge").hidden = true;
        delete document.body.dataset.lesson;
        this.host.GiveBackOwn();
    }

    private async OpenRun(run: number): Promise<void> {
        const reply = await this.Ask({ kind: "run board", run }, "run board", false);
        if (reply.kind === "run board" && reply.text && this.opened)
            this.host.OpenChallengeBoard(this.opened.file, reply.text);
    }

    // The page's language changed: an open challenge shows its title and task in it, when it
    // has them. The check's result keeps the words it was given in.
    async UseLanguage(code: string, texts: Texts): Promise<void> {
        this.language = code;
        this.texts = texts;
        if (!this.opened) return;
        this.opened.language = code;
        this.opened.texts = texts;
        const reply = await this.Ask({ kind: "language", language: code, texts }, "opened", false);
        if (reply.kind === "opened" && !reply.error) {
            this.ShowChallenge(reply.title, reply.task);
            this.lessonBoards.Relabel();
        }
    }

    private ShowChallenge(title: string, task: string[]): void {
        ElementById("btnChallengeTitle").textContent = title;
        ElementById("lblChallengeTask").replaceChildren(
            ...TaskParagraphs(task).map((text) => {
                const paragraph = document.createElement("p");
                paragraph.textContent = InLanguageDirection(text);
                return paragraph;
            }),
        );
    }

    Check(): void {
        if (!this.opened) {
            this.host.ShowError(
                Tr(
                    'No challenge is open: open one with "Open challenge…" first, then %1',
                    Tr("check the program against it"),
                ),
            );
            return;
        }
        if (this.checking) return;
        this.checking = true;
        const active = document.activeElement;
        this.opener = active instanceof HTMLElement && active !== document.body ? active : null;
        this.checkedProgram = this.host.ProgramText();
        this.SetBusy(true);
        this.ShowProgress(0);
        ElementById("lstFailingBoards").replaceChildren();
        ElementById("lblFailingBoards").hidden = true;
        void this.Ask({ kind: "check", program: this.checkedProgram }, "checked", false).then(
            (reply) => {
                if (reply.kind !== "checked" || !this.checking) return;
                this.checking = false;
                this.SetBusy(false);
                if (reply.error) {
                    this.ShowCheckText("");
                    this.host.ShowError(reply.error);
                    return;
                }
                ElementById<HTMLProgressElement>("barCheck").value = this.boards;
                this.ShowResult(reply.text, reply.failures);
                // A banner (on a phone) is in sight already; the page stays where it is.
                if (getComputedStyle(ElementById("bnrCheck")).position !== "fixed")
                    ElementById("lblCheckResult").scrollIntoView({ block: "nearest" });
                if (this.opened)
                    this.host.Checked?.(
                        this.opened.file,
                        this.checkedProgram,
                        reply.passed,
                        reply.mistake,
                    );
            },
        );
    }

    Cancel(): void {
        if (!this.checking || !this.worker) return;
        const done = ElementById<HTMLProgressElement>("barCheck").value;
        this.worker.terminate();
        this.worker = null;
        this.checking = false;
        this.SetBusy(false);
        this.ShowCheckText(
            TrCount(
                "Check cancelled after %1 of %n boards.",
                "Check cancelled after %1 of %n board.",
                this.boards,
                done,
            ),
        );
    }

    private ShowProgress(done: number): void {
        const bar = ElementById<HTMLProgressElement>("barCheck");
        bar.max = Math.max(1, this.boards);
        bar.value = done;
        this.ShowCheckText(
            TrCount("Checking: %1 of %n boards", "Checking: %1 of %n board", this.boards, done),
        );
    }

    // What the check says, shown again if its banner was put away.
    private ShowCheckText(text: string): void {
        ElementById("lblCheckResult").textContent = text;
        ElementById("bnrCheck").classList.remove("dismissed");
        this.KeepClearOfBanner();
    }

    // What asked for the last check (Check, the text box by a key), while it is still in
    // sight; Check otherwise.
    private CheckOpener(): HTMLElement {
        const opener = this.opener;
        return opener?.isConnected && opener.getClientRects().length > 0
            ? opener
            : ElementById("btnCheckProgram");
    }

    // What is brought into view stops under the banner, not behind it.
    private KeepClearOfBanner(): void {
        const banner = ElementById("bnrCheck");
        const over = getComputedStyle(banner).position === "fixed" ? banner.offsetHeight + 8 : 0;
        document.documentElement.style.setProperty("--check-banner", `${over}px`);
    }

    private ShowResult(text: string, failures: string[]): void {
        this.ShowCheckText(InLanguageDirection(text));
        const items = failures.map((line, index) => {
            const item = document.createElement("li");
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = InLanguageDirection(line);
            button.addEventListener("click", () => void this.OpenFailure(index));
            item.append(button);
            return item;
        });
        ElementById("lstFailingBoards").replaceChildren(...items);
        ElementById("lblFailingBoards").hidden = items.length === 0;
    }

    private async OpenFailure(index: number): Promise<void> {
        const reply = await this.Ask({ kind: "board", failure: index }, "board", false);
        if (reply.kind === "board" && reply.text) {
            this.host.OpenFailingBoard(this.checkedProgram, reply.text);
            this.lessonBoards.Opened(-1);
        }
    }

    private SetBusy(busy: boolean): void {
        ElementById<HTMLButtonElement>("btnCheckProgram").disabled = busy;
        ElementById<HTMLButtonElement>("btnCancelCheck").disabled = !busy;
    }

    // Sends a request to the worker (a new one, given the open challenge, after a cancel) and
    // waits for its reply of the given kind, following the progress meanwhile.
    private async Ask(
        request: CheckRequest,
        answer: CheckReply["kind"],
        fresh: boolean,
    ): Promise<CheckReply> {
        if (!this.worker || fresh) {
            this.worker?.terminate();
            this.worker = new Worker("check_worker.js", { type: "module" });
            if (!fresh && this.opened) await this.Ask(this.opened, "opened", false);
        }
        const worker = this.worker;
        return new Promise((resolve) => {
            const listen = (event: MessageEvent<CheckReply>) => {
                if (event.data.kind === "progress") {
                    if (this.checking) this.ShowProgress(event.data.done);
                    return;
                }
                if (event.data.kind === answer) {
                    worker.removeEventListener("message", listen);
                    resolve(event.data);
                }
            };
            worker.addEventListener("message", listen);
            worker.postMessage(request);
        });
    }
}
