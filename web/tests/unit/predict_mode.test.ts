// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from "vitest";
import {
    CellAtPixel,
    PredictionChoice,
    RobotFacingInBoardText,
} from "../../src/prediction_choice.js";
import { PredictMode, type JudgedRun, type Place } from "../../src/predict_mode.js";
import type { RunOutcome } from "../../src/robotsim_core.js";
import { LoadPage, MakeRun } from "./page_dom.js";

describe("what the learner says before a run", () => {
    it("puts the prediction on the cell tapped, and turns it a quarter right on a second tap", () => {
        const choice = new PredictionChoice();
        // [tap or facing, the prediction after it]
        const steps: [[number, number] | number, Place | null][] = [
            [[2, 1], { col: 2, row: 1, facing: 1 }], // a first tap faces the robot's way
            [[2, 1], { col: 2, row: 1, facing: 2 }],
            [[2, 1], { col: 2, row: 1, facing: 3 }],
            [[2, 1], { col: 2, row: 1, facing: 0 }], // west turns right to north
            [[0, 0], { col: 0, row: 0, facing: 0 }], // another cell keeps the facing
            [3, { col: 0, row: 0, facing: 3 }],
        ];
        for (const [step, want] of steps) {
            if (typeof step === "number") choice.Face(step);
            else choice.Tap(step[0], step[1], 1);
            expect(choice.Said()).toEqual(want);
        }
        // A facing chosen first is kept for the cell tapped after it.
        choice.Clear();
        choice.Face(2);
        expect(choice.Said()).toBeNull();
        expect(choice.Tap(1, 1, 0)).toEqual({ col: 1, row: 1, facing: 2 });
    });

    it("finds the cell under a pixel of the picture, and nothing off the board", () => {
        const cases: [number, number, { col: number; row: number } | null][] = [
            [0, 0, { col: 0, row: 0 }],
            [39, 79, { col: 0, row: 1 }],
            [40, 80, { col: 1, row: 2 }],
            [159, 119, { col: 3, row: 2 }],
            [160, 60, null], // the line at the board's right edge
            [60, 120, null],
            [-1, 5, null],
        ];
        for (const [x, y, want] of cases)
            expect(CellAtPixel(x, y, 40, 4, 3), `${x},${y}`).toEqual(want);
        expect(CellAtPixel(5, 5, 0, 4, 3)).toBeNull();
    });

    it("reads the robot's facing from the board's text", () => {
        expect(RobotFacingInBoardText("robotsim board 1\nsize 4 3\nrobot 1 1 west\n")).toBe(3);
        expect(RobotFacingInBoardText("robotsim board 1\nsize 4 3\n")).toBe(0);
    });
});

// The mode over a run whose state and board changes the test sets, and a judge that answers
// once the test has ended the run.
function Mode() {
    const board = { state: "idle", changes: 3 };
    const { run } = MakeRun({
        State: () => board.state,
        BoardChanges: () => board.changes,
        BoardText: () => "robotsim board 1\nsize 4 3\nrobot 1 1 east\n",
    });
    const said: string[] = [];
    const judged: Place[] = [];
    let outcome: JudgedRun | null = null;
    const did: RunOutcome = { end: "halted", col: 3, row: 1, facing: "east" };
    let refits = 0;
    const mode = new PredictMode(run, {
        Judge: () => outcome,
        Judged: (place) => void judged.push(place),
        Say: (text) => void said.push(text),
        Refit: () => void ++refits,
        Handle: (action) => action(),
    });
    return {
        mode,
        board,
        said,
        judged,
        End: (run: Omit<JudgedRun, "did"> | null) => (outcome = run && { ...run, did }),
        Refits: () => refits,
    };
}

const text = () => document.getElementById("lblPredict")!.textContent;
const facings = () =>
    [...document.querySelectorAll<HTMLButtonElement>("#grpFacing button")].map((button) => [
        button.disabled,
        button.getAttribute("aria-pressed"),
    ]);

describe("predict, then run", () => {
    beforeEach(() => LoadPage());

    it("asks for a prediction at Start, takes taps and facings, and judges the run's end", () => {
        const { mode, board, said, judged, End, Refits } = Mode();
        mode.Show();
        expect(document.getElementById("frmPredict")!.hidden).toBe(true);
        expect(mode.MayStart()).toBe(true); // off: Start starts
        mode.Toggle();
        expect(document.getElementById("frmPredict")!.hidden).toBe(false);
        expect(Refits()).toBe(2); // hidden at first, then shown
        expect(said.pop()).toBe("Predict, then run is on.");
        expect(mode.Choosing()).toBe(true);

        expect(mode.MayStart()).toBe(false);
        expect(said.pop()).toMatch(/^First say what the robot will do\./);
        expect(document.getElementById("lblPredict")!.classList.contains("asking")).toBe(true);

        mode.TapCell(2, 1);
        expect(said.pop()).toBe("Your prediction: the robot ends in column 2, row 1, facing east.");
        document.querySelector<HTMLButtonElement>(`#grpFacing [data-facing="0"]`)!.click();
        expect(said.pop()).toBe(
            "Your prediction: the robot ends in column 2, row 1, facing north.",
        );
        expect(text()).toMatch(
            /^Your prediction: the robot ends in column 2, row 1, facing north\. Press Start/,
        );
        expect(facings()).toEqual([
            [false, "true"],
            [false, "false"],
            [false, "false"],
            [false, "false"],
        ]);
        expect(mode.Mark()).toEqual({
            place: { col: 2, row: 1, facing: 0 },
            kind: "said",
            ended: null,
        });

        expect(mode.MayStart()).toBe(true);
        board.state = "running";
        mode.Show();
        expect(mode.Choosing()).toBe(false);
        mode.TapCell(0, 0); // a tap while it runs says nothing new
        expect(said.pop()).toBe(
            "The run is under way: predict again once it ends, or after Reset.",
        );
        expect(mode.Mark()?.place).toEqual({ col: 2, row: 1, facing: 0 });
        expect(facings().every(([disabled]) => disabled)).toBe(true);
        expect(judged).toEqual([]);

        board.state = "halted";
        End({ right: false, text: "Not right: it stopped in column 3, row 1, facing east." });
        mode.Show();
        expect(judged).toEqual([{ col: 2, row: 1, facing: 0 }]);
        expect(said.pop()).toBe("Not right: it stopped in column 3, row 1, facing east.");
        expect(text()).toBe("Not right: it stopped in column 3, row 1, facing east.");
        expect(document.getElementById("lblPredict")!.classList.contains("wrong")).toBe(true);
        expect(mode.Mark()).toEqual({
            place: { col: 2, row: 1, facing: 0 },
            kind: "wrong",
            ended: { col: 3, row: 1, facing: 1 },
        });
        mode.Show(); // judged once
        expect(judged.length).toBe(1);

        // The next run asks again: each run its own prediction.
        expect(mode.MayStart()).toBe(false);
        mode.TapCell(3, 1);
        expect(mode.Mark()).toEqual({
            place: { col: 3, row: 1, facing: 1 },
            kind: "said",
            ended: null,
        });
        mode.Toggle();
        expect(said.pop()).toBe("Predict, then run is off.");
        expect(mode.Mark()).toBeNull();
        expect(mode.MayStart()).toBe(true);
    });

    it("judges a run begun by Step only when a prediction was said, and Reset drops it", () => {
        const { mode, board, judged, End } = Mode();
        mode.Toggle();
        mode.Stepping(); // no prediction: the steps are the learner's to watch
        board.state = "paused";
        End({ right: true, text: "Right!" });
        mode.Show();
        expect(judged).toEqual([]);

        board.state = "halted";
        mode.Show();
        mode.TapCell(1, 1);
        mode.Stepping();
        board.state = "paused";
        mode.Show();
        expect(judged).toEqual([{ col: 1, row: 1, facing: 1 }]);
        expect(mode.Mark()?.kind).toBe("right");
        expect(text()).toBe("Right!");

        // Reset takes the verdict away; Stepping with a run going locks nothing new.
        mode.Reset();
        expect(mode.Mark()).toBeNull();
        End(null);
        board.state = "idle";
        mode.TapCell(0, 2);
        board.state = "running";
        mode.Stepping();
        mode.Reset();
        board.state = "idle";
        mode.Show();
        expect(mode.Mark()).toEqual({
            place: { col: 0, row: 2, facing: 1 },
            kind: "said",
            ended: null,
        });
    });

    it("gives a prediction back when its run could not start", () => {
        const { mode } = Mode();
        mode.Toggle();
        mode.TapCell(2, 2);
        mode.Face(3);
        expect(mode.MayStart()).toBe(true);
        mode.Unlock();
        expect(mode.Mark()).toEqual({
            place: { col: 2, row: 2, facing: 3 },
            kind: "said",
            ended: null,
        });
        expect(mode.Choosing()).toBe(true);
    });

    it("forgets a prediction when the board changes under it, judged or not", () => {
        const { mode, board, judged, End } = Mode();
        mode.Toggle();
        mode.TapCell(1, 2);
        board.changes++; // a new board generated or opened
        mode.Show();
        expect(mode.Mark()).toBeNull();
        expect(mode.MayStart()).toBe(false);
        // "Generate Grid" while the run is paused keeps the run on the new board.
        mode.TapCell(1, 2);
        expect(mode.MayStart()).toBe(true);
        board.state = "paused";
        mode.Show();
        board.changes++;
        End({ right: true, text: "Right!" });
        mode.Show();
        expect(judged).toEqual([]);
        expect(mode.Mark()).toBeNull();
    });

    it("is on in a lesson that asks, whatever the learner's own switch says", () => {
        const { mode, said } = Mode();
        mode.Show();
        const item = document.querySelector<HTMLButtonElement>('#menu [data-action="predict"]')!;
        // [lesson, asks, the learner's toggle first, on after, the item usable]
        const cases: [number, boolean, boolean, boolean, boolean][] = [
            [0, true, false, true, false],
            [0, true, true, true, false], // the toggle cannot switch it off there
            [1, false, false, false, true], // a lesson that does not ask: the learner's own switch
            [1, false, true, true, true],
            [2, true, false, true, false],
            [-1, false, false, true, true], // the course left: the learner's own switch, still on
            [-1, false, true, false, true],
        ];
        for (const [lesson, asks, toggle, on, usable] of cases) {
            if (toggle) mode.Toggle();
            mode.UseLesson(lesson, asks);
            expect(mode.Active(), `lesson ${lesson}`).toBe(on);
            expect(document.querySelector("#frmPredict")!.hasAttribute("hidden")).toBe(!on);
            expect(item.getAttribute("aria-checked")).toBe(String(on));
            expect(item.disabled, `lesson ${lesson}`).toBe(!usable);
        }
        const asks = "This lesson asks for your prediction before each run.";
        expect(said).toEqual([
            asks,
            asks, // the toggle pressed in the lesson says why it stays on
            "Predict, then run is on.",
            "Predict, then run is off.",
        ]);
        mode.UseLesson(4, true);
        expect(text()).toMatch(/^This lesson asks for your prediction before each run\./);
        // What the lesson's progress kept, under what to do now.
        mode.UseLesson(4, true, { right: 1, wrong: 2 });
        expect(text()).toMatch(/\nRight in this lesson: 1 of 3 predictions\.$/);
        mode.UseLesson(-1, false, { right: 1, wrong: 2 });
        expect(mode.Active()).toBe(false);
    });
});
