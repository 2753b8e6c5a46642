#!/usr/bin/env bash
# Starts the built program under a virtual X server, presses "Start" as a person would, and
# checks from screenshots that the window shows its board and that the robot moves and cleans.
# Then closes the window the way a window manager does and expects exit code 0.
# Then it watches a run: pauses it, steps twice, and opens the run details.
# Then it opens a board file through the open dialog, and the board on the screen must equal,
# pixel for pixel, the picture robotsim-run draws of the same file. Last it sets a breakpoint
# with F9, which stops a started run on its line, and steps back twice, which gives the board
# of two steps before, pixel for pixel. Then "Predict, then run": a prediction by a click and
# a double click, drawn on the screen only.
# Usage: window_e2e.sh ROBOTSIM SEND_WM_DELETE ROBOTSIM_RUN
set -euo pipefail
robotsim="$1"
send_wm_delete="$2"
robotsim_run="$3"

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
work="$x_session_work"
start_xvfb

# The program starts in a folder of its own, whose prog1.txt is a program to watch.
mkdir "$work/folder"
printf '00Clean\n01Turn\n02Turn\n03Can(00,00)\n' >"$work/folder/prog1.txt"
cd "$work/folder"
start_app "$robotsim"
win="$(find_window "Robot simulation")" || exit 1
[ "$(xdotool getwindowname "$win")" = "Robot simulation" ] || fail "wrong window title"
# The window takes its board's size once it is shown.
wait_until "the window is $(window_size "$win"), not 546x330," size_is "$win" 546x330
width=546
height=330
echo "window $win, ${width}x${height}"

# Prints: frame-and-grid errors, green pixel count, red pixel count, red centre x, red centre y.
# The frame band is three pixels wide; a robot next to the frame may paint over its two inner
# pixels (which a later repaint gives the cell's colour), so those are checked only near the
# corners, where the robot never reaches; the outermost pixel must be black everywhere.
analyse() {
    window_pixels "$win" "$1" | awk '
        {
            x = $1; y = $2; c = $3
            if (x > 375 || y > 225) next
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

board_drawn() {
    read -r bad green red x0 y0 <<<"$(analyse "$work/start.png")"
    [ "$red" -gt 200 ]
}
wait_until "no robot on the board" board_drawn
echo "before Start: frame/grid errors $bad, green $green, red $red at ($x0, $y0)"
[ "$bad" -eq 0 ] || fail "frame or grid lines are not black where they belong"
[ "$green" -eq 0 ] || fail "cells are green before any run"
[ "$red" -gt 200 ] || fail "no robot on the board"

# Press "Start" (75 x 25 at 5 pixels from the right edge, 272 from the top). The keys later go
# to the window that has the keyboard.
give_keyboard "$win"
xdotool mousemove --window "$win" $((width - 5 - 75 + 37)) $((272 + 12)) click 1

moved_and_cleaned() {
    read -r bad green red x y <<<"$(analyse "$work/run.png")"
    [ "$green" -gt 0 ] && [ "$red" -gt 200 ] && { [ "$x" != "$x0" ] || [ "$y" != "$y0" ]; }
}
wait_until "the robot did not move and clean cells" moved_and_cleaned
echo "after Start: frame/grid errors $bad, green $green, red $red at ($x, $y)"
[ "$bad" -eq 0 ] || fail "the run damaged the frame or grid lines"

# Watching a run: load the program of prog1.txt, slow the steps to one a second, start and
# pause before the first step, then two single steps.
click() { xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"; }
click $((width - 158 + 22)) $((240 + 12))               # "Prog 1"
xdotool mousemove --window "$win" $((96 + 12)) $((height - 28 + 12)) click --repeat 100 --delay 2 1
click $((width - 84 - 75 + 37)) $((272 + 12))           # "Reset": every cell white
click $((width - 5 - 75 + 37)) $((272 + 12))            # "Start"
xdotool key F8

# Prints the top of the running line's mark in the text box (-1 without one), the robot's
# green pixels, and the direction of its heading line from the disc's centre as dx dy.
watch() {
    window_pixels "$win" "$1" | awk -v left=$((width - 159)) '
        {
            x = $1; y = $2; c = $3
            if (x >= left && y <= 200) { if (c == "#FFEE99" && (top == "" || y < top)) top = y; next }
            if (x > 375 || y > 225) next
            if (c == "#FF0000") { red++; rx += x; ry += y }
            if (c == "#0000FF") { blue++; bx += x; by += y }
            if (c == "#008000") green++
        }
        END {
            dx = blue ? bx / blue - rx / red : 0; dy = blue ? by / blue - ry / red : 0
            printf "%d %d %d %d\n", top == "" ? -1 : top, green, (dx > 2) - (dx < -2), (dy > 2) - (dy < -2)
        }'
}
# Looks again until the mark has moved from where it was: a busy machine may paint late.
mark_moved() {
    seen="$(watch "$2")"
    [ "${seen%% *}" != "$1" ]
}
watch_after() {
    seen=""
    wait_until "the running line's mark did not move from y $1" mark_moved "$1" "$2"
    echo "$seen"
}
read -r top0 green0 dx0 dy0 <<<"$(watch_after -1 "$work/paused.png")"
xdotool key F10
read -r top1 green1 dx1 dy1 <<<"$(watch_after "$top0" "$work/step1.png")"
xdotool key F10
read -r top2 green2 dx2 dy2 <<<"$(watch_after "$top1" "$work/step2.png")"
echo "paused: mark at y $top0, heading ($dx0, $dy0); after F10: mark at y $top1, green $green1; after F10 again: mark at y $top2, heading ($dx2, $dy2)"
[ "$top0" -ge 0 ] && [ "$top0" -lt 12 ] || fail "no mark on the first line after pausing"
[ "$green0" -eq 0 ] || fail "a cell was cleaned before the first step"
line=$((top1 - top0))
[ "$line" -gt 8 ] && [ "$((top2 - top1))" -eq "$line" ] ||
    fail "the mark did not move one line at each step ($top0, $top1, $top2)"
[ "$green1" -gt 100 ] || fail "Clean did not mark the robot's cell"
# A left turn: North (0, -1) becomes West (-1, 0), West becomes South, and so on.
[ "$dx2" -eq "$dy0" ] && [ "$dy2" -eq "$((-dx0))" ] ||
    fail "Turn did not turn the robot left: ($dx0, $dy0) became ($dx2, $dy2)"

xdotool key F6
details="$(find_window "Run details")" || exit 1
echo "run details window $details"

# Open a board file as a person would: Ctrl+Shift+O, the file's name typed into the dialog.
cat >"$work/room.board" <<'BOARD'
robotsim board 1
# a room with one door
size 6 4
robot 1 2 east
+---+---+---+---+---+---+
| *                     |
+   +---+---+---+   +   +
|   |           |       |
+   +   +   +   +   +   +
|   |               |   |
+   +---+---+---+---+   +
|                       |
+---+---+---+---+---+---+
BOARD
printf '' >"$work/empty.txt"
"$robotsim_run" "$work/empty.txt" --board "$work/room.board" --png "$work/runner.png" >/dev/null ||
    fail "robotsim-run could not draw the board file"
# Opens a board file by "Open board…", typing its name into the dialog, and waits until the
# window shows it and has the keyboard back.
open_board() {
    give_keyboard "$win"
    xdotool mousemove --window "$win" 200 100 key ctrl+shift+o
    type_into_dialog "Open board" "$1"
    wait_until "the opened board is not robotsim-run's picture" \
        shows_picture "$win" "$work/runner.png"
    give_keyboard "$win"
}
open_board "$work/room.board"
echo "the opened board is robotsim-run --png's picture of it"
# The window fits the smaller board: the controls anchored right move with its width.
wait_until "the window did not fit the smaller board" size_is "$win" 522x330
width=522

# A breakpoint and stepping back. prog2.txt turns twice, cleans and turns again; F9 on its
# third line ("02Clean"), then "Start": the run stops before that line, its mark there.
printf '00Left\n01Left\n02Clean\n03Left\n04Can(00,00)\n' >"$work/folder/prog2.txt"
click $((width - 105 + 22)) $((240 + 12))               # "Prog 2"
click $((width - 159 + 60)) $((top0 + 2 * line + line / 2))  # the cursor on the third line
xdotool key F9
click $((width - 5 - 75 + 37)) $((272 + 12))            # "Start"
at_breakpoint() {
    read -r mark _ _ _ <<<"$(watch "$work/breakpoint.png")"
    [ "$mark" = "$((top0 + 2 * line))" ]
}
wait_until "the run did not stop before the breakpoint's line" at_breakpoint
# Only the absence of a step shows that the run paused there: a tick more (a step a second)
# would have run the line. This look cannot fail for a busy machine, only miss a fault.
sleep 2
read -r mark _ _ _ <<<"$(watch "$work/breakpoint.png")"
[ "$mark" = "$((top0 + 2 * line))" ] || fail "the run went on past the breakpoint"
echo "the breakpoint on line 3 stopped the run there"
board_shot() { import -window "$win" -crop 151x101+0+0 +repage "$1"; }
board_shot "$work/before-steps.png"
# The mark moves a line with each step: after two, it stands two lines further down.
xdotool key F10
xdotool key F10
two_steps_on() {
    read -r mark _ _ _ <<<"$(watch "$work/stepped.png")"
    [ "$mark" = "$((top0 + 4 * line))" ]
}
wait_until "two steps did not move the mark two lines on" two_steps_on
board_shot "$work/after-steps.png"
moved="$(compare -metric AE "$work/before-steps.png" "$work/after-steps.png" null: 2>&1 || true)"
[ "$moved" != 0 ] || fail "two steps changed nothing on the board"
xdotool key shift+F8
xdotool key shift+F8
wait_until "Step back twice did not give the board of two steps before" \
    shows_picture "$win" "$work/before-steps.png"
echo "two steps changed $moved pixels; two steps back gave the board of before them"

# The picture as the run drew it: turning beside the wall, the robot's line leaves traces on
# it that later repaints keep. Seven steps from no run, then two more and two back, are each
# the picture robotsim-run draws after seven steps, traces included.
click $((width - 84 - 75 + 37)) $((272 + 12))           # "Reset": no run
open_board "$work/room.board"
printf '00Left\n01Left\n02Left\n03Left\n04Clean\n05Left\n06Left\n07Clean\n08Left\n09Left\n10Can(00,00)\n' \
    >"$work/folder/prog2.txt"
click $((width - 105 + 22)) $((240 + 12))               # "Prog 2"
"$robotsim_run" "$work/folder/prog2.txt" --board "$work/room.board" --max-steps 7 \
    --png "$work/runner-7.png" >/dev/null || fail "robotsim-run could not draw step 7"
xdotool key F10 F10 F10 F10 F10 F10 F10
wait_until "seven steps are not robotsim-run's picture of step 7" \
    shows_picture "$win" "$work/runner-7.png"
# Two steps on: the mark stands on slot 09's line, and then two steps back.
mark_at() {
    read -r mark _ _ _ <<<"$(watch "$work/mark.png")"
    [ "$mark" = "$((top0 + $1 * line))" ]
}
xdotool key F10 F10
wait_until "two steps more did not move the mark to slot 09" mark_at 9
xdotool key shift+F8 shift+F8
wait_until "two steps back did not move the mark to slot 07" mark_at 7
wait_until "two steps on and two back are not the picture of step 7" \
    shows_picture "$win" "$work/runner-7.png"
echo "seven steps, and two on and two back, are robotsim-run's picture of step 7, traces included"

# "Predict, then run" (F4): a click on a cell puts a dashed outline of the prediction there,
# facing the robot's way, and edits nothing; a quick second click is the display server's
# double click, which turns it right once, not twice. With F4 again the board is as before.
click $((width - 84 - 75 + 37)) $((272 + 12))           # "Reset": no run
board_shot "$work/unpredicted.png"
give_keyboard "$win"
xdotool key F4
# Prints the way the prediction's heading line points from the centre of a cell (N, E, S or
# W; - for none): inside the outline's ring, its purple is the line alone.
way_at() {
    window_pixels "$win" "$work/predicted.png" |
        awk -v cx=$(($1 * 25 + 12)) -v cy=$(($2 * 25 + 12)) '
            $3 == "#961EBE" {
                dx = $1 - cx; dy = $2 - cy
                if (dy >= -1 && dy <= 1 && dx >= 2 && dx <= 3) n["E"]++
                if (dy >= -1 && dy <= 1 && dx >= -3 && dx <= -2) n["W"]++
                if (dx >= -1 && dx <= 1 && dy >= 2 && dy <= 3) n["S"]++
                if (dx >= -1 && dx <= 1 && dy >= -3 && dy <= -2) n["N"]++
            }
            END { way = "-"; most = 0; for (w in n) if (n[w] > most) { most = n[w]; way = w }; print way }'
}
predicted_at() {
    way="$(way_at "$1" "$2")"
    [ "$way" != "-" ]
}
click $((5 * 25 + 12)) 12
wait_until "a click on column 5, row 0 showed no prediction there" predicted_at 5 0
declare -A right_of=([N]=E [E]=S [S]=W [W]=N)
turned="${right_of[$way]}"
xdotool mousemove --window "$win" $((5 * 25 + 12)) $((3 * 25 + 12)) click --repeat 2 --delay 60 1
turned_once() { [ "$(way_at 5 3)" = "$turned" ] && [ "$(way_at 5 0)" = "-" ]; }
wait_until "a double click on column 5, row 3 did not put the prediction there turned right once" \
    turned_once
xdotool key F4
wait_until "with the mode off again the board is not as it was before it" \
    shows_picture "$win" "$work/unpredicted.png"
echo "a click predicted facing $way; a double click elsewhere moved it there facing $turned;" \
    "the board is as it was"

"$send_wm_delete" "$win"
app="$x_session_app"
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_until "the program did not end after its window was closed" ended
set +e
wait "$app"
code=$?
set -e
x_session_app=""
[ "$code" -eq 0 ] || fail "exit code $code"
echo "closed, exit code 0"
