// The page's files: programs loaded from the shipped ones or the learner's own, boards and
// challenges opened from files, and everything the learner keeps saved as downloads. What comes
// from a file is read no further than its capacity.
import type { Core, WebRun } from "./robotsim_core.js";
import { EncodeAnimation } from "./animation.js";
import { ChallengePanel, kShippedChallenges } from "./challenge_panel.js";
import { OverCapacity, ReadFileStart, ReadProgramFile } from "./bounded_read.js";
import { ChooserTitles } from "./chooser_titles.js";
import { Download, DownloadBlob, ElementById } from "./dom.js";
import { kShippedCourse } from "./course_following.js";
import { PageMessages } from "./messages.js";
import { Tr } from "./page_text.js";

export interface FilesHost {
    Text(): string;
    LoadText(text: string): void;
    // Runs an action as every handler runs: its error in a box, then the page shown anew.
    Handle(action: () => string | void): void;
    // The board changed its size: the size boxes follow.
    SizesChanged(): void;
    // The course shipped with the page, and one from a file the learner picks.
    OpenShippedCourse(): void;
    PickCourse(): void;
}

export class PageFiles {
    private readonly programPicker = ElementById<HTMLInputElement>("fileProgram");
    private readonly boardPicker = ElementById<HTMLInputElement>("fileBoard");
    private readonly challengePicker = ElementById<HTMLInputElement>("fileChallenge");
    private readonly titles: ChooserTitles;

    constructor(
        private readonly core: Core,
        private readonly run: WebRun,
        private readonly messages: PageMessages,
        private readonly challenges: ChallengePanel,
        private readonly host: FilesHost,
    ) {
        for (const n of [1, 2, 3])
            ElementById(`btnProg${n}`).addEventListener("click", () => void this.LoadShipped(n));
        ElementById("btnLoad").addEventListener("click", () => this.programPicker.click());
        this.programPicker.addEventListener("change", () => void this.LoadPicked());
        this.boardPicker.addEventListener("change", () => void this.OpenPickedBoard());
        ElementById("btnChallengeFile").addEventListener("click", () => {
            ElementById<HTMLDialogElement>("dlgChallenges").close();
            this.challengePicker.click();
        });
        this.challengePicker.addEventListener("change", () => void this.OpenPickedChallenge());
        this.titles = new ChooserTitles(core);
        ElementById("btnShippedCourse").addEventListener("click", () => {
            ElementById<HTMLDialogElement>("dlgChallenges").close();
            host.OpenShippedCourse();
        });
        ElementById("btnCourseFile").addEventListener("click", () => {
            ElementById<HTMLDialogElement>("dlgChallenges").close();
            host.PickCourse();
        });
        ElementById("shippedChallenges").replaceChildren(
            ...kShippedChallenges.map((name) => {
                const button = ChooserTitles.Button(`${name}.challenge`);
                button.addEventListener("click", () => {
                    ElementById<HTMLDialogElement>("dlgChallenges").close();
                    void this.challenges.OpenServed(`challenges/${name}.challenge`);
                });
                return button;
            }),
        );
        ChooserTitles.Fill(ElementById("btnShippedCourse"), `${kShippedCourse}.course`);
    }

    OpenBoard(): void {
        this.boardPicker.click();
    }

    ChooseChallenge(): void {
        ElementById<HTMLDialogElement>("dlgChallenges").showModal();
        void this.titles.Show();
    }

    // The shipped files' titles on their buttons, in the dialogs that offer them.
    ShowTitles(): void {
        void this.titles.Show();
    }

    // The page's language changed: the chooser's titles follow.
    UseLanguage(code: string): void {
        this.titles.UseLanguage(code);
    }

    // The same dialog, at its courses.
    ChooseCourse(): void {
        this.ChooseChallenge();
        ElementById("btnShippedCourse").focus();
    }

    SaveBoard(): void {
        Download("board.board", this.run.BoardText());
    }

    SaveProgram(): void {
        Download("program.txt", this.host.Text());
    }

    SavePicture(): void {
        ElementById<HTMLCanvasElement>("imgMain").toBlob(
            (png) => png && DownloadBlob("board.png", png),
        );
    }

    // The run so far as a GIF; the error, when there is no run to save.
    SaveAnimation(): string {
        const gif = EncodeAnimation(this.run);
        if (typeof gif === "string") return gif;
        DownloadBlob("run.gif", new Blob([gif], { type: "image/gif" }));
        return "";
    }

    private async LoadShipped(n: number): Promise<void> {
        const name = `prog${n}.txt`;
        try {
            const response = await fetch(`programs/${name}`);
            if (!response.ok) throw new Error(response.statusText);
            this.host.LoadText(await response.text());
        } catch {
            await this.messages.ShowBox(`${Tr("Cannot open file %1", name)}.`, true);
        }
        this.host.Handle(() => this.run.TextEdited());
    }

    private async LoadPicked(): Promise<void> {
        const file = this.programPicker.files?.[0];
        this.programPicker.value = "";
        if (!file) return;
        try {
            this.host.LoadText(await ReadProgramFile(file, this.core.FileCapacities().text));
        } catch (error) {
            await this.messages.ShowBox(
                error instanceof OverCapacity
                    ? `${error.message}.`
                    : `${Tr("Cannot open file %1", file.name)}.`,
                true,
            );
        }
        this.host.Handle(() => this.run.TextEdited());
    }

    private async OpenPickedBoard(): Promise<void> {
        const file = this.boardPicker.files?.[0];
        this.boardPicker.value = "";
        if (!file) return;
        let text: string;
        try {
            text = await ReadFileStart(file, this.core.FileCapacities().board);
        } catch {
            await this.messages.ShowBox(`${Tr("Cannot open file %1", file.name)}.`, true);
            return;
        }
        this.host.Handle(() => this.run.OpenBoardText(file.name, text));
        this.host.SizesChanged();
    }

    private async OpenPickedChallenge(): Promise<void> {
        const file = this.challengePicker.files?.[0];
        this.challengePicker.value = "";
        if (!file) return;
        let text: string;
        try {
            text = await ReadFileStart(file, this.core.FileCapacities().challenge);
        } catch {
            await this.messages.ShowBox(`${Tr("Cannot open file %1", file.name)}.`, true);
            return;
        }
        await this.challenges.Open(file.name, text, () => Promise.reject());
    }
}
