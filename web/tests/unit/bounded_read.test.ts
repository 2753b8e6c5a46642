import { describe, expect, it } from "vitest";
import { deflateRawSync } from "node:zlib";
import {
    InflateAtMost,
    OverCapacity,
    ReadFileStart,
    ReadProgramFile,
} from "../../src/bounded_read.js";

describe("reading what comes from outside", () => {
    it("refuses a program file over the capacity unread, in the window's words", async () => {
        expect(await ReadProgramFile(new Blob(["00Go\n"]), 5)).toBe("00Go\n");
        await expect(ReadProgramFile(new Blob(["00Go\n0"]), 5)).rejects.toThrow(OverCapacity);
        await expect(ReadProgramFile(new Blob(["00Go\n0"]), 5)).rejects.toThrow(
            "Text exceeds memo capacity",
        );
    });

    it("reads a file no further than one byte past its capacity", async () => {
        expect(await ReadFileStart(new Blob(["robotsim board 1\n"]), 100)).toBe(
            "robotsim board 1\n",
        );
        expect(await ReadFileStart(new Blob(["x".repeat(1000)]), 100)).toBe("x".repeat(101));
    });

    it("inflates up to its limit, and stops as soon as it would go past", async () => {
        const text = new TextEncoder().encode("00Go\n".repeat(100));
        const packed = new Uint8Array(deflateRawSync(text));
        expect(await InflateAtMost(packed, text.length)).toEqual(text);
        await expect(InflateAtMost(packed, text.length - 1)).rejects.toThrow(OverCapacity);
        const bomb = new Uint8Array(deflateRawSync(Buffer.alloc(32 * 1024 * 1024)));
        await expect(InflateAtMost(bomb, 1024 * 1024)).rejects.toThrow(OverCapacity);
    });
});
