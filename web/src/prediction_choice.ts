// What the learner says before a run in predict-then-run: the cell where the robot will stop
// or crash, and the way it will face there. A tap on a cell puts the prediction there, facing
// the way it faced before (at first the robot's own way); a tap on it again turns it a quarter
// to the right, as a tap on the robot turns the robot. Facings are 0 north to 3 west, as the
// board's sides are.

export interface Place {
    col: number;
    row: number;
    facing: number;
}

export class PredictionChoice {
    private cell: { col: number; row: number } | null = null;
    private facing: number | null = null;

    // The prediction, once it has its cell.
    Said(): Place | null {
        return this.cell && { ...this.cell, facing: this.facing ?? 0 };
    }

    // The facing chosen, with or without a cell yet.
    Facing(): number | null {
        return this.facing;
    }

    // A tap on a cell; startFacing: the robot's own facing, for a first tap with none chosen.
    Tap(col: number, row: number, startFacing: number): Place {
        if (this.cell && this.cell.col === col && this.cell.row === row)
            this.facing = ((this.facing ?? 0) + 1) % 4;
        else this.cell = { col, row };
        this.facing ??= startFacing % 4;
        return this.Said()!;
    }

    Face(facing: number): void {
        this.facing = facing % 4;
    }

    Clear(): void {
        this.cell = null;
        this.facing = null;
    }
}

// The cell under a pixel of the board's picture, whose cells are cellSize pixels apart with a
// line round them; null outside the board.
export function CellAtPixel(
    x: number,
    y: number,
    cellSize: number,
    cols: number,
    rows: number,
): { col: number; row: number } | null {
    if (cellSize <= 0 || x < 0 || y < 0) return null;
    const col = Math.floor(x / cellSize);
    const row = Math.floor(y / cellSize);
    if (col >= cols || row >= rows) return null;
    return { col, row };
}

// The robot's facing in a board file's text ("robot 2 1 east"), 0 north to 3 west; north when
// the text has none.
export function RobotFacingInBoardText(text: string): number {
    const heading = /^robot\s+\d+\s+\d+\s+(north|east|south|west)\b/m.exec(text)?.[1];
    return heading ? ["north", "east", "south", "west"].indexOf(heading) : 0;
}
