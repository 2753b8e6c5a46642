// The learner's work in a link: the program text and the board, deflated with the browser's
// own CompressionStream and written in Base64url into the address's fragment, which browsers
// never send to a server.

import { InflateAtMost, OverCapacity } from "./bounded_read.js";
import type { FileCapacities } from "./robotsim_core.js";
import { Tr } from "./page_text.js";

export interface SharedWork {
    text: string;
    board: string;
}

export const kLinkPrefix = "#w1=";

async function Through(bytes: Uint8Array, stream: CompressionStream | DecompressionStream) {
    const out = new Blob([bytes]).stream().pipeThrough(stream);
    return new Uint8Array(await new Response(out).arrayBuffer());
}

function ToBase64Url(bytes: Uint8Array): string {
    let binary = "";
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function FromBase64Url(text: string): Uint8Array {
    const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The fragment, with its prefix, for the work.
export async function LinkFragment(work: SharedWork): Promise<string> {
    const json = new TextEncoder().encode(JSON.stringify([work.text, work.board]));
    return kLinkPrefix + ToBase64Url(await Through(json, new CompressionStream("deflate-raw")));
}

// Whether an address's fragment is meant to carry work.
export function CarriesWork(fragment: string): boolean {
    return fragment.startsWith(kLinkPrefix);
}

// The most a link's inflated bytes can be: the JSON of the largest text and board, every
// byte of them written as \u00XX at worst.
export function LinkCapacity(capacities: FileCapacities): number {
    return 6 * (capacities.text + capacities.board) + 16;
}

// The work a fragment carries; throws OverCapacity for a text larger than the text box holds
// (inflating no further than the largest work can need), and an Error saying so when the link
// is damaged.
export async function WorkOfFragment(
    fragment: string,
    capacities: FileCapacities,
): Promise<SharedWork> {
    try {
        const bytes = await InflateAtMost(
            FromBase64Url(fragment.slice(kLinkPrefix.length)),
            LinkCapacity(capacities),
        );
        const parts: unknown = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(bytes));
        if (
            Array.isArray(parts) &&
            parts.length === 2 &&
            typeof parts[0] === "string" &&
            typeof parts[1] === "string"
        ) {
            if (new TextEncoder().encode(parts[0]).length > capacities.text)
                throw new OverCapacity();
            return { text: parts[0], board: parts[1] };
        }
    } catch (error) {
        if (error instanceof OverCapacity) throw error;
        // Said below, the same for every kind of damage.
    }
    throw new Error(
        Tr(
            "This link is damaged: it holds no program and board that can be read. Nothing was changed",
        ),
    );
}
