import { describe, expect, it } from "vitest";
import { ColouredPieces } from "../../src/program_colours.js";

const known = new Set(["Go", "Can", "Rnd", "Turn"]);
const show = (line: string, underlines: { from: number; to: number }[] = []) =>
    ColouredPieces(line, known, underlines).map(
        (p) => `${p.kind || "-"}${p.finding ? "~" : ""}:${p.text}`,
    );

describe("the text box's colours", () => {
    it.each([
        ["09Go", ["slot:09", "name:Go"]],
        ["08Can(09,03)", ["slot:08", "name:Can", "-:(", "target:09", "-:,", "target:03", "-:)"]],
        ["03Rnd(06, 04)", ["slot:03", "name:Rnd", "-:(", "target:06", "-:, ", "target:04", "-:)"]],
        ["04turn", ["slot:04", "unknown:turn"]],
        ["05Go (1,2)", ["slot:05", "unknown:Go ", "-:(", "target:1", "-:,", "target:2", "-:)"]],
        ["7", ["slot:7"]],
        ["", []],
    ])("cuts %j as loading does", (line, pieces) => {
        expect(show(line)).toEqual(pieces);
    });

    it("underlines a finding across the kinds it covers, and an empty one as a blank", () => {
        expect(show("08Can(09", [{ from: 1, to: 4 }])).toEqual([
            "slot:0",
            "slot~:8",
            "name~:Ca",
            "name:n",
            "-:(",
            "target:09",
        ]);
        expect(show("08Can(09", [{ from: 8, to: 8 }])).toEqual([
            "slot:08",
            "name:Can",
            "-:(",
            "target:09",
            "-~: ",
        ]);
        expect(
            show("09Go", [
                { from: 2, to: 40 },
                { from: 40, to: 50 },
            ]),
        ).toEqual(["slot:09", "name~:Go", "-~: "]);
    });
});
