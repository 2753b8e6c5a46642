import { describe, expect, it } from "vitest";
import { ReadHandInNow, kHandInCapacity, type ReaderNow } from "../../src/hand_in_reading.js";
import { ReportBlobs } from "../../src/report_blobs.js";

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

describe("reading a hand-in when the grading asks for it", () => {
    it("reads no further than a hand-in can hold", () => {
        const bytes = new Uint8Array(kHandInCapacity + 10).fill(0x61);
        const { reader, sizes } = Reader(bytes);
        const text = ReadHandInNow(new File([bytes], "huge.hand-in"), reader);
        expect(sizes).toEqual([kHandInCapacity + 1]);
        expect(text.length).toBe(kHandInCapacity + 1);
    });

    it("decodes as Blob.text() does: UTF-8, its byte order mark dropped, bad bytes replaced", async () => {
        const bytes = new Uint8Array([0xef, 0xbb, 0xbf, 0x41, 0xc3, 0xa9, 0xff, 0x0a]);
        const file = new File([bytes], "ada.hand-in");
        expect(ReadHandInNow(file, Reader(bytes).reader)).toBe(await file.text());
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
