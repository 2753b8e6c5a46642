import { describe, expect, it } from "vitest";
import { FitBoard, LineReach, PicturePoint } from "../../src/board_scale.js";

describe("the board's scale", () => {
    it.each([
        // A 15 x 9 board (376 x 226) in rooms of a Chromebook, a tablet and a phone.
        [376, 226, 900, 600, 1, { devicePixels: 2, cssWidth: 752, cssHeight: 452 }],
        [376, 226, 800, 700, 2, { devicePixels: 4, cssWidth: 752, cssHeight: 452 }],
        [
            376,
            226,
            344,
            480,
            3,
            { devicePixels: 2, cssWidth: (376 * 2) / 3, cssHeight: (226 * 2) / 3 },
        ],
        [376, 226, 376, 226, 1, { devicePixels: 1, cssWidth: 376, cssHeight: 226 }],
    ])(
        "is the largest whole number of device pixels a pixel that fits: %i x %i in %i x %i at %i",
        (width, height, roomWidth, roomHeight, ratio, want) => {
            expect(FitBoard(width, height, roomWidth, roomHeight, ratio)).toEqual(want);
        },
    );

    it("shrinks to the room's width when not even one device pixel a pixel fits", () => {
        expect(FitBoard(751, 751, 344, 480, 1)).toEqual({
            devicePixels: 0,
            cssWidth: 344,
            cssHeight: 344,
        });
    });

    it("maps a point of the screen to the picture's pixel through the same scale", () => {
        const shown = { left: 100, top: 50, width: 752, height: 452 };
        expect(PicturePoint(100, 50, shown, 376, 226)).toEqual({ x: 0, y: 0 });
        expect(PicturePoint(100 + 2 * 50 + 1, 50 + 2 * 25, shown, 376, 226)).toEqual({
            x: 50,
            y: 25,
        });
        expect(PicturePoint(851.9, 501.9, shown, 376, 226)).toEqual({ x: 375, y: 225 });
    });

    it("lets a finger count further from a grid line than a mouse, in the picture's pixels", () => {
        expect(LineReach("mouse", 2)).toBe(3);
        expect(LineReach("touch", 2)).toBe(5);
        expect(LineReach("touch", 1)).toBe(10);
        expect(LineReach("pen", 4)).toBe(3);
    });
});
