// "Cols:", "Rows:" and "Max borders:", read as the window reads them: a text that is no number
// reads as the minimum (which the box then shows), and leaving a box puts its value in range.
// They give the next board its size; a board opened or given back sets them. They show the
// locale's own digits, as the window's do.
import type { WebRun } from "./robotsim_core.js";
import { ClampedSpinValue, LocaleNumber, SpinValue } from "./spin_text.js";
import { ElementById } from "./dom.js";

const kSizes = { cols: [2, 30], rows: [2, 30], borders: [1, 30] } as const;
type Size = keyof typeof kSizes;

export class BoardSizes {
    private readonly spins: Record<Size, HTMLInputElement> = {
        cols: ElementById<HTMLInputElement>("spinCols"),
        rows: ElementById<HTMLInputElement>("spinRows"),
        borders: ElementById<HTMLInputElement>("spinBorders"),
    };

    constructor(private readonly run: WebRun) {
        for (const name of Object.keys(kSizes) as Size[]) {
            const spin = this.spins[name];
            spin.addEventListener("blur", () => {
                spin.value = LocaleNumber(
                    ClampedSpinValue(spin.value, kSizes[name][0], kSizes[name][1]),
                );
            });
        }
        this.Show();
        this.spins.borders.value = LocaleNumber(run.Borders());
    }

    // "Generate Grid": a new board of the sizes the boxes read; the error, or "".
    Generate(): string {
        const read = (name: Size) => {
            const value = SpinValue(this.spins[name].value, kSizes[name][0]);
            this.spins[name].value = LocaleNumber(value);
            return value;
        };
        return this.run.Generate(read("cols"), read("rows"), read("borders"));
    }

    // The board's size as it now is.
    Show(): void {
        this.spins.cols.value = LocaleNumber(this.run.Cols());
        this.spins.rows.value = LocaleNumber(this.run.Rows());
    }
}
