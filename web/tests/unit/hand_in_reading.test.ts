import { describe, expect, it } from "vitest";
import {
    FilesAtOnce,
    ReadHandInNow,
    ReadInGroups,
    kHandInCapacity,
    type ReaderNow,
} from "../../src/hand_in_reading.js";
import { ReportBlobs } from "../../src/report_blobs.js";
import type { HandInFile } from "../../src/robotsim_grading.js";

// The worker's FileReaderSync, over bytes the test knows: it notes the size of what it reads.
function Reader(bytes: Uint8Array) {
    const sizes: number[] = [];
    const reader: ReaderNow = {
        readAsArrayBuffer: (blob) => {
            sizes.push(blob.size);
            return bytes.slice(0, blob.size).buffer;
        },
    };
    return { reader, sizes };
}

describe("reading a class's hand-ins a group at a time", () => {
    it("hands on every file once, in order, never holding more than a group's texts", async () => {
        const files = Array.from({ length: 7 }, (_, k) => new File([`text ${k}`], `${k}.hand-in`));
        const groups: HandInFile[][] = [];
        await ReadInGroups(files, (group) => void groups.push(group), 3);
        expect(groups.map((group) => group.length)).toEqual([3, 3, 1]);
        expect(groups.flat()).toEqual(
            files.map((file, k) => ({ name: file.name, text: `text ${k}`, unreadable: false })),
        );
    });

    it("reads no file of a group before the group before it is handed on", async () => {
        let read = 0;
        let held = 0;
        let most = 0;
        const files = Array.from({ length: 10 }, (_, k) => {
            const file = new File([`${k}`], `${k}.hand-in`);
            const slice = file.slice.bind(file);
            file.slice = (...range) => {
                ++read;
                most = Math.max(most, ++held);
                return slice(...range);
            };
            return file;
        });
        await ReadInGroups(files, (group) => void (held -= group.length), 4);
        expect(read).toBe(10);
        expect(held).toBe(0);
        expect(most).toBe(4);
    });

    it("reads no further than a hand-in can hold", async () => {
        const huge = new File([new Uint8Array(kHandInCapacity + 10)], "huge.hand-in");
        const groups: HandInFile[][] = [];
        await ReadInGroups([huge], (group) => void groups.push(group));
        expect(groups[0][0].text.length).toBe(kHandInCapacity + 1);
    });

    it("hands on a file that cannot be read as one that says so, and reads on", async () => {
        const gone = new File(["robotsim hand-in 1\n"], "gone.hand-in");
        gone.slice = () => {
            throw new DOMException("gone", "NotReadableError");
        };
        const groups: HandInFile[][] = [];
        await ReadInGroups(
            [gone, new File(["x"], "ada.hand-in")],
            (group) => void groups.push(group),
        );
        expect(groups).toEqual([
            [
                { name: "gone.hand-in", text: "", unreadable: true },
                { name: "ada.hand-in", text: "x", unreadable: false },
            ],
        ]);
    });
});

describe("reading a hand-in when the grading asks for it", () => {
    it("reads no further than a hand-in can hold, and a hand-in within it whole", () => {
        const bytes = new Uint8Array(kHandInCapacity + 10).fill(0x61);
        const within = Reader(bytes);
        ReadHandInNow(new File([bytes.slice(0, kHandInCapacity)], "full.hand-in"), within.reader);
        expect(within.sizes).toEqual([kHandInCapacity]);
        const { reader, sizes } = Reader(bytes);
        const { text } = ReadHandInNow(new File([bytes], "huge.hand-in"), reader);
        expect(sizes).toEqual([kHandInCapacity + 1]);
        expect(text.length).toBe(kHandInCapacity + 1);
    });

    it("gives a file that cannot be read as one that says so", () => {
        const reader: ReaderNow = {
            readAsArrayBuffer: () => {
                throw new DOMException("gone", "NotReadableError");
            },
        };
        expect(ReadHandInNow(new File(["x"], "gone.hand-in"), reader)).toEqual({
            name: "gone.hand-in",
            text: "",
            unreadable: true,
        });
    });

    it("decodes as Blob.text() does: UTF-8, its byte order mark dropped, bad bytes replaced", async () => {
        const bytes = new Uint8Array([0xef, 0xbb, 0xbf, 0x41, 0xc3, 0xa9, 0xff, 0x0a]);
        const file = new File([bytes], "ada.hand-in");
        expect(ReadHandInNow(file, Reader(bytes).reader).text).toBe(await file.text());
    });
});

describe("the files read at once as the grading asks for them", () => {
    // Files of sizes 1, 2, 4, ..., and a FileReaderSync that reads a blob of files in a row by
    // its size (no two rows have one size), failing on one with a file gone.
    const files = Array.from(
        { length: 7 },
        (_, k) => new File(["x".repeat(2 ** k)], `${k}.hand-in`),
    );
    function Reader(gone: number[]) {
        const sizes: number[] = [];
        const reader: ReaderNow = {
            readAsArrayBuffer: (blob) => {
                sizes.push(blob.size);
                const first = Math.log2(blob.size & -blob.size);
                const last = Math.log2(blob.size + (1 << first)) - 1;
                if (gone.some((file) => file >= first && file <= last))
                    throw new DOMException("", "NotReadableError");
                return new TextEncoder().encode("x".repeat(blob.size)).buffer;
            },
        };
        return { reader, sizes };
    }

    it("reads a group with the one asked for in one reading, and file by file where one is gone", () => {
        const { reader, sizes } = Reader([4]);
        const atOnce = new FilesAtOnce(files, reader, 3);
        const read = [0, 1, 2, 4, 5, 6].map((hand) => atOnce.Read(hand));
        expect(read.map((file) => [file.name, file.text.length, file.unreadable])).toEqual([
            ["0.hand-in", 1, false],
            ["1.hand-in", 2, false],
            ["2.hand-in", 4, false],
            ["4.hand-in", 0, true],
            ["5.hand-in", 32, false],
            ["6.hand-in", 64, false],
        ]);
        expect(sizes).toEqual([1 + 2 + 4, 16 + 32 + 64, 16, 32, 64]);
    });
});

describe("a large report's parts set aside as blobs", () => {
    it("puts the page together in order, encoding the pictures of the parts that have them", async () => {
        const blobs = new ReportBlobs(async (text) => text.replace("robotsim-pixels:AAAA", "png"));
        const rows = blobs.NewSpool();
        const sections = blobs.NewSpool();
        blobs.Spool(rows, "<tr>1</tr>");
        blobs.Spool(sections, "<section>a</section>");
        blobs.Spool(rows, "<tr>2</tr>");
        blobs.Page("<head>");
        blobs.PageSpool(rows);
        blobs.Page('<img src="robotsim-pixels:AAAA">');
        blobs.PageSpool(sections);
        blobs.Commit();
        const page = await blobs.Blob();
        expect(page.type).toBe("text/html");
        expect(await page.text()).toBe(
            '<head><tr>1</tr><tr>2</tr><img src="png"><section>a</section>',
        );
    });
});
