#!/usr/bin/env bash
# A teacher's challenge in the real window under a virtual X server: the shipped wrong program
# loaded by "Prog 1"; the challenge opened with Ctrl+Shift+C and its file's name typed into the
# dialog, it shows its task in the window's lesson panel and its first board; the program is
# checked with F7; the failing boards are then listed, and choosing the second one from the
# keyboard opens it in the window. Each board on
# the screen must equal, pixel for pixel, the picture robotsim-run draws of its file.
# Usage: challenge_e2e.sh ROBOTSIM ROBOTSIM_RUN CHALLENGES
set -euo pipefail
robotsim="$1"
robotsim_run="$2"
challenges="$3"

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
work="$x_session_work"
start_xvfb

mkdir "$work/folder"
cp "$challenges/examples/2-clean-a-corridor.wrong.txt" "$work/folder/prog1.txt"
cd "$work/folder"
start_app "$robotsim"
win="$(find_window "Robot simulation")" || exit 1
# The window fits its first board once it is shown: the size it settles on.
wait_until "the window did not take its first board's size" size_is "$win" 546x330

# Waits until the board at the window's top left is robotsim-run's picture of a board file.
same_board() {
    local file="$1" name="$2"
    printf '' >"$work/empty.txt"
    "$robotsim_run" "$work/empty.txt" --board "$file" --png "$work/$name-runner.png" >/dev/null ||
        fail "robotsim-run could not draw $file"
    wait_until "the window does not show $file" shows_picture "$win" "$work/$name-runner.png"
    echo "$name: the window's board is robotsim-run --png's picture of $(basename "$file")"
}

# "Prog 1" loads the wrong program, while the window has its first board's size.
give_keyboard "$win"
xdotool mousemove --window "$win" $((546 - 158 + 22)) $((240 + 12)) click 1
give_keyboard "$win"
xdotool key ctrl+shift+c
type_into_dialog "Open challenge" "$challenges/2-clean-a-corridor.challenge"
same_board "$challenges/boards/corridor-short.board" first
# The window has made room for the lesson panel beside its own controls.
wider() { local size; size="$(window_size "$win")"; [ "${size%x*}" -gt 700 ]; }
wait_until "the window did not open the lesson panel" wider

# F7 checks it. The check's result has come once the window has changed and then stays as it
# is over three looks.
give_keyboard "$win"
import -window "$win" "$work/task-before.png"
previous="$work/task-before.png"
shot=0
unchanged=0
settled() {
    shot=$((shot + 1))
    import -window "$win" "$work/task-$shot.png"
    local changed same
    changed="$(compare -metric AE "$work/task-before.png" "$work/task-$shot.png" null: 2>&1 || true)"
    same="$(compare -metric AE "$previous" "$work/task-$shot.png" null: 2>&1 || true)"
    previous="$work/task-$shot.png"
    if [ "$changed" != 0 ] && [ "$same" = 0 ]; then unchanged=$((unchanged + 1)); else unchanged=0; fi
    [ "$unchanged" -ge 2 ]
}
xdotool key F7
wait_until "the lesson panel showed no result of the check" settled
# The failing boards have the keyboard in the panel, none chosen: Down, Down, Enter opens the
# second.
give_keyboard "$win"
xdotool key Down Down Return
same_board "$challenges/boards/corridor-long.board" second
echo "the check listed the failing boards, and the second opened in the window"
