// The size boxes read as the window's do: the text's integer, or the minimum when the text is
// no integer; leaving a box puts its value back in range. Arabic-Indic and Eastern
// Arabic-Indic digits, as a learner's keyboard may type them, read as the same values.

function WithAsciiDigits(text: string): string {
    return text.replace(/[\u0660-\u0669\u06F0-\u06F9]/g, (digit) =>
        String((digit.codePointAt(0)! - 0x0660) % 0x90),
    );
}

export function SpinValue(text: string, minimum: number): number {
    const trimmed = WithAsciiDigits(text.trim());
    if (!/^[+-]?[0-9]+$/.test(trimmed)) return minimum;
    return Number.parseInt(trimmed, 10);
}

export function ClampedSpinValue(text: string, minimum: number, maximum: number): number {
    return Math.min(maximum, Math.max(minimum, SpinValue(text, minimum)));
}
