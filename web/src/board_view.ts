// The board as the page shows it: the core's picture at a whole number of device pixels a
// pixel that fits its room, and over it on the screen only the shut-off hatch and, while the
// board has the focus, the cell cursor. A click, a tap or the keys edit the board as the
// window's board takes them; a tap counts further from a grid line than a mouse does. While
// the learner says a prediction, a tap and the keys say it instead, and it is drawn over the
// picture.
import type { WebRun } from "./robotsim_core.js";
import { FitBoard, LineReach, PicturePoint } from "./board_scale.js";
import { ElementById } from "./dom.js";
import { CellAtPixel, type Place } from "./prediction_choice.js";

// What predict-then-run asks of the board.
export interface BoardPrediction {
    // Whether taps and the board's keys are the prediction's (which takes them only before a
    // run), never the board's edits.
    TakesTaps(): boolean;
    TapCell(col: number, row: number): void;
    Face(facing: number): void;
    // The prediction to draw, and where the run ended once it is judged.
    Mark(): { place: Place; ended: Place | null } | null;
}

// The outlines of predict-then-run, as the window draws them: a ring inside the cell where the
// robot's disc would be, with its heading line; the prediction dashed in a colour the board's
// picture has nowhere (walls black, the robot red with a blue line, cleaned cells green), and
// where the run ended solid and dark, a ring inside.
export const kPredictionColour = "#961ebe";
export const kEndColour = "#141414";

export function DrawOutline(
    context: CanvasRenderingContext2D,
    place: Place,
    size: number,
    dashed: boolean,
): void {
    const half = size / 2;
    const x = place.col * size + half + 0.5;
    const y = place.row * size + half + 0.5;
    const width = Math.max(2, Math.round(size / 12));
    const [dx, dy] = [
        [0, -1],
        [1, 0],
        [0, 1],
        [-1, 0],
    ][place.facing];
    context.save();
    context.strokeStyle = dashed ? kPredictionColour : kEndColour;
    context.lineWidth = width;
    context.setLineDash(dashed ? [3 * width, 2 * width] : []);
    // The run's end inside the prediction's ring, so that a right one shows both.
    context.beginPath();
    context.arc(x, y, half - 3.5 - (dashed ? 0 : 1.5 * width), 0, 2 * Math.PI);
    context.stroke();
    context.setLineDash([]);
    context.beginPath();
    context.moveTo(x, y);
    context.lineTo(x + dx * (half - 3), y + dy * (half - 3));
    context.stroke();
    context.restore();
}

export interface BoardHost {
    // Runs an edit as every handler runs: its error in a box, then the page shown anew.
    Handle(action: () => string | void): void;
}

export class BoardView {
    private readonly canvas = ElementById<HTMLCanvasElement>("imgMain");
    private readonly overlay = ElementById<HTMLCanvasElement>("overlay");
    private readonly area = ElementById<HTMLDivElement>("board-area");
    private readonly cursor = { col: 0, row: 0 };
    private pointer = "mouse";
    private cssPerPixel = 1;
    private fitted = ""; // the picture's size and the room it was last fitted for
    private prediction: BoardPrediction | null = null;
    showShutOff = false;

    constructor(
        private readonly run: WebRun,
        private readonly host: BoardHost,
    ) {
        // The pointer that pressed: a finger's tap comes as a click too.
        this.canvas.addEventListener("pointerdown", (event) => {
            this.pointer = event.pointerType;
        });
        this.canvas.addEventListener("click", (event) => {
            const { x, y } = PicturePoint(
                event.clientX,
                event.clientY,
                this.canvas.getBoundingClientRect(),
                this.canvas.width,
                this.canvas.height,
            );
            const reach = LineReach(this.pointer, this.cssPerPixel);
            this.pointer = "mouse";
            const prediction = this.prediction;
            if (prediction?.TakesTaps()) {
                const cell = CellAtPixel(
                    x,
                    y,
                    this.run.CellSize(),
                    this.run.Cols(),
                    this.run.Rows(),
                );
                if (cell) this.host.Handle(() => prediction.TapCell(cell.col, cell.row));
                return;
            }
            this.host.Handle(() => this.run.Click(x, y, reach));
        });
        // The board by keys, when it has the focus: the arrows move the cell cursor, Shift and
        // an arrow edits the wall on that side, Space or Enter the robot.
        this.canvas.addEventListener("keydown", (event) => {
            const sides: Record<string, number> = {
                ArrowUp: 0,
                ArrowRight: 1,
                ArrowDown: 2,
                ArrowLeft: 3,
            };
            const side = sides[event.key];
            const prediction = this.prediction?.TakesTaps() ? this.prediction : null;
            if (side !== undefined && !event.ctrlKey && !event.altKey) {
                event.preventDefault();
                if (event.shiftKey && prediction) {
                    this.host.Handle(() => prediction.Face(side));
                } else if (event.shiftKey) {
                    this.host.Handle(() =>
                        this.run.KeyWall(this.cursor.col, this.cursor.row, side),
                    );
                } else {
                    const step = [
                        [0, -1],
                        [1, 0],
                        [0, 1],
                        [-1, 0],
                    ][side];
                    this.cursor.col = Math.min(
                        this.run.Cols() - 1,
                        Math.max(0, this.cursor.col + step[0]),
                    );
                    this.cursor.row = Math.min(
                        this.run.Rows() - 1,
                        Math.max(0, this.cursor.row + step[1]),
                    );
                    ElementById("lblCursor").textContent = this.run.CellText(
                        this.cursor.col,
                        this.cursor.row,
                    );
                    this.Show();
                }
            } else if ((event.key === " " || event.key === "Enter") && !event.ctrlKey) {
                event.preventDefault();
                const { col, row } = this.cursor;
                this.host.Handle(() =>
                    prediction ? prediction.TapCell(col, row) : this.run.KeyCell(col, row),
                );
            }
        });
        this.canvas.addEventListener("focus", () => this.Show());
        this.canvas.addEventListener("blur", () => this.Show());
        // A new room (a turned tablet, a resized window) gives the picture another scale.
        const refit = () => {
            this.fitted = "";
            this.Show();
        };
        new ResizeObserver(refit).observe(this.area);
        window.addEventListener("resize", refit);
    }

    // Predict-then-run takes the board's taps while the learner says a prediction.
    UsePrediction(prediction: BoardPrediction): void {
        this.prediction = prediction;
    }

    // What stands under the board changed its height: the board is fitted again.
    Refit(): void {
        this.fitted = "";
        this.Show();
    }

    Canvas(): HTMLCanvasElement {
        return this.canvas;
    }

    Focus(): void {
        this.canvas.focus();
    }

    Show(): void {
        const width = this.run.PictureWidth();
        const height = this.run.PictureHeight();
        for (const canvas of [this.canvas, this.overlay]) {
            if (canvas.width !== width || canvas.height !== height) {
                canvas.width = width;
                canvas.height = height;
            }
        }
        // Looking at the layout costs a frame's time: only when the size or the room changed.
        if (this.fitted !== `${width}x${height}`) {
            this.Fit(width, height);
            this.fitted = `${width}x${height}`;
        }
        const pixels = new Uint8ClampedArray(this.run.PictureBytes());
        this.canvas.getContext("2d")?.putImageData(new ImageData(pixels, width, height), 0, 0);
        this.canvas.dataset.steps = String(this.run.Steps());
        this.canvas.setAttribute("aria-label", this.run.BoardDescription());
        this.ShowOverlay(width, height);
    }

    // The room is the board area's width and what is left of the screen's height below its
    // top (at most three fifths of it where the controls follow below).
    private Fit(width: number, height: number): void {
        const ratio = window.devicePixelRatio || 1;
        const top = this.area.getBoundingClientRect().top + window.scrollY;
        // What stands under the board: its hint, or the prediction's panel.
        const predict = ElementById("frmPredict").offsetHeight;
        const hint = ElementById("lblBoardHint").offsetHeight + predict + 8;
        const sideBySide =
            getComputedStyle(ElementById("window")).gridTemplateColumns.split(" ").length > 1;
        // On a phone the prediction's panel stays on top with the board.
        const roomHeight = sideBySide
            ? window.innerHeight - top - hint - 8
            : window.innerHeight * 0.6 - predict;
        const scale = FitBoard(
            width,
            height,
            this.area.clientWidth,
            Math.max(roomHeight, height / ratio),
            ratio,
        );
        this.cssPerPixel = scale.cssWidth / width;
        this.canvas.dataset.scale = String(scale.devicePixels);
        for (const canvas of [this.canvas, this.overlay]) {
            canvas.style.width = `${scale.cssWidth}px`;
            canvas.style.height = `${scale.cssHeight}px`;
        }
        // What scrolls into view under a board that stays on top stops below it.
        document.documentElement.style.setProperty("--board-height", `${scale.cssHeight}px`);
    }

    private ShowOverlay(width: number, height: number): void {
        const context = this.overlay.getContext("2d");
        if (!context) return;
        context.clearRect(0, 0, width, height);
        if (this.showShutOff) {
            const areas = this.run.ShutOff();
            context.save();
            context.beginPath();
            for (let k = 0; k + 3 < areas.length; k += 4)
                context.rect(
                    areas[k],
                    areas[k + 1],
                    areas[k + 2] - areas[k],
                    areas[k + 3] - areas[k + 1],
                );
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
        const mark = this.prediction?.Mark();
        if (mark && this.run.CellSize() > 6) {
            // The prediction over the run's end, whose line a right one would cover.
            if (mark.ended) DrawOutline(context, mark.ended, this.run.CellSize(), false);
            DrawOutline(context, mark.place, this.run.CellSize(), true);
        }
        this.cursor.col = Math.min(this.cursor.col, this.run.Cols() - 1);
        this.cursor.row = Math.min(this.cursor.row, this.run.Rows() - 1);
        if (document.activeElement === this.canvas) {
            const size = this.run.CellSize();
            context.strokeStyle = "#ff8c00";
            context.setLineDash([3, 2]);
            context.lineWidth = 1;
            context.strokeRect(
                this.cursor.col * size + 2.5,
                this.cursor.row * size + 2.5,
                size - 4,
                size - 4,
            );
            context.setLineDash([]);
        }
    }
}
