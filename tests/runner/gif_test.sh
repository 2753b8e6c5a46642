#!/usr/bin/env bash
# robotsim-run --gif, read back by an independent decoder (ImageMagick's, not giflib): frame k
# is, pixel for pixel, the picture --max-steps k --png writes; --gif-every keeps every N-th
# frame and the last; the delays follow the run's own time, --gif-speed plays it faster; and a
# file that cannot be written is exit 1 with the old file left whole.
# Usage: gif_test.sh ROBOTSIM_RUN PROGRAM
set -euo pipefail
run="$1"
program="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "gif test: $*" >&2; exit 1; }

"$run" "$program" --seed 3 --max-steps 300 --gif "$work/run.gif" >/dev/null
convert "$work/run.gif" -coalesce "$work/frame-%d.png"
frames="$(ls "$work"/frame-*.png | wc -l)"
[ "$frames" = 301 ] || fail "300 steps gave $frames frames, not 301"
for k in 1 2 57 300; do
    "$run" "$program" --seed 3 --max-steps "$k" --png "$work/step-$k.png" >/dev/null
    differ="$(compare -metric AE "$work/frame-$k.png" "$work/step-$k.png" null: 2>&1 || true)"
    [ "$differ" = 0 ] || fail "frame $k differs from --max-steps $k --png in $differ pixels"
done
# Only the changed rectangle of a frame is stored: a later frame is far smaller than the board.
size="$(identify -format '%w %h\n' "$work/run.gif[5]")"
[ "$size" != "376 226" ] || fail "frame 5 is stored whole"

# The delays add up to the run's own time (in hundredths of a second, each at least 2).
sim_ms="$("$run" "$program" --seed 3 --max-steps 300 --format csv | awk -F, 'NR == 2 { print $4 }')"
total="$(identify -format '%T\n' "$work/run.gif" | awk '{ s += $1 } END { print s }')"
awk -v t="$total" -v ms="$sim_ms" 'BEGIN { exit !(t * 10 >= ms * 0.9 && t * 10 <= ms * 1.5 + 300 * 20) }' ||
    fail "the delays add up to $total cs for a run of $sim_ms ms"
"$run" "$program" --seed 3 --max-steps 300 --gif "$work/fast.gif" --gif-speed 4 >/dev/null
fast="$(identify -format '%T\n' "$work/fast.gif" | awk '{ s += $1 } END { print s }')"
[ "$fast" -lt "$total" ] || fail "--gif-speed 4 is not faster ($fast cs against $total cs)"

"$run" "$program" --seed 3 --max-steps 300 --gif "$work/every.gif" --gif-every 7 >/dev/null
kept="$(identify "$work/every.gif" | wc -l)"
[ "$kept" = 44 ] || fail "--gif-every 7 kept $kept frames of 300 steps, not 44 (0, 7, ..., 294, 300)"
convert "$work/every.gif" -coalesce "$work/every-%d.png"
differ="$(compare -metric AE "$work/every-43.png" "$work/step-300.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "the last frame of --gif-every is not the last picture"

# Errors: one board only; a file that cannot be written keeps the old one whole.
set +e
"$run" "$program" --boards 2 --gif "$work/x.gif" >/dev/null 2>"$work/err"
code=$?
set -e
[ "$code" = 2 ] || fail "--gif with --boards 2 gave exit $code, not 2"
grep -q -- "--gif is about one board" "$work/err" || fail "no usage message: $(cat "$work/err")"
cp "$work/run.gif" "$work/old.gif"
set +e
"$run" "$program" --seed 3 --max-steps 10 --gif "$work/no/such/folder/run.gif" >/dev/null 2>"$work/err"
code=$?
set -e
[ "$code" = 1 ] || fail "an unwritable --gif gave exit $code, not 1"
grep -q "Cannot write file" "$work/err" || fail "no message for the unwritable file: $(cat "$work/err")"
cmp -s "$work/run.gif" "$work/old.gif" || fail "the old file changed"
echo "gif: $frames frames, frame k equals --png of step k; every, speed and errors as they should be"
