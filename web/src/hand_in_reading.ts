// A class's hand-in files read by the grading worker: first a group at a time, each group
// handed on before the next is read (the core notes each learner's newest hand-in and forgets
// the texts), then each again when the core's grading asks for it, as its group comes, so that
// the worker holds no more than one group's texts whatever the class's size. The core cannot
// wait for a promise, so that second reading is done at once, as only a worker may.
import { ReadFileStart } from "./bounded_read.js";

// Hand-ins read at once.
export const kHandInsAtOnce = 100;
// A hand-in holds at most 2 MiB; the reader refuses one that goes on.
export const kHandInCapacity = 2 * 1024 * 1024;

// Each group as name, text, ..., in the files' order.
export async function ReadInGroups(
    files: readonly File[],
    take: (group: string[]) => void,
    atOnce = kHandInsAtOnce,
): Promise<void> {
    for (let start = 0; start < files.length; start += atOnce) {
        const group = files.slice(start, start + atOnce);
        const texts = await Promise.all(group.map((file) => ReadFileStart(file, kHandInCapacity)));
        take(group.flatMap((file, k) => [file.name, texts[k]]));
    }
}

// What reads a file at once: the worker's FileReaderSync.
export interface ReaderNow {
    readAsArrayBuffer(blob: Blob): ArrayBuffer;
}

// At most capacity + 1 bytes of the file as text, as Blob.text() decodes them: enough for the
// core to tell that a hand-in goes on past its capacity, without reading the rest. (A file
// within it is read whole: a slice costs as much as the reading.)
export function ReadHandInNow(file: Blob, reader: ReaderNow): string {
    const start = file.size > kHandInCapacity ? file.slice(0, kHandInCapacity + 1) : file;
    return new TextDecoder().decode(reader.readAsArrayBuffer(start));
}
