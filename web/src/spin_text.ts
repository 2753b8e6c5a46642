// The size boxes read as the window's do: the text's integer, or the minimum when the text is
// no integer; leaving a box puts its value back in range.

export function SpinValue(text: string, minimum: number): number {
    const trimmed = text.trim();
    if (!/^[+-]?\d+$/.test(trimmed)) return minimum;
    return Number.parseInt(trimmed, 10);
}

export function ClampedSpinValue(text: string, minimum: number, maximum: number): number {
    return Math.min(maximum, Math.max(minimum, SpinValue(text, minimum)));
}
