import { describe, expect, it } from "vitest";
import { CarriesWork, LinkFragment, WorkOfFragment, kLinkPrefix } from "../../src/share_link.js";

const kBoard = "robotsim board 1\nsize 15 9\n" + "+---".repeat(15) + "+\n";

describe("a share link", () => {
    it("gives back the text and the board it was made of, any character included", async () => {
        const work = { text: "00Clean\n01CanGo(00,-1)\n# é ü ✓ 🤖", board: kBoard };
        const fragment = await LinkFragment(work);
        expect(CarriesWork(fragment)).toBe(true);
        expect(fragment).toMatch(/^#w1=[A-Za-z0-9_-]+$/);
        expect(await WorkOfFragment(fragment)).toEqual(work);
    });

    it("keeps a 20-line program short", async () => {
        const text = Array.from({ length: 20 }, (_, k) => `${String(k).padStart(2, "0")}Can(0${k % 10},1${k % 10})`).join("\n");
        const fragment = await LinkFragment({ text, board: kBoard.repeat(8) });
        expect(fragment.length).toBeLessThan(600);
    });

    it.each([
        ["", "nothing after the prefix"],
        ["!!!!", "no Base64"],
        ["AAAA", "no deflate stream"],
    ])("says a damaged link is damaged: %j (%s)", async (body) => {
        await expect(WorkOfFragment(kLinkPrefix + body)).rejects.toThrow(/This link is damaged/);
    });

    it("says a link of other JSON is damaged", async () => {
        const fragment = await LinkFragment({ text: "", board: "" });
        const other = fragment.slice(0, -2) + "AA";
        await expect(WorkOfFragment(other)).rejects.toThrow(/This link is damaged/);
        expect(CarriesWork("#section")).toBe(false);
    });
});
