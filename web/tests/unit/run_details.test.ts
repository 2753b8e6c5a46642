// @vitest-environment happy-dom
import { beforeAll, describe, expect, it } from "vitest";
import { RunDetails } from "../../src/run_details.js";
import { LoadPage, MakeRun } from "./page_dom.js";

describe("the run details", () => {
    beforeAll(() => LoadPage());

    it("show the core's rows, the timeline over the steps so far and the loop's sentence", () => {
        const details = {
            rows: [
                ["State", "paused"],
                ["Steps", "12"],
            ],
            steps: 12,
            furthest: 30,
            loop: "",
        };
        const jumps: number[] = [];
        const panel = new RunDetails(MakeRun({ Details: details }).run, (step) => jumps.push(step));
        panel.Show();
        expect(document.getElementById("detailRows")!.children).toHaveLength(0); // hidden: nothing
        panel.Toggle();
        expect(document.getElementById("btnRunDetails")!.getAttribute("aria-pressed")).toBe("true");
        panel.Show();
        const cells = [...document.querySelectorAll("#detailRows th, #detailRows td")].map(
            (cell) => cell.textContent,
        );
        expect(cells).toEqual(["State", "paused", "Steps", "12"]);
        const slider = document.getElementById("sldTimeline") as HTMLInputElement;
        expect([slider.max, slider.value]).toEqual(["30", "12"]);
        expect(document.getElementById("lblLoopNotice")!.hidden).toBe(true);
        details.loop = "Since step 5 this run repeats itself every 4 steps: it will never finish";
        panel.Show();
        expect(document.getElementById("lblLoopNotice")!.textContent).toBe(details.loop);
        slider.value = "7";
        slider.dispatchEvent(new Event("input"));
        expect(jumps).toEqual([7]);
    });
});
