// The page's own HTML in the test's document (happy-dom), and a run whose answers a test sets:
// the parts are tested on the elements they work on, without the core.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { WebRun } from "../../src/robotsim_core.js";

// The page's body, without the script and the styles it would fetch.
export function LoadPage(): void {
    const html = readFileSync(join(__dirname, "../../static/index.html"), "utf8");
    document.body.innerHTML = html.slice(html.indexOf("<body>") + 6, html.indexOf("<script"));
}

// A run with the answers given, by the binding's names; what is called and not answered is
// counted in calls.
export function MakeRun(answers: Partial<Record<keyof WebRun, unknown>>): {
    run: WebRun;
    calls: string[];
} {
    const calls: string[] = [];
    const run = new Proxy(answers, {
        get(target, name: string) {
            if (!(name in target))
                return (...args: unknown[]) => {
                    calls.push(`${name}(${args.join(",")})`);
                    return "";
                };
            const value = (target as Record<string, unknown>)[name];
            return typeof value === "function" ? value : () => value;
        },
    });
    return { run: run as unknown as WebRun, calls };
}
