import { describe, expect, it } from "vitest";
import { ReadInGroups, kHandInCapacity } from "../../src/hand_in_groups.js";

describe("reading a class's hand-ins a group at a time", () => {
    it("hands on every file once, in order, never holding more than a group's texts", async () => {
        const files = Array.from({ length: 7 }, (_, k) => new File([`text ${k}`], `${k}.hand-in`));
        const groups: string[][] = [];
        await ReadInGroups(files, (group) => void groups.push(group), 3);
        expect(groups.map((group) => group.length / 2)).toEqual([3, 3, 1]);
        expect(groups.flat()).toEqual(files.flatMap((file, k) => [file.name, `text ${k}`]));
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
        await ReadInGroups(files, (group) => void (held -= group.length / 2), 4);
        expect(read).toBe(10);
        expect(held).toBe(0);
        expect(most).toBe(4);
    });

    it("reads no further than a hand-in can hold", async () => {
        const huge = new File([new Uint8Array(kHandInCapacity + 10)], "huge.hand-in");
        const groups: string[][] = [];
        await ReadInGroups([huge], (group) => void groups.push(group));
        expect(groups[0][1].length).toBe(kHandInCapacity + 1);
    });
});
