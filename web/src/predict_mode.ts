// "Predict, then run" in the page: a mode the learner switches on, and that a lesson asking
// for predictions switches on for that lesson. In it, before a run, a tap on the board (or
// Enter on the board's cell cursor) says the cell where the robot will stop or crash, and the
// chooser under the board (or a second tap, or Shift and an arrow) the way it will face; the
// board's own taps do nothing meanwhile. Start without a prediction asks for one. When the run
// ends, the core judges the prediction against it: its sentence stands under the board with
// the prediction drawn beside the robot, and a lesson's goes to the course. This part owns the
// panel under the board; the board draws and takes taps through it.
import type { RunOutcome, WebRun } from "./robotsim_core.js";
import { PredictionChoice, RobotFacingInBoardText, type Place } from "./prediction_choice.js";
import { DeviceKeyboard } from "./device_keys.js";
import { ElementById } from "./dom.js";
import { InLanguageDirection, Tr, TrCount } from "./page_text.js";

export type { Place };

// A prediction beside the run's end: whether it was right, the core's sentence saying so, and
// what the run did, as the core gave it.
export interface JudgedRun {
    right: boolean;
    text: string;
    did: RunOutcome;
}

// The predictions judged in the open lesson so far, as its progress keeps them.
export interface LessonPredictions {
    right: number;
    wrong: number;
}

export interface PredictHost {
    // The prediction judged against the run's end; null while the run has not ended in a way
    // a prediction is judged by.
    Judge(said: Place): JudgedRun | null;
    // A prediction was judged: in a lesson, the course keeps it.
    Judged(said: Place, judged: JudgedRun): void;
    // What a screen reader is told, through the page's live region.
    Say(text: string): void;
    // The panel came or went: the board takes another size.
    Refit(): void;
    // Runs a press of the panel's as every handler runs, the page shown anew after it.
    Handle(action: () => void): void;
}

// What the board draws over its picture: the prediction, while it is chosen or once judged,
// and where the run ended beside it.
export interface PredictionMark {
    place: Place;
    kind: "said" | "right" | "wrong";
    ended: Place | null;
}

const kHeadings = ["north", "east", "south", "west"];

// A facing in words, from the core's texts: "facing east".
export function FacingWords(facing: number): string {
    return Tr("facing %1", Tr(kHeadings[facing]));
}

const Going = (state: string) => state === "running" || state === "paused";

export class PredictMode {
    private readonly panel = ElementById("frmPredict");
    private readonly text = ElementById("lblPredict");
    private readonly facings = [
        ...document.querySelectorAll<HTMLButtonElement>("#grpFacing [data-facing]"),
    ];
    private readonly choice = new PredictionChoice();
    private learnerOn = false;
    private lessonAsks = false;
    private pending: Place | null = null; // the prediction of the run that goes
    private judged: { said: Place; run: JudgedRun } | null = null;
    private asking = false; // Start was pressed without a prediction
    private boardChanges: number; // the board's count of changes, when last shown
    private shownActive: boolean | null = null;
    private lesson = -1; // the open lesson's, as the course numbers them
    private record: LessonPredictions = { right: 0, wrong: 0 };

    constructor(
        private readonly run: WebRun,
        private readonly host: PredictHost,
    ) {
        this.boardChanges = run.BoardChanges();
        for (const button of this.facings)
            button.addEventListener("click", () =>
                host.Handle(() => this.Face(Number(button.dataset.facing))),
            );
    }

    Active(): boolean {
        return this.lessonAsks || this.learnerOn;
    }

    // The learner's switch (the menu's item and its key). A lesson that asks for predictions
    // keeps it on, as the window does, and says why.
    Toggle(): void {
        if (this.lessonAsks) {
            this.host.Say(this.LessonAsksText());
            return;
        }
        this.learnerOn = !this.learnerOn;
        if (!this.Active()) this.Forget();
        this.host.Say(
            this.Active() ? Tr("Predict, then run is on.") : Tr("Predict, then run is off."),
        );
        this.Show();
    }

    // The open lesson, whether it asks for predictions and those it kept (none open: -1). One
    // that asks has the mode on while it is open; else it is the learner's own switch.
    UseLesson(lesson: number, asks: boolean, record: LessonPredictions = { right: 0, wrong: 0 }) {
        const recorded = record.right !== this.record.right || record.wrong !== this.record.wrong;
        this.record = { ...record };
        if (lesson === this.lesson && asks === this.lessonAsks) {
            if (recorded) this.Show();
            return;
        }
        const was = this.Active();
        this.lesson = lesson;
        this.lessonAsks = asks;
        if (was && !this.Active()) this.Forget();
        if (!was && this.Active()) this.host.Say(this.LessonAsksText());
        this.Show();
    }

    // While the mode is on, the board's taps and keys are the prediction's and edit nothing.
    TakesTaps(): boolean {
        return this.Active();
    }

    // Whether a tap on the board says the prediction now: before a run.
    Choosing(): boolean {
        return this.Active() && !Going(this.run.State()) && this.pending === null;
    }

    // A tap on a cell, or Enter on the board's cell cursor, while choosing.
    TapCell(col: number, row: number): void {
        if (!this.Choosing()) return this.UnderWay();
        this.judged = null;
        this.asking = false;
        const place = this.choice.Tap(col, row, RobotFacingInBoardText(this.run.BoardText()));
        this.host.Say(this.SaidText(place));
        this.Show();
    }

    // A facing chosen (the chooser, or Shift and an arrow on the board).
    Face(facing: number): void {
        if (!this.Choosing()) return this.UnderWay();
        this.choice.Face(facing);
        const place = this.choice.Said();
        this.judged = null;
        this.asking = false;
        this.host.Say(
            place
                ? this.SaidText(place)
                : Tr(
                      "Chosen: %1. Now choose the cell where the robot will stop or crash.",
                      FacingWords(facing),
                  ),
        );
        this.Show();
    }

    // Start was pressed: whether the run may start. In the mode without a prediction it asks
    // for one instead; with one, the run's prediction is that.
    MayStart(): boolean {
        if (!this.Active() || Going(this.run.State())) return true;
        const said = this.choice.Said();
        if (!said) {
            this.asking = true;
            this.judged = null;
            this.host.Say(this.AskText());
            this.Show();
            return false;
        }
        this.Lock(said);
        return true;
    }

    // The run did not start after all (its text has an error): the prediction is the next one's.
    Unlock(): void {
        if (Going(this.run.State())) return;
        const said = this.pending;
        this.pending = null;
        if (said) this.choice.Tap(said.col, said.row, said.facing);
        this.Show();
    }

    // Step was pressed: a run it begins is judged when a prediction was said; it never asks.
    Stepping(): void {
        const said = this.choice.Said();
        if (this.Active() && said && !Going(this.run.State())) this.Lock(said);
    }

    // "Reset": the run's prediction and its verdict go; one said for the next run stays.
    Reset(): void {
        this.pending = null;
        this.judged = null;
        this.Show();
    }

    // The prediction to draw over the board, if any.
    Mark(): PredictionMark | null {
        if (!this.Active()) return null;
        if (this.judged) {
            const { said, run } = this.judged;
            const facing = kHeadings.indexOf(run.did.facing);
            // A run that never stopped ended nowhere.
            const stopped = run.did.end !== "endless-loop" && run.did.end !== "step-limit";
            return {
                place: said,
                kind: run.right ? "right" : "wrong",
                ended:
                    stopped && facing >= 0 ? { col: run.did.col, row: run.did.row, facing } : null,
            };
        }
        const place = this.pending ?? this.choice.Said();
        return place ? { place, kind: "said", ended: null } : null;
    }

    // The page is shown anew: a run that ended is judged, and the panel says where things are.
    Show(): void {
        // A prediction belongs to the board it was said on: a board generated or opened, even
        // while its run is paused, takes it away unjudged.
        if (this.boardChanges !== this.run.BoardChanges()) {
            this.boardChanges = this.run.BoardChanges();
            this.choice.Clear();
            this.pending = null;
            this.judged = null;
        }
        if (this.pending) {
            const run = this.host.Judge(this.pending);
            if (run) {
                const said = this.pending;
                this.pending = null;
                this.judged = { said, run };
                this.host.Say(run.text);
                this.host.Judged(said, run);
            }
        }
        const active = this.Active();
        this.panel.hidden = !active;
        document.body.classList.toggle("predicting", active);
        for (const item of document.querySelectorAll<HTMLButtonElement>(
            '[data-action="predict"]',
        )) {
            item.setAttribute("aria-checked", String(active));
            item.disabled = this.lessonAsks;
        }
        if (active !== this.shownActive) {
            this.shownActive = active;
            this.host.Refit();
        }
        if (!active) return;
        const choosing = this.Choosing();
        this.facings.forEach((button, facing) => {
            button.disabled = !choosing;
            button.setAttribute("aria-pressed", String(this.choice.Facing() === facing));
        });
        this.text.classList.toggle("asking", this.asking);
        this.text.classList.toggle("right", this.judged?.run.right === true);
        this.text.classList.toggle("wrong", this.judged?.run.right === false);
        this.text.textContent = InLanguageDirection(this.PanelText());
    }

    private PanelText(): string {
        const total = this.record.right + this.record.wrong;
        const kept =
            this.lesson >= 0 && total > 0
                ? TrCount(
                      "Right in this lesson: %1 of %n predictions.",
                      "Right in this lesson: %1 of %n prediction.",
                      total,
                      this.record.right,
                  )
                : "";
        return [this.NowText(), kept].filter(Boolean).join("\n");
    }

    private NowText(): string {
        if (this.judged) return this.judged.run.text;
        if (this.pending) return this.SaidText(this.pending);
        if (this.asking) return this.AskText();
        const said = this.choice.Said();
        if (said) return `${this.SaidText(said)} ${Tr("Press Start to see what happens.")}`;
        const facing = this.choice.Facing();
        if (facing !== null)
            return Tr(
                "Chosen: %1. Now choose the cell where the robot will stop or crash.",
                FacingWords(facing),
            );
        return this.lessonAsks
            ? `${this.LessonAsksText()} ${this.ChooseText()}`
            : this.ChooseText();
    }

    private LessonAsksText(): string {
        return Tr("This lesson asks for your prediction before each run.");
    }

    private ChooseText(): string {
        const choose = Tr(
            "Choose the cell where you think the robot will stop or crash, and the way it will face.",
        );
        // A touch screen names no keys.
        if (DeviceKeyboard() === "none") return choose;
        return `${choose} ${Tr(
            "By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.",
        )}`;
    }

    private AskText(): string {
        return `${Tr("First say what the robot will do.")} ${this.ChooseText()}`;
    }

    private SaidText(place: Place): string {
        return Tr(
            "Your prediction: the robot ends in %1, %2.",
            Tr("column %1, row %2", place.col, place.row),
            FacingWords(place.facing),
        );
    }

    // A prediction said while its run goes changes nothing, and the learner hears why.
    private UnderWay(): void {
        if (this.Active())
            this.host.Say(Tr("The run is under way: predict again once it ends, or after Reset."));
    }

    private Lock(said: Place): void {
        this.pending = { ...said };
        this.choice.Clear();
        this.judged = null;
        this.asking = false;
    }

    private Forget(): void {
        this.choice.Clear();
        this.pending = null;
        this.judged = null;
        this.asking = false;
    }
}
