#!/usr/bin/env python3
"""The learner's guide's tables of keys say what the one table of actions (data/actions.json)
gives: the window's menu tables ("| Item | Key | What it does |") the window's keys, and the
page's table of keys, between its markers, the page's keys, those without F-keys and the
window's. Every action with a key has its row.
Usage: keys_tables.py ROOT"""
import importlib.machinery
import importlib.util
import pathlib
import re
import sys

KEY = re.compile(r"(?:(?:Ctrl|Alt|Shift)\+)*(?:F\d+|Enter|Space|\b[A-Z])\b")


def actions_module(root):
    loader = importlib.machinery.SourceFileLoader("actions", str(root / "scripts" / "actions"))
    found = importlib.util.spec_from_loader("actions", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


def keys_of(cell):
    """A cell's keys, a list for each of its parts between " / ", or "the same"; what follows
    a colon, and what stands in brackets, tells why, and names no key of the action."""
    if cell == "the same":
        return cell
    cell = re.sub(r"\(.*?\)", "", cell).split(":")[0]
    return [KEY.findall(part) for part in cell.split(" / ")]


def cells(row):
    return [cell.strip() for cell in row.strip().strip("|").split("|")]


def window_rows(guide):
    """(captions, keys cell) of each row of the window's menu tables."""
    rows, inside = [], False
    for line in guide.splitlines():
        if line.startswith("| Item | Key | What it does |"):
            inside = True
        elif not line.startswith("|"):
            inside = False
        elif inside and not line.startswith("|---"):
            caption, keys = cells(line)[:2]
            rows.append((re.findall(r'"([^"]+)"', caption), keys))
    return rows


def check_window(table, guide, faults):
    by_words = {a["words"]: a for a in table["actions"] if "windowItem" in a}
    shown = set()
    for captions, keys_cell in window_rows(guide):
        parts = keys_cell.split(" / ")
        # "Undo" / "Redo": a part of the keys each; "Pause" / "Resume": one item, two captions.
        pairs = zip(captions, parts) if len(parts) == len(captions) else [(captions[0], keys_cell)]
        for caption, keys in pairs:
            action = by_words.get(caption)
            if not action:
                continue
            shown.add(caption)
            if sorted(KEY.findall(keys)) != sorted(action["keys"]["window"]):
                faults.append(f"window: {caption} is on {keys!r} in the guide, "
                              f"{action['keys']['window']} in the table")
    for caption in sorted(set(by_words) - shown):
        faults.append(f"window: the guide's menu tables have no row for {caption}")


def check_page(table, guide, faults):
    start, end = guide.find("<!-- page keys -->"), guide.find("<!-- /page keys -->")
    if start < 0 or end < start:
        faults.append("page: the guide lacks the page keys markers")
        return
    page_keys = {}
    for action in table["actions"]:
        for key in action["keys"]["page"] + action["keys"]["withoutFKeys"]:
            page_keys[key] = action
    found = {}
    for line in guide[start:end].splitlines()[3:]:
        if not line.startswith("|"):
            continue
        _, page, without, window = (keys_of(cell) for cell in cells(line))
        without = page if without == "the same" else without
        window = page if window == "the same" else window
        # "Undo" / "Redo": a part of each cell an action, in the same order.
        for i, part in enumerate(page):
            actions = {page_keys[key]["name"] for key in part if key in page_keys}
            actions |= {page_keys[key]["name"] for key in without[i] if key in page_keys}
            if len(actions) != 1:
                continue  # not an action of the table: the text box's own Ctrl+Space
            action = next(a for a in table["actions"] if a["name"] in actions)
            name = action["name"]
            if name in found:
                faults.append(f"page: {name} has two rows")
            found[name] = action
            keys = sorted(set(part + without[i]))
            if keys != sorted(action["keys"]["page"] + action["keys"]["withoutFKeys"]):
                faults.append(f"page: {name} is on {keys} in the guide, on "
                              f"{action['keys']['page'] + action['keys']['withoutFKeys']} "
                              "in the table")
            window_keys = window[i] if i < len(window) else []
            if sorted(window_keys) != sorted(action["keys"]["window"]):
                faults.append(f"page: {name} is on {window_keys} in the window by the guide, "
                              f"on {action['keys']['window']} by the table")
    for action in table["actions"]:
        if (action["keys"]["page"] or action["keys"]["withoutFKeys"]) and \
                action["name"] not in found:
            faults.append(f"page: the guide's table has no row for {action['name']}")


def main(argv):
    root = pathlib.Path(argv[1])
    table = actions_module(root).load(root / "data" / "actions.json")
    guide = (root / "docs" / "learners.md").read_text(encoding="utf-8")
    faults = []
    check_window(table, guide, faults)
    check_page(table, guide, faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
