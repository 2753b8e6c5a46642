// The learner's work kept in the browser and passed on by link: saved within a second of a
// change and when the page is left, told when another tab saved over it, and put into a link's
// fragment or taken from one.
import type { Core, WebRun } from "./robotsim_core.js";
import { OverCapacity } from "./bounded_read.js";
import { CarriesWork, LinkFragment, WorkOfFragment } from "./share_link.js";
import { WorkStore, type SavedWork } from "./work_store.js";
import { PageMessages } from "./messages.js";
import { Tr } from "./page_text.js";

export interface WorkHost {
    Text(): string;
    // Puts a link's work in place: its text in the box, its board (the error, or "").
    OpenWork(text: string, board: string): string;
}

export class KeptWork {
    private readonly store = new WorkStore(window.localStorage, crypto.randomUUID());
    private saveDue = false;

    constructor(
        private readonly core: Core,
        private readonly run: WebRun,
        private readonly messages: PageMessages,
        private readonly host: WorkHost,
    ) {
        window.addEventListener("storage", (event) => {
            if (this.store.SavedOverBy(event.key, event.newValue))
                this.messages.Tell(
                    Tr(
                        "Another tab saved its work over this one's. This tab keeps its own text and board, and saves them again when they change.",
                    ),
                );
        });
        window.addEventListener("pagehide", () => this.Save());
    }

    Load(): SavedWork | null {
        return this.store.Load();
    }

    // Saved within a second of a change.
    SaveSoon(): void {
        if (this.saveDue) return;
        this.saveDue = true;
        window.setTimeout(() => this.Save(), 1000);
    }

    private Save(): void {
        this.saveDue = false;
        const kept = this.store.Save(this.host.Text(), this.run.BoardText());
        if (kept === "full")
            this.messages.Tell(
                Tr(
                    "The browser's storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.",
                ),
            );
        else if (kept === "off")
            this.messages.Tell(
                Tr(
                    "This browser keeps no work for this page: save the program and the board as files.",
                ),
            );
    }

    // The work in a link, put where the learner can paste it.
    async CopyLink(): Promise<void> {
        const fragment = await LinkFragment({
            text: this.host.Text(),
            board: this.run.BoardText(),
        });
        const link = `${location.origin}${location.pathname}${fragment}`;
        let notice: HTMLElement;
        try {
            await navigator.clipboard.writeText(link);
            notice = this.messages.Tell(
                Tr("The link to this program and board is copied (%1 characters).", link.length),
            );
        } catch {
            notice = this.messages.Tell(Tr("The link to this program and board: %1", link));
        }
        notice.dataset.link = link;
    }

    // Work that a link carries replaces the kept work; a damaged link changes nothing. The
    // fragment leaves the address first, so that reloading a link that cannot be opened does
    // not try it again.
    async OpenLink(): Promise<void> {
        const fragment = location.hash;
        if (!CarriesWork(fragment)) return;
        history.replaceState(null, "", location.pathname);
        try {
            const work = await WorkOfFragment(fragment, this.core.FileCapacities());
            const error = this.host.OpenWork(work.text, work.board);
            if (error) throw new Error(error);
            this.Save();
        } catch (error) {
            await this.messages.ShowBox(
                error instanceof OverCapacity ? `${error.message}.` : (error as Error).message,
                true,
            );
        }
    }
}
