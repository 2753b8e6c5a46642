// A class's hand-in files read by the grading worker: first a group at a time, each group
// handed on before the next is read (the core notes each learner's newest hand-in and forgets
// the texts), then each again when the core's grading asks for it, as its group comes, so that
// the worker holds no more than one group's texts whatever the class's size. The core cannot
// wait for a promise, so that second reading is done at once, as only a worker may. A file
// that cannot be read (gone since it was picked) is a hand-in that says so, as the runner's.
import { ReadFileStart } from "./bounded_read.js";
import type { HandInFile } from "./robotsim_grading.js";

// Hand-ins read at once.
export const kHandInsAtOnce = 100;
// A hand-in holds at most 2 MiB; the reader refuses one that goes on.
export const kHandInCapacity = 2 * 1024 * 1024;

function Unreadable(file: File): HandInFile {
    return { name: file.name, text: "", unreadable: true };
}

async function ReadHandIn(file: File): Promise<HandInFile> {
    try {
        return {
            name: file.name,
            text: await ReadFileStart(file, kHandInCapacity),
            unreadable: false,
        };
    } catch {
        return Unreadable(file);
    }
}

// Each group in the files' order.
export async function ReadInGroups(
    files: readonly File[],
    take: (group: HandInFile[]) => void,
    atOnce = kHandInsAtOnce,
): Promise<void> {
    for (let start = 0; start < files.length; start += atOnce)
        take(await Promise.all(files.slice(start, start + atOnce).map(ReadHandIn)));
}

// What reads a file at once: the worker's FileReaderSync.
export interface ReaderNow {
    readAsArrayBuffer(blob: Blob): ArrayBuffer;
}

// At most capacity + 1 bytes of a file: enough for the core to tell that a hand-in goes on
// past its capacity, without reading the rest. (A file within it is taken whole: a slice costs
// as much as the reading.)
function Capped(file: File): Blob {
    return file.size > kHandInCapacity ? file.slice(0, kHandInCapacity + 1) : file;
}

// A file's text as Blob.text() decodes it, read at once.
export function ReadHandInNow(file: File, reader: ReaderNow): HandInFile {
    try {
        const text = new TextDecoder().decode(reader.readAsArrayBuffer(Capped(file)));
        return { name: file.name, text, unreadable: false };
    } catch {
        return Unreadable(file);
    }
}

// Files read at once in one reading, which costs the browser about what one file's does; where
// one of them cannot be read, each is read alone.
export function ReadGroupNow(files: readonly File[], reader: ReaderNow): HandInFile[] {
    const parts = files.map(Capped);
    let bytes: Uint8Array;
    try {
        bytes = new Uint8Array(reader.readAsArrayBuffer(new Blob(parts)));
    } catch {
        return files.map((file) => ReadHandInNow(file, reader));
    }
    let at = 0;
    return files.map((file, k) => {
        const text = new TextDecoder().decode(bytes.subarray(at, at + parts[k].size));
        at += parts[k].size;
        return { name: file.name, text, unreadable: false };
    });
}

// The files as the core's grading asks for them, in order: each asked for that is not at hand
// is read with the group that follows it, which replaces the one read before.
export class FilesAtOnce {
    private start = 0;
    private group: HandInFile[] = [];

    constructor(
        private readonly files: readonly File[],
        private readonly reader: ReaderNow,
        private readonly atOnce = kHandInsAtOnce,
    ) {}

    Read(hand: number): HandInFile {
        if (hand < this.start || hand >= this.start + this.group.length) {
            this.group = [];
            this.start = hand;
            this.group = ReadGroupNow(this.files.slice(hand, hand + this.atOnce), this.reader);
        }
        return this.group[hand - this.start];
    }
}
