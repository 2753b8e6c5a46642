// The page's check of a program against a challenge, in a worker of its own so that the page
// stays responsive: the core's one grading loop on every board, its progress told as it goes.
// The page cancels a check by ending the worker.
import CreateCore, { type BoardEntry, type WebCheck } from "./robotsim_core.js";

export type CheckRequest =
    | {
          kind: "open";
          file: string;
          text: string;
          boardFiles: string[];
          language: string;
          texts: Record<string, string>;
      }
    | { kind: "language"; language: string; texts: Record<string, string> }
    | { kind: "check"; program: string }
    | { kind: "board"; failure: number }
    | { kind: "run board"; run: number };

export type CheckReply =
    | {
          kind: "opened";
          error: string;
          title: string;
          task: string[];
          boards: number;
          entries: BoardEntry[];
      }
    | { kind: "progress"; done: number }
    | {
          kind: "checked";
          error: string;
          text: string;
          passed: boolean;
          failures: string[];
          mistake: string;
      }
    | { kind: "board"; failure: number; text: string }
    | { kind: "run board"; run: number; text: string };

const core = CreateCore();
let check: WebCheck | null = null;
const post = (reply: CheckReply) => (self as unknown as Worker).postMessage(reply);

self.addEventListener("message", async (event: MessageEvent<CheckRequest>) => {
    const request = event.data;
    const loaded = await core;
    check ??= new loaded.WebCheck();
    if (request.kind === "open") {
        // The worker's core is one of its own: it is given the page's language's texts too.
        loaded.AddTexts(request.language, request.texts);
        loaded.UseLanguage(request.language);
        const error = check.Open(request.file, request.text, request.boardFiles);
        const challenge = error
            ? { title: "", task: [], boards: 0, entries: [] }
            : check.Challenge(request.language);
        post({ kind: "opened", error, ...challenge });
    } else if (request.kind === "language") {
        loaded.AddTexts(request.language, request.texts);
        loaded.UseLanguage(request.language);
        post({ kind: "opened", error: "", ...check.Challenge(request.language) });
    } else if (request.kind === "check") {
        let told = 0;
        const error = check.Check(request.program, (done) => {
            const now = performance.now();
            if (now - told > 50) {
                told = now;
                post({ kind: "progress", done });
            }
        });
        const result = error
            ? { text: "", passed: false, failures: [], mistake: "" }
            : check.Result();
        post({
            kind: "checked",
            error,
            text: result.text,
            passed: result.passed,
            failures: result.failures,
            mistake: result.mistake,
        });
    } else if (request.kind === "run board") {
        post({ kind: "run board", run: request.run, text: check.BoardText(request.run) });
    } else {
        post({
            kind: "board",
            failure: request.failure,
            text: check.FailingBoard(request.failure),
        });
    }
});
