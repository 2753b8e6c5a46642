import { describe, expect, it } from "vitest";
import { deflateRawSync } from "node:zlib";
import { OverCapacity } from "../../src/bounded_read.js";
import { CarriesWork, LinkFragment, WorkOfFragment, kLinkPrefix } from "../../src/share_link.js";

// Small capacities, so that a link over them is quick to make.
const kCapacities = { text: 1000, board: 500, challenge: 2000 };
const kBoard = "robotsim board 1\nsize 15 9\n" + "+---".repeat(15) + "+\n";

describe("a share link", () => {
    it("gives back the text and the board it was made of, any character included", async () => {
        const work = { text: "00Clean\n01CanGo(00,-1)\n# é ü ✓ 🤖", board: kBoard };
        const fragment = await LinkFragment(work);
        expect(CarriesWork(fragment)).toBe(true);
        expect(fragment).toMatch(/^#w1=[A-Za-z0-9_-]+$/);
        expect(await WorkOfFragment(fragment, kCapacities)).toEqual(work);
    });

    it("keeps a 20-line program short", async () => {
        const text = Array.from(
            { length: 20 },
            (_, k) => `${String(k).padStart(2, "0")}Can(0${k % 10},1${k % 10})`,
        ).join("\n");
        const fragment = await LinkFragment({ text, board: kBoard.repeat(8) });
        expect(fragment.length).toBeLessThan(600);
    });

    // A text at the capacity opens, even with every byte a control character; one byte more,
    // or a stream that inflates past what any work can be, is refused as the window refuses
    // a text too large for its box, the inflating stopped there.
    it("refuses a text over the capacity, and stops inflating at the largest work", async () => {
        const full = {
            text: "\u0001".repeat(kCapacities.text),
            board: "\u0001".repeat(kCapacities.board),
        };
        expect(await WorkOfFragment(await LinkFragment(full), kCapacities)).toEqual(full);
        const over = await LinkFragment({ text: "x".repeat(kCapacities.text + 1), board: "" });
        await expect(WorkOfFragment(over, kCapacities)).rejects.toThrow(OverCapacity);
        const bomb = deflateRawSync(Buffer.alloc(64 * 1024 * 1024, 0x20));
        const fragment = kLinkPrefix + bomb.toString("base64url");
        await expect(WorkOfFragment(fragment, kCapacities)).rejects.toThrow(
            "Text exceeds memo capacity",
        );
    });

    it.each([
        ["", "nothing after the prefix"],
        ["!!!!", "no Base64"],
        ["AAAA", "no deflate stream"],
    ])("says a damaged link is damaged: %j (%s)", async (body) => {
        await expect(WorkOfFragment(kLinkPrefix + body, kCapacities)).rejects.toThrow(
            /This link is damaged/,
        );
    });

    it("says a link of other JSON is damaged", async () => {
        const fragment = await LinkFragment({ text: "", board: "" });
        const other = fragment.slice(0, -2) + "AA";
        await expect(WorkOfFragment(other, kCapacities)).rejects.toThrow(/This link is damaged/);
        expect(CarriesWork("#section")).toBe(false);
    });
});
