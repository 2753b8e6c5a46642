// The page's grading of a course's hand-ins, in a worker of its own with a module of its own
// (only this worker loads it): the core grades every program again and writes the teacher's
// page as robotsim-run does, a group of hand-ins at a time, and the worker encodes each of its
// pictures as PNG, which the core leaves to the browser. The hand-ins' files are read a group
// at a time for the core to note each learner's newest, then again, a group in one reading, as
// the core asks for them, and the core sets a large report's parts aside as blobs.
import CreateGrading from "./robotsim_grading.js";
import { FilesAtOnce, ReadInGroups, type ReaderNow } from "./hand_in_reading.js";
import { ReportBlobs } from "./report_blobs.js";

export type GradeRequest = {
    kind: "grade";
    file: string;
    text: string;
    files: string[];
    handIns: File[];
};
export type GradeReply =
    | { kind: "progress"; done: number; boards: number }
    | { kind: "graded"; error: string; page: Blob | null }
    | { kind: "failed" };

const kPixels = "robotsim-pixels:";
// A worker's own (the page's libraries are the window's).
declare const FileReaderSync: new () => ReaderNow;
const grading = CreateGrading();
const post = (reply: GradeReply) => (self as unknown as Worker).postMessage(reply);

function Base64(bytes: Uint8Array): string {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
        binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary);
}

// A picture's pixels (R, G, B, A, in base64) as the address of its PNG.
async function PngAddress(width: number, height: number, pixels: string): Promise<string> {
    const binary = atob(pixels);
    const bytes = new Uint8ClampedArray(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    const canvas = new OffscreenCanvas(width, height);
    canvas.getContext("2d")!.putImageData(new ImageData(bytes, width, height), 0, 0);
    const png = await canvas.convertToBlob({ type: "image/png" });
    return `data:image/png;base64,${Base64(new Uint8Array(await png.arrayBuffer()))}`;
}

// Every picture of the page, encoded.
export async function EncodePictures(page: string): Promise<string> {
    const pattern = new RegExp(`<img src="${kPixels}([^"]*)" width="(\\d+)" height="(\\d+)"`, "g");
    const parts: string[] = [];
    let last = 0;
    for (const match of page.matchAll(pattern)) {
        parts.push(page.slice(last, match.index));
        const address = await PngAddress(Number(match[2]), Number(match[3]), match[1]);
        parts.push(`<img src="${address}" width="${match[2]}" height="${match[3]}"`);
        last = match.index! + match[0].length;
    }
    parts.push(page.slice(last));
    return parts.join("");
}

// The request graded; what the page is told of it.
async function Graded(request: GradeRequest): Promise<GradeReply> {
    const loaded = await grading;
    let told = 0;
    const job = new loaded.HandInGrading(request.file, request.text, request.files);
    const blobs = new ReportBlobs(EncodePictures);
    const files = new FilesAtOnce(request.handIns, new FileReaderSync());
    let result: { error: string; page: string; spooled: boolean };
    try {
        if (!job.Error()) await ReadInGroups(request.handIns, (group) => job.Survey(group));
        result = job.Grade(
            request.handIns.length,
            (hand) => files.Read(hand),
            blobs,
            (done, boards) => {
                const now = performance.now();
                if (now - told > 50 || done === boards) {
                    told = now;
                    post({ kind: "progress", done, boards });
                }
            },
        );
    } finally {
        job.delete();
    }
    let page: Blob | null = null;
    if (!result.error && result.spooled) page = await blobs.Blob();
    else if (!result.error)
        page = new Blob([await EncodePictures(result.page)], { type: "text/html" });
    return { kind: "graded", error: result.error, page };
}

// Whatever stops the grading (its module not loaded, the browser out of memory) is told, so
// that the page does not wait for ever.
self.addEventListener("message", async (event: MessageEvent<GradeRequest>) => {
    let reply: GradeReply;
    try {
        reply = await Graded(event.data);
    } catch {
        reply = { kind: "failed" };
    }
    post(reply);
});
