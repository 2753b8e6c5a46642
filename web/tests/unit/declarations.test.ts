// The page's declarations as web/declarations.mjs makes them from a binding's registrations.
import { describe, expect, it } from "vitest";
import { BindingError, ReadBinding, ReadJsTypes } from "../../declarations.mjs";

const jsTypes = ReadJsTypes(`
// TypeScript interface: Finding { line: number;
// kind: string }
// What the page passes on.
// TypeScript: (done: number) => void
using JsProgress = emscripten::val;
`);

const header = `
class Counter {
  public:
    explicit Counter(std::uint32_t start);
    // Adds one; the count after it.
    std::int32_t Add() { return ++count_; }
    bool IsZero() const { return count_ == 0; }
};`;

function Read(registrations: string, binding = "") {
    const text = `${binding}\nEMSCRIPTEN_BINDINGS(m) {\n${registrations}\n}`;
    return ReadBinding(
        text,
        [
            ["m.cpp", text],
            ["counter.h", header],
        ],
        jsTypes,
    );
}

describe("the declarations made from a binding", () => {
    it("read the aliases' types and interfaces over several comment lines", () => {
        expect(jsTypes.aliases.get("JsProgress")).toBe("(done: number) => void");
        expect(jsTypes.interfaces.get("Finding")).toBe("{ line: number; kind: string }");
    });

    it("give a class's methods, its own or a function's that takes it first, with C++ comments", () => {
        const model = Read(
            `emscripten::class_<Counter>("Counter")
                .constructor<std::uint32_t>()
                .function("Add", &Counter::Add)
                .function("Wait", &WaitFor);
            emscripten::function("IsZero", &Zero);`,
            `std::string WaitFor(Counter& counter, const std::string& what,
                                 const JsProgress& progress) {}
             bool Zero() {}`,
        );
        expect(model.classes).toEqual([
            {
                name: "Counter",
                cppName: "Counter",
                made: [{ name: "start", type: "number" }],
                methods: [
                    {
                        name: "Add",
                        doc: "Adds one; the count after it.",
                        returns: "number",
                        params: [],
                    },
                    {
                        name: "Wait",
                        doc: "",
                        returns: "string",
                        params: [
                            { name: "what", type: "string" },
                            { name: "progress", type: "(done: number) => void" },
                        ],
                    },
                ],
            },
        ]);
        expect(model.functions).toEqual([
            { name: "IsZero", doc: "", returns: "boolean", params: [] },
        ]);
    });

    it.each([
        [
            "a bare emscripten::val",
            `emscripten::function("F", &F);`,
            "emscripten::val F() {}",
            /F: name its emscripten::val by an alias/,
        ],
        [
            "a type it cannot say",
            `emscripten::function("F", &F);`,
            "void F(std::int64_t big) {}",
            /F\(big\): no TypeScript type for std::int64_t/,
        ],
        [
            "a function it cannot find",
            `emscripten::function("F", &Gone);`,
            "",
            /no declaration of Gone/,
        ],
        [
            "a member the class has not",
            `emscripten::class_<Counter>("Counter").function("F", &Counter::Gone);`,
            "",
            /no declaration of Counter::Gone/,
        ],
    ])("stop at %s, saying where", (_, registrations, binding, message) => {
        expect(() => Read(registrations, binding)).toThrow(BindingError);
        expect(() => Read(registrations, binding)).toThrow(message);
    });
});
