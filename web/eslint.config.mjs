// The page's lint: eslint's and typescript-eslint's recommended rules over the page's code and
// its tests; layout is prettier's alone.
import js from "@eslint/js";
import tseslint from "typescript-eslint";
import globals from "globals";

export default tseslint.config(
    // The service worker is a template with placeholders, filled in by build.mjs.
    { ignores: ["node_modules/", "static/"] },
    js.configs.recommended,
    ...tseslint.configs.recommended,
    {
        languageOptions: {
            globals: { ...globals.browser, ...globals.node },
        },
    },
);
