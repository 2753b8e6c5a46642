import { describe, expect, it } from "vitest";
import { NameBegun, NamesOffered, WithName } from "../../src/completion.js";

const names = ["Go", "Turn", "Left", "Right", "Clean", "Can", "CanGo", "Been"];

describe("Ctrl+Space's completion", () => {
    it.each([
        ["00Reset\n01Ca", 12, "Ca"],
        ["00Reset\n01Ca", 10, ""], // right after the slot number
        ["01Can(0", 7, ""], // among the targets
        ["01cAN", 5, "cAN"],
    ])("takes the name begun in %j at %i as %j", (text, caret, begun) => {
        expect(NameBegun(text, caret)).toBe(begun);
    });

    it("offers the names that begin so, whatever their capitals, in order", () => {
        expect(NamesOffered(names, "ca")).toEqual(["Can", "CanGo"]);
        expect(NamesOffered(names, "")).toEqual([
            "Been",
            "Can",
            "CanGo",
            "Clean",
            "Go",
            "Left",
            "Right",
            "Turn",
        ]);
        expect(NamesOffered(names, "x")).toEqual([]);
    });

    it("puts the chosen name after the slot number, up to the caret", () => {
        expect(WithName("00Reset\n01Ca(02,03)\n02Go", 12, "Can")).toEqual({
            text: "00Reset\n01Can(02,03)\n02Go",
            caret: 13,
        });
        expect(WithName("01", 2, "Go")).toEqual({ text: "01Go", caret: 4 });
        expect(WithName("01", 1, "Go")).toBeNull();
    });
});
