// Ctrl+Space in the text box, by the window's rule: the instruction name begun on the caret's
// line (after its slot number, before any "(") chooses the names offered, without regard to
// capitals, and the one chosen replaces the line from after its slot number up to the caret.

export function NameBegun(text: string, caret: number): string {
    const before = text.slice(text.lastIndexOf("\n", caret - 1) + 1, caret);
    return before.length > 2 && !before.includes("(") ? before.slice(2) : "";
}

export function NamesOffered(names: readonly string[], begun: string): string[] {
    const lower = begun.toLowerCase();
    return names
        .filter((name) => name.toLowerCase().startsWith(lower))
        .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
}

// The text with the name put in, and the caret after it; null when the caret stands within
// the slot number.
export function WithName(
    text: string,
    caret: number,
    name: string,
): { text: string; caret: number } | null {
    const lineStart = text.lastIndexOf("\n", caret - 1) + 1;
    const lineEnd = text.indexOf("\n", lineStart);
    const start = Math.min(lineStart + 2, lineEnd < 0 ? text.length : lineEnd);
    if (caret < start) return null;
    return { text: text.slice(0, start) + name + text.slice(caret), caret: start + name.length };
}
