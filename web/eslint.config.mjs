// The page's lint: eslint's and typescript-eslint's recommended rules over the page's code and
// its tests; layout is prettier's alone.
import js from "@eslint/js";
import tseslint from "typescript-eslint";
import globals from "globals";

export default tseslint.config(
    // The service worker is a template with placeholders, filled in by build.mjs.
    { ignores: ["node_modules/", "static/", "generated/"] },
    js.configs.recommended,
    ...tseslint.configs.recommended,
    {
        languageOptions: {
            globals: { ...globals.browser, ...globals.node },
        },
    },
    {
        // Functions and methods are PascalCase, as in the core, the binding's included; names
        // that the browser or a library gives (the Web Storage interface, embind's delete) keep
        // theirs. Object literals are left out: their keys are action names and the browser's
        // hooks (a Proxy's get), and one that stands for an interface is checked by its type.
        files: ["**/*.ts"],
        rules: {
            "@typescript-eslint/naming-convention": [
                "error",
                {
                    selector: ["function", "classMethod", "typeMethod"],
                    format: ["PascalCase"],
                },
                {
                    selector: ["classMethod", "typeMethod"],
                    filter: { regex: "^(getItem|setItem|delete|readAsArrayBuffer)$", match: true },
                    format: null,
                },
                // A method a library's class has (Blockly's fields and renderers) keeps its name.
                { selector: "classMethod", modifiers: ["override"], format: null },
            ],
        },
    },
    {
        // A library's own declarations, in its own names.
        files: ["src/gifenc.d.ts"],
        rules: { "@typescript-eslint/naming-convention": "off" },
    },
);
