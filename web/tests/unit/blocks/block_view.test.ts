// The block view over the core, in a fake DOM: what a text shows as blocks, and what an edit on
// the blocks gives back as text.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type * as BlocklyModule from "blockly/core";
import type { Core } from "../../../src/robotsim_core.js";
import type { BlockViewHost } from "../../../src/blocks/block_view.js";
import { SetUpFakeDom } from "./fake_dom.js";
import { LoadCore } from "./web_core.js";

let core: Core;
let Blockly: typeof BlocklyModule;
let MountBlockView: typeof import("../../../src/blocks/block_view.js").MountBlockView;
let TearDown: () => Promise<void>;
beforeAll(async () => {
    TearDown = await SetUpFakeDom();
    core = await LoadCore();
    Blockly = await import("blockly/core");
    ({ MountBlockView } = await import("../../../src/blocks/block_view.js"));
});
afterAll(async () => TearDown());

function Host(text: string): BlockViewHost & { texts: string[] } {
    const element = document.createElement("div");
    document.body.append(element);
    const texts: string[] = [];
    return {
        element,
        texts,
        language: "en",
        GetText: () => texts.at(-1) ?? text,
        ReplaceText: (next) => texts.push(next),
        Undo: () => texts.push("undo"),
        Redo: () => texts.push("redo"),
        OnToggleBreakpoint: () => {},
    };
}

function Lines(element: HTMLElement): string[] {
    const workspace = Blockly.getMainWorkspace() as BlocklyModule.WorkspaceSvg;
    void element;
    return workspace
        .getTopBlocks(true)[0]
        .getDescendants(true)
        .map((block: BlocklyModule.Block) => block.getFieldValue("LINE") as string);
}

describe("the block view", () => {
    it("shows one block a line", () => {
        const host = Host("00Go\n01Can(00,02)\n02Done(02,02)\n");
        const view = MountBlockView(host, core);
        expect(Lines(host.element)).toEqual(["00Go", "01Can(00,02)", "02Done(02,02)"]);
        view.Dispose();
    });
});
