// The colours of a program's line, by the window's rule: the slot number, the instruction name
// (known or not) and the targets each a kind of their own, cut as loading cuts the line; the
// checker's findings underline what they name, an empty one a blank after the line's end.

export type ColourKind = "slot" | "name" | "unknown" | "target" | "";

export interface Piece {
    text: string;
    kind: ColourKind;
    finding: boolean;
}

export interface Underline {
    from: number; // the first character, counted from 0
    to: number; // after the last; the same as from for a place without characters
}

function KindsOf(line: string, known: ReadonlySet<string>): ColourKind[] {
    const kinds: ColourKind[] = Array.from(line, (): ColourKind => "");
    for (let i = 0; i < Math.min(2, line.length); ++i) kinds[i] = "slot";
    if (line.length <= 2) return kinds;
    const open = line.indexOf("(", 2);
    const end = open < 0 ? line.length : open;
    const nameKind: ColourKind = known.has(line.slice(2, end)) ? "name" : "unknown";
    for (let i = 2; i < end; ++i) kinds[i] = nameKind;
    for (let i = end + 1; open >= 0 && i < line.length; ++i) {
        if (line[i] !== "," && line[i] !== ")" && line[i] !== " ") kinds[i] = "target";
    }
    return kinds;
}

export function ColouredPieces(
    line: string,
    known: ReadonlySet<string>,
    underlines: readonly Underline[],
): Piece[] {
    const kinds = KindsOf(line, known);
    const marked = kinds.map(() => false);
    const blanks = new Set<number>();
    for (const { from, to } of underlines) {
        const start = Math.max(0, Math.min(line.length, from));
        const stop = Math.max(start, Math.min(line.length, to));
        if (stop === start) blanks.add(start);
        for (let i = start; i < stop; ++i) marked[i] = true;
    }
    const pieces: Piece[] = [];
    const add = (text: string, kind: ColourKind, finding: boolean) => {
        const last = pieces[pieces.length - 1];
        if (last && last.kind === kind && last.finding === finding) last.text += text;
        else pieces.push({ text, kind, finding });
    };
    for (let i = 0; i <= line.length; ++i) {
        // A place without characters is underlined as a blank; at the line's end it is the last.
        if (blanks.has(i) && !(i < line.length && marked[i])) add(" ", "", true);
        if (i < line.length) add(line[i], kinds[i], marked[i]);
    }
    return pieces;
}
