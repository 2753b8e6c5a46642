// The block view, fetched on its first use only: Blockly weighs more than the rest of the page,
// and most visits never open it. Once it has loaded, the service worker is asked to keep its
// files, so that it opens without a network too.
import type * as BlockViewExports from "./blocks/block_view.js";

export type BlockViewModule = typeof BlockViewExports;

let loading: Promise<BlockViewModule> | null = null;

// The module, loaded once; a load that failed (no network, and not kept yet) is tried again.
export function LoadBlockView(): Promise<BlockViewModule> {
    loading ??= import("./blocks/block_view.js").then(
        (module) => {
            KeepForOffline();
            return module;
        },
        (error: unknown) => {
            loading = null;
            throw error;
        },
    );
    return loading;
}

function KeepForOffline(): void {
    if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
    void navigator.serviceWorker.ready.then((registration) =>
        registration.active?.postMessage("keep the block view"),
    );
}
