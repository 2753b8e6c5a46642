#!/usr/bin/env bash
# The translation check passes on the shipped files and fails on each kind of fault planted in
# a copy of one: a text left unfinished, one with a placeholder lost, one missing, one left
# English, one that breaks the glossary, and an instruction reference whose program text was
# translated too.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
check="$root/scripts/check-translations"
"$check" > /dev/null

plant() {  # NAME PYTHON-EXPRESSION-ON-TEXT [FILE-OF-translations/]
    local source="${3:-robotsim_de.ts}"
    local planted="$work/$1.${source##*.}"
    python3 - "$root/translations/$source" "$planted" "$2" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
planted = eval(sys.argv[3], {"text": text})
assert planted != text, "the fault was not planted"
open(sys.argv[2], "w", encoding="utf-8").write(planted)
PY
    if "$check" "$planted" > "$work/$1.out" 2>&1; then
        echo "the check passed a file with $1" >&2
        exit 1
    fi
    echo "$1: $(tail -n 2 "$work/$1.out" | head -n 1)"
}
plant "an unfinished text" \
    'text.replace("<translation>Spiel vorbei!</translation>", "<translation type=\"unfinished\">Spiel vorbei!</translation>")'
plant "an untranslated text" \
    'text.replace("<translation>Spiel vorbei!</translation>", "<translation></translation>")'
plant "a placeholder lost" \
    'text.replace("<translation>Schritt %1</translation>", "<translation>Schritt</translation>")'
plant "a text missing" \
    'text.replace("<source>Game Over!</source>", "<source>Game Over</source>")'
plant "a translation the same as its English" \
    'text.replace("<translation>Spiel vorbei!</translation>", "<translation>Game Over!</translation>")'
plant "a word that stands for no term" \
    'text.replace("<translation>Gereinigte Felder</translation>", "<translation>Gereinigte Zellen</translation>")'
plant "a term without its word" \
    'text.replace("<translation>Schritt %1, Platz %2</translation>", "<translation>Schritt %1, Stelle %2</translation>")'
plant "a slot called by the word for a cell" \
    'text.replace("<translation>la posición %1</translation>", "<translation>la casilla %1</translation>")' robotsim_es.ts
plant "an instruction name translated" \
    'text.replace("| `Go` |", "| `Gehe` |", 1)' reference_de.md
