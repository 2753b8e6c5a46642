// The lines that carry a breakpoint, kept with their lines as the text is edited: a line
// above or below the edited stretch keeps its breakpoint, moved by the lines added or taken
// away there; a breakpoint inside the stretch that was replaced goes with it. A block view's
// edit renumbers the lines after it and every jump to them: compared by WithoutNumbers, those
// lines are the same lines, and keep their breakpoints.

function Lines(text: string): string[] {
    return text.split(/\r\n|\n|\r/);
}

// A line with its numbers (the slot, the jumps' targets) left out.
export function WithoutNumbers(line: string): string {
    return line.replace(/-?\d+/g, "#");
}

export function MovedBreakpoints(
    lines: ReadonlySet<number>,
    before: string,
    after: string,
    seen: (line: string) => string = (line) => line,
): Set<number> {
    const old = Lines(before).map(seen);
    const now = Lines(after).map(seen);
    let prefix = 0;
    while (prefix < old.length && prefix < now.length && old[prefix] === now[prefix]) ++prefix;
    let suffix = 0;
    while (
        suffix < old.length - prefix &&
        suffix < now.length - prefix &&
        old[old.length - 1 - suffix] === now[now.length - 1 - suffix]
    )
        ++suffix;
    const moved = new Set<number>();
    for (const line of lines) {
        if (line < prefix) moved.add(line);
        else if (line >= old.length - suffix) moved.add(line + now.length - old.length);
        else if (old.length === now.length && prefix + suffix + 1 === old.length) moved.add(line); // the one line edited in place keeps its breakpoint
    }
    return moved;
}

// The line (0 for the first) of a text's character offset, as a caret stands.
export function LineAt(text: string, offset: number): number {
    return Lines(text.slice(0, offset)).length - 1;
}
