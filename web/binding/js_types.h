#pragma once
// The JavaScript values the binding takes and gives, each named by its shape: the comment
// above each is its TypeScript type, from which web/declarations.mjs writes the page's
// declarations (a bare emscripten::val in a registered function stops it). A "TypeScript
// interface" comment declares an interface of its own, for the page to name.
#include <emscripten/val.h>

namespace robotsim {

// TypeScript interface: Finding { line: number; column: number; length: number; kind: string;
// message: string }
// TypeScript interface: CheckResult { text: string; passed: boolean; failures: string[];
// mistake: string }
// TypeScript interface: ProgramBlock { line: string; lineEnd: string; slot: number | null;
// instruction: string | null; first: number; second: number; reason: string }
// TypeScript interface: BlockEdit { text: string; refusal: string | null;
// jumpsToDeleted: number[] }
// TypeScript interface: FileCapacities { text: number; board: number; challenge: number }
// TypeScript interface: Language { code: string; name: string; rtl: boolean }
// TypeScript interface: BoardEntry { kind: "file" | "drawn" | "generated"; firstRun: number;
// name?: string; cols?: number; rows?: number; borders?: number; firstSeed?: number;
// lastSeed?: number }
// TypeScript interface: PredictedCell { col: number; row: number; facing: "north" | "east" |
// "south" | "west" }
// TypeScript interface: RunOutcome { end: "halted" | "crashed" | "failed" | "endless-loop" |
// "step-limit"; col: number; row: number; facing: "north" | "east" | "south" | "west" }
// TypeScript interface: JudgedPrediction { right: boolean; text: string; said: PredictedCell;
// did: RunOutcome }
// TypeScript interface: CourseUpdate { text: string | null; lesson: number; rowsChanged: boolean;
// hintReady: boolean; keepProgress: boolean; keepDrafts: boolean; setAside: boolean; left:
// boolean; message: string; error: string; prediction: JudgedPrediction | null }
// TypeScript interface: LessonRow { title: string; state: string; text: string; progress:
// "not-tried" | "tried" | "passed"; open: boolean; current: boolean }
// TypeScript interface: OpenLessonView { lesson: number; title: string; state: string; hints:
// string[]; canOpenHint: boolean; canOpenNext: boolean; asksPrediction: boolean;
// predictionsRight: number; predictionsWrong: number; lastPrediction: string }

// TypeScript: string[]
using JsStrings = emscripten::val;
// TypeScript: number[]
using JsNumbers = emscripten::val;
// TypeScript: Uint8Array
using JsBytes = emscripten::val;
// TypeScript: Record<string, string>
using JsTexts = emscripten::val;
// TypeScript: (done: number) => void
using JsProgress = emscripten::val;
// TypeScript: (done: number, boards: number) => void
using JsBoardsProgress = emscripten::val;
// TypeScript: (pixels: Uint8Array, width: number, height: number, periodMs: number) => void
using JsFrameSink = emscripten::val;
// TypeScript: { rows: [string, string][]; steps: number; furthest: number; loop: string }
using JsRunDetails = emscripten::val;
// TypeScript: { title: string; task: string[]; boards: number; entries: BoardEntry[] }
using JsChallenge = emscripten::val;
// TypeScript: CheckResult
using JsCheckResult = emscripten::val;
// TypeScript: CourseUpdate
using JsCourseUpdate = emscripten::val;
// TypeScript: LessonRow[]
using JsLessonRows = emscripten::val;
// TypeScript: OpenLessonView | null
using JsOpenLesson = emscripten::val;
// TypeScript: string | null
using JsKeptProgress = emscripten::val;
// TypeScript: PredictedCell
using JsPredictedCell = emscripten::val;
// TypeScript: RunOutcome
using JsRunOutcomeIn = emscripten::val;
// TypeScript: RunOutcome | null
using JsRunOutcome = emscripten::val;
// TypeScript: JudgedPrediction | null
using JsJudgedPrediction = emscripten::val;
// TypeScript: { text: string; file: string; message: string; error: string }
using JsHandIn = emscripten::val;
// TypeScript: Finding[]
using JsFindings = emscripten::val;
// TypeScript: { byteOrderMark: string; blocks: ProgramBlock[] }
using JsProgramBlocks = emscripten::val;
// TypeScript: BlockEdit
using JsBlockEdit = emscripten::val;
// TypeScript: FileCapacities
using JsFileCapacities = emscripten::val;
// TypeScript: Language[]
using JsLanguages = emscripten::val;
// TypeScript: { error: string; page: string; spooled: boolean; boards: number }
using JsGrading = emscripten::val;
// TypeScript interface: ReportSpools { NewSpool(): number; Spool(spool: number, text: string):
// void; Page(text: string): void; PageSpool(spool: number): void; Commit(): void }
// TypeScript: ReportSpools
using JsReportSpools = emscripten::val;
// TypeScript interface: HandInFile { name: string; text: string; unreadable: boolean }
// TypeScript: HandInFile[]
using JsHandInFiles = emscripten::val;
// TypeScript: (hand: number) => HandInFile
using JsHandInReader = emscripten::val;

}  // namespace robotsim
