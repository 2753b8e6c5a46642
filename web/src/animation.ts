// "Save animation…": the run's steps made again by the core from its history, each picture
// shown for the run's own time until the next step, encoded as an animated GIF by gifenc (a
// small, well-kept encoder). GIF counts hundredths of a second and viewers play frames of
// less than two as slow ones, so a frame lasts at least 20 ms.
import { applyPalette, GIFEncoder, quantize, type Palette } from "gifenc";
import type { WebRun } from "./robotsim_core.js";

export const kShortestFrameMs = 20;

// The frame's own colours as its palette, exactly, when it has no more than a GIF can hold (a
// board has a handful); gifenc's quantizer otherwise.
function Indexed(rgba: Uint8Array): { index: Uint8Array; palette: Palette } {
    const colours = new Map<number, number>();
    const index = new Uint8Array(rgba.length / 4);
    for (let p = 0; p < index.length; ++p) {
        const key = (rgba[4 * p] << 16) | (rgba[4 * p + 1] << 8) | rgba[4 * p + 2];
        let at = colours.get(key);
        if (at === undefined) {
            if (colours.size === 256) {
                const palette = quantize(rgba, 256);
                return { index: applyPalette(rgba, palette), palette };
            }
            at = colours.size;
            colours.set(key, at);
        }
        index[p] = at;
    }
    const palette = [...colours.keys()].map((key) => [key >> 16, (key >> 8) & 255, key & 255]);
    return { index, palette };
}

// The GIF's bytes, or the error the core gives (no run yet).
export function EncodeAnimation(run: WebRun): Uint8Array | string {
    const gif = GIFEncoder();
    const error = run.Replay((pixels, width, height, periodMs) => {
        const rgba = new Uint8Array(pixels); // the core's memory may move on its next call
        const { index, palette } = Indexed(rgba);
        gif.writeFrame(index, width, height, {
            palette,
            delay: Math.max(kShortestFrameMs, periodMs),
        });
    });
    if (error) return error;
    gif.finish();
    return gif.bytes();
}
