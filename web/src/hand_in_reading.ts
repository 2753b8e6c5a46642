// A class's hand-in files read by the grading worker when its core asks for one: once to know
// each learner's newest hand-in, then again as its group is graded, so that the worker holds no
// more than one group's texts whatever the class's size. The worker's core cannot wait for a
// promise, so the files are read at once, as only a worker may.

// A hand-in holds at most 2 MiB; the reader refuses one that goes on.
export const kHandInCapacity = 2 * 1024 * 1024;

// What reads a file at once: the worker's FileReaderSync.
export interface ReaderNow {
    readAsArrayBuffer(blob: Blob): ArrayBuffer;
}

// At most capacity + 1 bytes of the file as text, as Blob.text() decodes them: enough for the
// core to tell that a hand-in goes on past its capacity, without reading the rest.
export function ReadHandInNow(file: Blob, reader: ReaderNow): string {
    return new TextDecoder().decode(reader.readAsArrayBuffer(file.slice(0, kHandInCapacity + 1)));
}
