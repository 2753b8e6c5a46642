// A line of words over the workspace, for what the learner did that the blocks did not take
// (an edit the core refused, a block moved): said politely to a screen reader too, and gone
// with the next edit or tap.
export class BlockNote {
    private readonly note: HTMLElement;

    constructor(parent: HTMLElement) {
        this.note = document.createElement("div");
        this.note.className = "robotsimNote";
        this.note.setAttribute("role", "status");
        this.note.hidden = true;
        parent.append(this.note);
    }

    Say(words: string): void {
        this.note.textContent = words;
        this.note.hidden = false;
    }

    Clear(): void {
        this.note.hidden = true;
    }
}
