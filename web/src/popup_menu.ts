// A menu that opens over the page: the context menu at the point of a right click, and the
// "More" menu under its button, opened by a tap or by the keyboard (Enter, Space or the down
// arrow on the button). In it the arrows, Home and End choose, Escape closes it and gives the
// focus back, and choosing an item or going elsewhere closes it.

export class PopupMenu {
    private opener: HTMLElement | null = null;

    constructor(
        private readonly menu: HTMLElement,
        private readonly button: HTMLElement | null = null,
    ) {
        menu.addEventListener("keydown", (event) => this.Key(event));
        menu.addEventListener("click", (event) => {
            if ((event.target as HTMLElement).closest("button")) this.Close();
        });
        document.addEventListener("pointerdown", (event) => {
            const target = event.target as Node;
            if (!this.menu.hidden && !this.menu.contains(target) && !this.button?.contains(target))
                this.Close(false);
        });
        menu.addEventListener("focusout", (event) => {
            const to = event.relatedTarget as Node | null;
            if (to && !this.menu.contains(to) && to !== this.button) this.Close(false);
        });
        if (button) {
            button.addEventListener("click", () =>
                this.IsOpen() ? this.Close() : this.OpenUnder(),
            );
            button.addEventListener("keydown", (event) => {
                if (event.key === "ArrowDown") {
                    event.preventDefault();
                    this.OpenUnder();
                }
            });
        }
    }

    IsOpen(): boolean {
        return !this.menu.hidden;
    }

    // Opens at a point of the window, kept within it.
    OpenAt(x: number, y: number): void {
        this.opener = document.activeElement as HTMLElement | null;
        this.menu.hidden = false;
        this.menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - this.menu.offsetWidth))}px`;
        this.menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - this.menu.offsetHeight))}px`;
        this.Items()[0]?.focus();
    }

    private OpenUnder(): void {
        this.opener = this.button;
        this.menu.hidden = false;
        this.button?.setAttribute("aria-expanded", "true");
        this.Items()[0]?.focus();
    }

    // Closes the menu; the focus goes back where it was when the menu was left by a key.
    Close(giveBack = true): void {
        if (this.menu.hidden) return;
        this.menu.hidden = true;
        this.button?.setAttribute("aria-expanded", "false");
        if (giveBack && this.menu.contains(document.activeElement)) this.opener?.focus();
        this.opener = null;
    }

    private Items(): HTMLButtonElement[] {
        return [...this.menu.querySelectorAll<HTMLButtonElement>("button:not(:disabled)")];
    }

    private Key(event: KeyboardEvent): void {
        const items = this.Items();
        const at = items.indexOf(document.activeElement as HTMLButtonElement);
        const go = (index: number) => items[(index + items.length) % items.length]?.focus();
        const keys: Record<string, () => void> = {
            ArrowDown: () => go(at + 1),
            ArrowUp: () => go(at - 1),
            Home: () => go(0),
            End: () => go(items.length - 1),
            Escape: () => this.Close(),
            Tab: () => this.Close(false),
        };
        const action = keys[event.key];
        if (!action) return;
        if (event.key !== "Tab") event.preventDefault();
        event.stopPropagation();
        action();
    }
}
