// The run as the page shows it: every handler runs through one place that shows its error in
// the window's box and then the page anew; the run's steps come at each frame, as many as the
// run's own clock says are due, and the page is shown again after them.
import type { WebRun } from "./robotsim_core.js";
import { Pacer } from "./pacer.js";
import { PageMessages } from "./messages.js";

export interface ShownPart {
    Show(): void;
}

export class RunPresenter {
    private readonly pacer = new Pacer();
    private parts: ShownPart[] = [];
    private AfterShow: () => void = () => {};

    constructor(
        private readonly run: WebRun,
        private readonly messages: PageMessages,
    ) {}

    // The parts the page is made of, shown in this order; then after, each time.
    ShowParts(parts: ShownPart[], after: () => void): void {
        this.parts = parts;
        this.AfterShow = after;
    }

    Handle(action: () => string | void): void {
        const error = action();
        if (error) void this.messages.ShowBox(error, true);
        this.Changed();
    }

    // Something outside the run's steps happened (a button, a key, a box closed).
    Changed(): void {
        this.pacer.Sync(performance.now(), this.run);
        this.Show();
    }

    Show(): void {
        for (const part of this.parts) part.Show();
        const said = this.run.TakeSpeech();
        if (said) this.messages.Say(said);
        document.body.dataset.runState = this.run.State();
        this.AfterShow();
    }

    Begin(): void {
        requestAnimationFrame((now) => this.Frame(now));
    }

    private Frame(now: number): void {
        if (!this.messages.IsBoxOpen()) {
            const ran = this.pacer.RunDue(now, this.run, () => {
                const error = this.run.Tick();
                if (error) {
                    void this.messages.ShowBox(error, true);
                    return false;
                }
                const message = this.run.TakeMessage();
                if (message) {
                    void this.messages.ShowBox(message, false);
                    return false;
                }
                return true;
            });
            if (ran > 0) this.Show();
        }
        requestAnimationFrame((next) => this.Frame(next));
    }
}
