// A course's challenge files and their board files, fetched beside the course as its text
// names them: name, text, name, text, ... as the core reads a course with them. A file that
// cannot be fetched is left out, and the core's reader then says which one it lacks.
import type { Core } from "./robotsim_core.js";

export async function FetchCourseFiles(
    core: Core,
    text: string,
    fetchFile: (name: string) => Promise<string>,
): Promise<string[]> {
    const files: string[] = [];
    for (const challenge of core.ChallengeFilesNamed(text)) {
        const challengeText = await fetchFile(challenge).catch(() => null);
        if (challengeText === null) continue;
        files.push(challenge, challengeText);
        const folder = challenge.slice(0, challenge.lastIndexOf("/") + 1);
        for (const board of core.BoardFilesNamed(challengeText)) {
            const boardText = await fetchFile(folder + board).catch(() => null);
            if (boardText !== null) files.push(board, boardText);
        }
    }
    return files;
}
