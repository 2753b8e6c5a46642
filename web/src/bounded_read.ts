// Reading what comes from outside (a file picked, a link's fragment) no further than the most
// that can be worth reading, so that a huge file or a link that inflates without bound is
// refused at once, as the window refuses a text that does not fit the text box, instead of
// filling the tab's memory.

import { Tr } from "./page_text.js";

// The error of a text over its capacity, in the window's words.
export class OverCapacity extends Error {
    constructor() {
        super(Tr("Text exceeds memo capacity"));
    }
}

// A program file's text; refused unread when the file is larger than the text box holds.
export async function ReadProgramFile(file: Blob, capacity: number): Promise<string> {
    if (file.size > capacity) throw new OverCapacity();
    return file.text();
}

// At most capacity + 1 bytes of a file as text: enough for the reader to tell that a file
// goes on past its capacity, and say so in its own words, without reading the rest.
export function ReadFileStart(file: Blob, capacity: number): Promise<string> {
    return file.slice(0, capacity + 1).text();
}

// Inflates raw deflate data, and stops with OverCapacity as soon as it would give more than
// limit bytes.
export async function InflateAtMost(bytes: Uint8Array, limit: number): Promise<Uint8Array> {
    const reader = new Blob([bytes])
        .stream()
        .pipeThrough(new DecompressionStream("deflate-raw"))
        .getReader();
    const chunks: Uint8Array[] = [];
    let total = 0;
    for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        total += value.length;
        if (total > limit) {
            await reader.cancel();
            throw new OverCapacity();
        }
        chunks.push(value);
    }
    const whole = new Uint8Array(total);
    let at = 0;
    for (const chunk of chunks) {
        whole.set(chunk, at);
        at += chunk.length;
    }
    return whole;
}
