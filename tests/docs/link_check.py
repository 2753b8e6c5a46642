#!/usr/bin/env python3
"""Every relative link and picture in the README and the guides leads somewhere: the file is
there, and a link to a heading (file.md#heading) finds that heading, named as GitHub names it.
Usage: link_check.py ROOT"""
import pathlib
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")
CODE_SPAN = re.compile(r"`[^`]*`")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")


def prose(text):
    """The text outside code: indented blocks and code spans hold no links."""
    lines = [line for line in text.splitlines() if not line.startswith("    ")]
    return CODE_SPAN.sub("", "\n".join(lines))


def anchors(path):
    """The anchors of a file's headings: lower case, punctuation dropped, blanks as hyphens,
    and a number after one that repeats, as GitHub makes them."""
    seen, found = {}, set()
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        match = HEADING.match(line)
        if not match or line.startswith("    "):
            continue
        title = CODE_SPAN.sub(lambda m: m.group(0)[1:-1], match.group(1))
        slug = re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        found.add(slug if count == 0 else f"{slug}-{count}")
    return found


def faults(root):
    files = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
    for path in files:
        for target in LINK.findall(prose(path.read_text(encoding="utf-8"))):
            if re.match(r"^[a-z]+:", target):
                continue
            name, _, fragment = target.partition("#")
            linked = (path.parent / name).resolve() if name else path
            where = f"{path.relative_to(root)}: {target}"
            if not linked.exists():
                yield f"{where}: no such file"
            elif fragment and linked.suffix == ".md" and fragment not in anchors(linked):
                yield f"{where}: no heading '{fragment}' in {linked.name}"


def main():
    found = list(faults(pathlib.Path(sys.argv[1]).resolve()))
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        sys.exit(1)
    print("every relative link and picture in README.md and docs/ leads somewhere")


if __name__ == "__main__":
    main()
