#!/usr/bin/env bash
# The layer check passes on the tree as it is, and fails, naming the file and the line, on a
# copy of it in which the raster includes the window: an include that points up.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/scripts/check-layers" "$root" >/dev/null

cp -r "$root/src" "$work/src"
sed -i '1a #include "ui/main_window.h"' "$work/src/raster/canvas.cpp"
if "$root/scripts/check-layers" "$work" 2>"$work/report"; then
    echo "the layer check passed an include from the raster up to the window" >&2
    exit 1
fi
grep -q "^src/raster/canvas.cpp:2: includes ui/, but raster does not use ui" "$work/report" || {
    cat "$work/report" >&2
    echo "the layer check did not name the planted include" >&2
    exit 1
}
echo "layer check: passes on the tree, fails on a planted include"
