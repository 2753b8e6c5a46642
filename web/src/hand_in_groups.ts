// A class's hand-in files read a group at a time, each group handed on before the next is
// read, so that the grading worker holds no more than one group's texts whatever the class's
// size.
import { ReadFileStart } from "./bounded_read.js";

// Hand-ins read at once.
export const kHandInsAtOnce = 100;
// A hand-in holds at most 2 MiB; the reader refuses one that goes on.
export const kHandInCapacity = 2 * 1024 * 1024;

// Each group as name, text, ..., in the files' order.
export async function ReadInGroups(
    files: readonly File[],
    take: (group: string[]) => void,
    atOnce = kHandInsAtOnce,
): Promise<void> {
    for (let start = 0; start < files.length; start += atOnce) {
        const group = files.slice(start, start + atOnce);
        const texts = await Promise.all(group.map((file) => ReadFileStart(file, kHandInCapacity)));
        take(group.flatMap((file, k) => [file.name, texts[k]]));
    }
}
