// The challenges dialog's shipped challenges and course by their titles in the learner's
// language, each file's name under its title in smaller text. The titles are the files' own
// `title` and `title[tag]` lines, read by the core; the files are fetched when the dialog first
// opens (and kept by the browser after), and until then each shows its file's name alone.
import type { Core } from "./robotsim_core.js";

export class ChooserTitles {
    private readonly texts = new Map<string, Promise<string | null>>();
    private language = "en";
    private opened = false;

    constructor(private readonly core: Core) {}

    // A button for a shipped file: its title to come, its file's name beneath.
    static Button(file: string): HTMLButtonElement {
        const button = document.createElement("button");
        button.type = "button";
        ChooserTitles.Fill(button, file);
        return button;
    }

    static Fill(button: HTMLButtonElement, file: string): void {
        const title = document.createElement("span");
        title.className = "chooser-title";
        const name = document.createElement("small");
        name.textContent = file;
        button.dataset.file = file;
        button.classList.add("chooser");
        button.replaceChildren(title, name);
    }

    UseLanguage(code: string): void {
        this.language = code;
        if (this.opened) void this.Show();
    }

    async Show(): Promise<void> {
        this.opened = true;
        const language = this.language;
        const buttons = document.querySelectorAll<HTMLButtonElement>("dialog [data-file]");
        await Promise.all(
            [...buttons].map(async (button) => {
                const file = button.dataset.file!;
                if (!this.texts.has(file))
                    this.texts.set(
                        file,
                        fetch(`challenges/${file}`)
                            .then((r) => (r.ok ? r.text() : null))
                            .catch(() => null),
                    );
                const text = await this.texts.get(file);
                if (text === null || text === undefined || language !== this.language) return;
                const title = file.endsWith(".course")
                    ? this.core.CourseTitle(text, language)
                    : this.core.ChallengeTitle(text, language);
                button.querySelector(".chooser-title")!.textContent = title;
            }),
        );
    }
}
