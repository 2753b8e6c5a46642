import { describe, expect, it } from "vitest";
import { Pacer, type PacedTimer } from "../../src/pacer.js";

// A run's timer as the core keeps it: each step sets the period until the next one.
class FakeRun implements PacedTimer {
    enabled = false;
    interval = 50;
    restarts = 0;
    steps = 0;
    constructor(private readonly periods: (step: number) => number) {}
    TimerEnabled() {
        return this.enabled;
    }
    TimerInterval() {
        return this.interval;
    }
    TimerRestarts() {
        return this.restarts;
    }
    Start(interval: number) {
        this.enabled = true;
        this.interval = interval;
        ++this.restarts;
    }
    Step(): boolean {
        ++this.steps;
        const next = this.periods(this.steps);
        if (next !== this.interval) {
            this.interval = next;
            ++this.restarts;
        }
        return true;
    }
}

// Frames every frameMs from 0 to untilMs; the time when the run had made `steps` steps.
function TimeToSteps(run: FakeRun, steps: number, frameMs: number, untilMs = 60000) {
    const pacer = new Pacer();
    run.Start(run.interval);
    pacer.Sync(0, run);
    for (let now = 0; now <= untilMs; now += frameMs) {
        pacer.RunDue(now, run, () => run.Step());
        if (run.steps >= steps) return now;
    }
    return Infinity;
}

describe("Pacer", () => {
    it("keeps the step interval on average whatever the frame rate", () => {
        for (const frame of [4, 16.7, 33, 100]) {
            const run = new FakeRun(() => 10);
            run.interval = 10;
            const time = TimeToSteps(run, 200, frame);
            expect(time).toBeGreaterThanOrEqual(2000);
            expect(time).toBeLessThan(2000 + frame + 1e-9);
        }
    });

    it("runs 1 ms periods between paced ones as they come due", () => {
        // A move (50 ms) then a test (1 ms), over and over: 51 ms a pair.
        const run = new FakeRun((step) => (step % 2 === 1 ? 1 : 50));
        const time = TimeToSteps(run, 100, 16.7);
        expect(time).toBeGreaterThanOrEqual(49 * 51 + 50);
        expect(time).toBeLessThan(49 * 51 + 50 + 17);
    });

    it("does not catch up more than a second after the tab slept", () => {
        const run = new FakeRun(() => 10);
        run.interval = 10;
        const pacer = new Pacer();
        run.Start(10);
        pacer.Sync(0, run);
        const ran = pacer.RunDue(60000, run, () => run.Step());
        expect(ran).toBe(Pacer.kMostBehindMs / 10 + 1);
    });

    it("begins a restarted period at the time of the action, not at the last step", () => {
        const run = new FakeRun(() => 50);
        const pacer = new Pacer();
        run.Start(50);
        pacer.Sync(1000, run);
        expect(pacer.RunDue(1049, run, () => run.Step())).toBe(0);
        expect(pacer.RunDue(1050, run, () => run.Step())).toBe(1);
    });

    it("stops at a step that asks to, and runs nothing while the timer is off", () => {
        const run = new FakeRun(() => 1);
        run.interval = 1;
        const pacer = new Pacer();
        run.Start(1);
        pacer.Sync(0, run);
        expect(pacer.RunDue(100, run, () => (run.Step(), false))).toBe(1);
        run.enabled = false;
        expect(pacer.RunDue(200, run, () => run.Step())).toBe(0);
    });
});
