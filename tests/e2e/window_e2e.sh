#!/usr/bin/env bash
# Starts the built program under a virtual X server, presses "Start" as a person would, and
# checks from screenshots that the window shows its board and that the robot moves and cleans.
# Then closes the window the way a window manager does and expects exit code 0.
# Usage: window_e2e.sh ROBOTSIM SEND_WM_DELETE PROGRAMS_DIR
set -euo pipefail
robotsim="$1"
send_wm_delete="$2"
programs="$3"

work="$(mktemp -d)"
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log"
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

cd "$programs"
"$robotsim" >"$work/app.log" 2>&1 &
app=$!

# A bare X server has no window manager: find the window by its title, without waiting for
# it to become active.
win=""
for _ in $(seq 150); do
    win="$(xdotool search --onlyvisible --name '^Robot simulation$' 2>/dev/null | head -n 1 || true)"
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "no visible window titled 'Robot simulation'"
[ "$(xdotool getwindowname "$win")" = "Robot simulation" ] || fail "wrong window title"
sleep 0.5

geometry="$(xwininfo -id "$win")"
width="$(awk '/Width:/ {print $2}' <<<"$geometry")"
height="$(awk '/Height:/ {print $2}' <<<"$geometry")"
[ "$width" = 546 ] && [ "$height" = 330 ] || fail "window is ${width}x${height}, expected 546x330"
echo "window $win, ${width}x${height}"

# Prints: frame-and-grid errors, green pixel count, red pixel count, red centre x, red centre y.
# The frame band is three pixels wide; a robot next to the frame may paint over its two inner
# pixels (which a later repaint gives the cell's colour), so those are checked only near the
# corners, where the robot never reaches; the outermost pixel must be black everywhere.
analyse() {
    import -window "$win" "$1"
    convert "$1" -depth 8 txt:- | awk -F'[,: ]+' '
        NR == 1 { next }
        {
            x = $1; y = $2
            if (x > 375 || y > 225) next
            c = substr($0, index($0, "#"), 7)
            band = (x <= 2 || x >= 373 || y <= 2 || y >= 223)
            corner = ((x <= 5 || x >= 370) && (y <= 5 || y >= 220))
            frame = (x == 0 || x == 375 || y == 0 || y == 225 || (band && corner))
            grid = ((x % 25 == 0 && y % 25 == 12) || (y % 25 == 0 && x % 25 == 12))
            if ((frame || grid) && c != "#000000") bad++
            if (c == "#008000") green++
            if (c == "#FF0000") { red++; rx += x; ry += y }
        }
        END { printf "%d %d %d %d %d\n", bad, green, red, red ? rx / red : -1, red ? ry / red : -1 }'
}

read -r bad green red x0 y0 <<<"$(analyse "$work/start.png")"
echo "before Start: frame/grid errors $bad, green $green, red $red at ($x0, $y0)"
[ "$bad" -eq 0 ] || fail "frame or grid lines are not black where they belong"
[ "$green" -eq 0 ] || fail "cells are green before any run"
[ "$red" -gt 200 ] || fail "no robot on the board"

# Press "Start" (75 x 25 at 5 pixels from the right edge, 272 from the top).
xdotool mousemove --window "$win" $((width - 5 - 75 + 37)) $((272 + 12)) click 1

moved=""
for _ in $(seq 20); do
    sleep 0.5
    read -r bad green red x y <<<"$(analyse "$work/run.png")"
    if [ "$green" -gt 0 ] && [ "$red" -gt 200 ] && { [ "$x" != "$x0" ] || [ "$y" != "$y0" ]; }; then
        moved=yes
        break
    fi
done
echo "after Start: frame/grid errors $bad, green $green, red $red at ($x, $y)"
[ -n "$moved" ] || fail "the robot did not move and clean cells"
[ "$bad" -eq 0 ] || fail "the run damaged the frame or grid lines"

"$send_wm_delete" "$win"
code=""
for _ in $(seq 100); do
    if ! kill -0 "$app" 2>/dev/null; then
        set +e
        wait "$app"
        code=$?
        set -e
        app=""
        break
    fi
    sleep 0.1
done
[ -n "$code" ] || fail "the program did not end after its window was closed"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "closed, exit code 0"
