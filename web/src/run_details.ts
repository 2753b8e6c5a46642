// "Run details": the core's figures of the run beside the board, the endless-loop sentence
// when the run repeats itself, and the timeline, whose slider and step field show the board
// and the running line at any step the run made.
import type { WebRun } from "./robotsim_core.js";
import { ElementById } from "./dom.js";

export class RunDetails {
    private readonly panel = ElementById("frmRunDetails");

    // jump: runs the jump to a step as every handler runs.
    constructor(
        private readonly run: WebRun,
        jump: (step: number) => void,
    ) {
        ElementById<HTMLInputElement>("sldTimeline").addEventListener("input", (event) =>
            jump(Number((event.target as HTMLInputElement).value)),
        );
        ElementById<HTMLInputElement>("spinTimelineStep").addEventListener("change", (event) =>
            jump(Number((event.target as HTMLInputElement).value)),
        );
    }

    Toggle(): void {
        this.panel.hidden = !this.panel.hidden;
        ElementById("btnRunDetails").setAttribute("aria-pressed", String(!this.panel.hidden));
    }

    // The figures as the run now stands, while they are shown.
    Show(): void {
        if (this.panel.hidden) return;
        const details = this.run.Details();
        const rows = document.createDocumentFragment();
        for (const [caption, text] of details.rows) {
            const row = document.createElement("tr");
            const head = document.createElement("th");
            head.scope = "row";
            head.textContent = caption;
            const value = document.createElement("td");
            value.textContent = text;
            value.dataset.caption = caption;
            row.append(head, value);
            rows.appendChild(row);
        }
        ElementById("detailRows").replaceChildren(rows);
        const end = String(Math.max(details.furthest, details.steps));
        for (const id of ["sldTimeline", "spinTimelineStep"]) {
            const input = ElementById<HTMLInputElement>(id);
            input.max = end;
            if (document.activeElement !== input) input.value = String(details.steps);
        }
        const loop = ElementById("lblLoopNotice");
        loop.textContent = details.loop;
        loop.hidden = details.loop === "";
    }
}
