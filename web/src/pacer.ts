// Paces a run by its own clock: at each frame, every step whose time has come is run, each
// step's period (the timer's interval after it) moving the next one on. So 1 ms periods and
// the step interval hold on average, whatever the browser's timer and frame clamping.

export interface PacedTimer {
    TimerEnabled(): boolean;
    TimerInterval(): number;
    TimerRestarts(): number;
}

export class Pacer {
    // A tab in the background gets no frames; coming back, the run goes on from then, rather
    // than catching up more than this much.
    static readonly kMostBehindMs = 1000;
    private due = 0;
    private seenRestarts = -1;

    // After anything outside the run's steps (a button, a key): a timer that restarted begins
    // its period now, as a toolkit's timer does.
    Sync(now: number, timer: PacedTimer): void {
        if (timer.TimerRestarts() !== this.seenRestarts) {
            this.seenRestarts = timer.TimerRestarts();
            this.due = now + timer.TimerInterval();
        }
    }

    // Runs the steps due by now; step gives false to stop there (a box to show). Returns how
    // many ran.
    RunDue(now: number, timer: PacedTimer, step: () => boolean, maxSteps = 20000): number {
        this.Sync(now, timer);
        if (!timer.TimerEnabled()) return 0;
        if (now - this.due > Pacer.kMostBehindMs) this.due = now - Pacer.kMostBehindMs;
        let ran = 0;
        while (timer.TimerEnabled() && this.due <= now && ran < maxSteps) {
            const goOn = step();
            ++ran;
            // The step's own period; a restart within a step is at the step's time.
            this.seenRestarts = timer.TimerRestarts();
            this.due += timer.TimerInterval();
            if (!goOn) break;
        }
        return ran;
    }
}
