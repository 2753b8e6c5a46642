// What every part of the page needs of the document: its elements by id, and downloads.

export function ElementById<T extends HTMLElement>(id: string): T {
    const found = document.getElementById(id);
    if (!found) throw new Error(`the page has no #${id}`);
    return found as T;
}

// A file the browser saves for the learner, as a download.
export function Download(name: string, text: string): void {
    DownloadBlob(name, new Blob([text], { type: "text/plain" }));
}

export function DownloadBlob(name: string, blob: Blob): void {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    window.setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// A length of the page's style in CSS pixels, such as the text box's line height.
export function CssPixels(of: Element, property: string): number {
    return parseFloat(getComputedStyle(of).getPropertyValue(property)) || 0;
}
