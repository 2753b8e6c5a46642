// The size boxes read as the window's do: the text's integer, or the minimum when the text is
// no integer; leaving a box puts its value back in range. Arabic-Indic and Eastern
// Arabic-Indic digits, as a learner's keyboard may type them, read as the same values.

function WithAsciiDigits(text: string): string {
    return text
        .replace(/[\u061C\u200E\u200F]/g, "")
        .replace(/\u2212/g, "-")
        .replace(/[\u0660-\u0669\u06F0-\u06F9]/g, (digit) =>
            String((digit.codePointAt(0)! - 0x0660) % 0x90),
        );
}

// A number as the learner's locale writes it, in its own digits (Arabic-Indic in ar-EG, as the
// window's boxes show them there), ungrouped so that a box reads back what it shows. A sign
// may come with a direction mark and as a minus sign (U+2212), which the reading takes too.
export function LocaleNumber(n: number, locale?: string): string {
    return new Intl.NumberFormat(locale, { useGrouping: false }).format(n);
}

export function SpinValue(text: string, minimum: number): number {
    const trimmed = WithAsciiDigits(text.trim());
    if (!/^[+-]?[0-9]+$/.test(trimmed)) return minimum;
    return Number.parseInt(trimmed, 10);
}

export function ClampedSpinValue(text: string, minimum: number, maximum: number): number {
    return Math.min(maximum, Math.max(minimum, SpinValue(text, minimum)));
}
