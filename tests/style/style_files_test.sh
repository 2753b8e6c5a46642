#!/usr/bin/env bash
# The style check formats the same C++ files wherever the sources are: in a clone, the tracked
# ones; in a git worktree of it and in a source tarball, the same ones, with a build folder's
# files, files not added, hidden folders and the page's packages left out; and in a tarball
# unpacked inside another checkout, its own files rather than that checkout's.
# Usage: tests/style/style_files_test.sh ROOT   (exits 77, skipped, outside a git checkout)
set -euo pipefail
root="$1"
git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1 || exit 77
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A clone of the committed sources, with this checkout's script.
git clone -q "$root" "$work/clone"
install -m 755 "$root/scripts/style-files" "$work/clone/scripts/style-files"
expected="$work/expected"
git -C "$work/clone" ls-files -- '*.cpp' '*.h' > "$expected"
[ -s "$expected" ] || { echo "the clone has no C++ files" >&2; exit 1; }

plant() {  # DIR: files that are no sources of the project
    mkdir -p "$1/build/dev/gen" "$1/web/node_modules/pkg" "$1/.cache" "$1/build-release"
    touch "$1/build/dev/gen/made.cpp" "$1/web/node_modules/pkg/lib.h" "$1/.cache/x.cpp" \
        "$1/build-release/y.h"
}
same() {  # WHAT DIR
    if ! diff -u "$expected" <("$2/scripts/style-files" "$2") > "$work/diff"; then
        echo "$1 lists other files than the clone:" >&2
        head -n 20 "$work/diff" >&2
        exit 1
    fi
    echo "$1: the clone's $(wc -l < "$expected") files"
}

plant "$work/clone"
touch "$work/clone/src/not_added.cpp"
same "a clone" "$work/clone"

git -C "$work/clone" worktree add -q "$work/worktree"
install -m 755 "$root/scripts/style-files" "$work/worktree/scripts/style-files"
plant "$work/worktree"
touch "$work/worktree/tests/not_added.h"
same "a worktree" "$work/worktree"

mkdir "$work/tarball"
git -C "$work/clone" archive HEAD | tar -x -C "$work/tarball"
install -m 755 "$root/scripts/style-files" "$work/tarball/scripts/style-files"
plant "$work/tarball"
same "a tarball" "$work/tarball"

mkdir -p "$work/clone/vendor"
cp -r "$work/tarball" "$work/clone/vendor/robotsim"
same "a tarball inside another checkout" "$work/clone/vendor/robotsim"
