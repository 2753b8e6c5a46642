// A fake DOM (jsdom, which Blockly runs in) set up by hand in a Node test: vitest's own jsdom
// environment would load every import as a browser does, and the core's module from outside
// web/ then fails to load.
import { builtinEnvironments } from "vitest/environments";

export async function SetUpFakeDom(): Promise<() => Promise<void>> {
    const { teardown } = await builtinEnvironments.jsdom.setup(globalThis, {});
    return async () => teardown(globalThis);
}
