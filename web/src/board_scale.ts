// How the board's picture is shown: at the largest whole number of device pixels a picture
// pixel that fits its room, each picture pixel an n x n block of exactly its colour; and how a
// point on the screen maps back to the picture's pixels through the same scale.

export interface BoardScale {
    devicePixels: number; // device pixels a picture pixel, a whole number; 0 when even 1 does not fit
    cssWidth: number;
    cssHeight: number;
}

// The scale for a picture of width x height in a room of the given CSS size, on a screen of
// ratio device pixels a CSS pixel. When not even one device pixel a pixel fits, the picture is
// shrunk to the room's width, so that the page never scrolls sideways.
export function FitBoard(
    width: number,
    height: number,
    roomWidth: number,
    roomHeight: number,
    ratio: number,
): BoardScale {
    const fits = Math.floor(Math.min((roomWidth * ratio) / width, (roomHeight * ratio) / height));
    if (fits >= 1)
        return {
            devicePixels: fits,
            cssWidth: (width * fits) / ratio,
            cssHeight: (height * fits) / ratio,
        };
    const shrink = Math.max(0, roomWidth) / width;
    return { devicePixels: 0, cssWidth: width * shrink, cssHeight: height * shrink };
}

// The picture's pixel under a point of the screen, through the picture's place and size there.
export function PicturePoint(
    clientX: number,
    clientY: number,
    shown: { left: number; top: number; width: number; height: number },
    width: number,
    height: number,
): { x: number; y: number } {
    return {
        x: Math.floor(((clientX - shown.left) * width) / shown.width),
        y: Math.floor(((clientY - shown.top) * height) / shown.height),
    };
}

// The picture pixels from a grid line that count as on it, for a pointer on a picture shown at
// cssPerPixel CSS pixels a pixel: a mouse keeps the window's three pixels, which grow on the
// screen with the scale; a finger gets at least 10 CSS pixels either side of the line.
export function LineReach(pointer: string, cssPerPixel: number): number {
    const kMouse = 3;
    const kFingerCss = 10;
    if (pointer !== "touch" && pointer !== "pen") return kMouse;
    return Math.max(kMouse, Math.ceil(kFingerCss / cssPerPixel));
}
