import { describe, expect, it } from "vitest";
import { RunOfSeed } from "../../src/lesson_boards.js";

describe("a lesson's generated boards by seed", () => {
    // Seeds 20 to 119, after two boards of files: seed 20 is the third run.
    const entry = { kind: "generated" as const, firstRun: 2, firstSeed: 20, lastSeed: 119 };
    it.each([
        [20, 2],
        [57, 39],
        [119, 101],
        // A seed outside the lesson's is kept within them, never a run past its boards.
        [5, 2],
        [100000, 101],
        [33.6, 16],
        [NaN, 2],
    ])("seed %s opens run %s", (seed, run) => {
        expect(RunOfSeed(entry, seed)).toBe(run);
    });
});
