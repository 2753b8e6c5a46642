#!/usr/bin/env bash
# A teacher's challenge in the real window under a virtual X server: opened with Ctrl+Shift+C
# and its file's name typed into the dialog, it shows its task window and its first board; the
# shipped wrong program, loaded by "Prog 1", is checked with F7; the failing boards are then
# listed, and choosing the second one from the keyboard opens it in the window. Each board on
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
win="$(find_window "Robot simulation" 15)" || exit 1
sleep 0.5
width="$(xwininfo -id "$win" | awk '/Width:/ {print $2}')"

# Compares the board at the window's top left with robotsim-run's picture of a board file.
same_board() {
    local file="$1" name="$2" size differ=""
    printf '' >"$work/empty.txt"
    "$robotsim_run" "$work/empty.txt" --board "$file" --png "$work/$name-runner.png" >/dev/null ||
        fail "robotsim-run could not draw $file"
    size="$(identify -format '%wx%h' "$work/$name-runner.png")"
    for _ in $(seq 20); do
        import -window "$win" -crop "$size+0+0" +repage "$work/$name-window.png"
        differ="$(compare -metric AE "$work/$name-runner.png" "$work/$name-window.png" null: 2>&1 || true)"
        [ "$differ" = 0 ] && break
        sleep 0.25
    done
    echo "$name: the window's board against robotsim-run --png: $differ pixels differ"
    [ "$differ" = 0 ] || fail "the window does not show $file ($differ pixels differ)"
}

# A click on "Reset" (which changes nothing yet) gives the window the keyboard.
xdotool mousemove --window "$win" $((width - 84 - 75 + 37)) $((272 + 12)) click 1
sleep 0.3
xdotool key ctrl+shift+c
dialog="$(find_window "Open challenge" 10)" || exit 1
xdotool mousemove --window "$dialog" 60 60
# The path goes to the dialog only once it has the keyboard: on a busy machine (a sanitizer
# build beside other work) keys typed before that were lost, and no challenge opened.
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool type --delay 5 "$challenges/2-clean-a-corridor.challenge"
xdotool key Return
task="$(find_window "Challenge: Clean a corridor" 20)" || exit 1
echo "challenge window $task"
same_board "$challenges/boards/corridor-short.board" first

# "Prog 1" loads the wrong program; F7 checks it.
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool mousemove --window "$win" $((width - 158 + 22)) $((240 + 12)) click 1
sleep 0.3
import -window "$task" "$work/task-before.png"
xdotool key F7
# The result has come once the task window has changed and then stays as it is.
settled=""
previous="$work/task-before.png"
for k in $(seq 40); do
    sleep 0.25
    import -window "$task" "$work/task-$k.png"
    changed="$(compare -metric AE "$work/task-before.png" "$work/task-$k.png" null: 2>&1 || true)"
    same="$(compare -metric AE "$previous" "$work/task-$k.png" null: 2>&1 || true)"
    if [ "$changed" != 0 ] && [ "$same" = 0 ]; then
        settled=yes
        break
    fi
    previous="$work/task-$k.png"
done
[ -n "$settled" ] || fail "the challenge window showed no result of the check within 10 s"
# The failing boards have the keyboard in the challenge window: Down, Enter opens the second.
xdotool windowfocus --sync "$task" 2>/dev/null || true
sleep 0.3
xdotool key Down Return
same_board "$challenges/boards/corridor-long.board" second
echo "the check listed the failing boards, and the second opened in the window"
