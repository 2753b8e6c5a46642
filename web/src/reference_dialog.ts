// "Instruction reference": the learner's guide's own section on the instructions, with the
// table of the page's keys, in the page's language, made into HTML by the page's build.
import { ElementById } from "./dom.js";
import { PageMessages } from "./messages.js";
import { Tr } from "./page_text.js";

export async function ShowReference(code: string, messages: PageMessages): Promise<void> {
    const article = ElementById("reference");
    const name = code === "en" ? "reference.html" : `reference.${code}.html`;
    if (article.dataset.language !== code) {
        try {
            const response = await fetch(name);
            if (!response.ok) throw new Error(response.statusText);
            article.innerHTML = await response.text();
            article.dataset.language = code;
        } catch {
            await messages.ShowBox(`${Tr("Cannot open file %1", name)}.`, true);
            return;
        }
    }
    ElementById<HTMLDialogElement>("dlgReference").showModal();
}
