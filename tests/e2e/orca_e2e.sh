#!/usr/bin/env bash
# What a blind learner hears: the real window under a virtual X server with the screen reader
# Orca beside it, on a private session bus with its own accessibility bus. Orca speaks through
# speech-dispatcher on a private socket, whose generic module writes each utterance to a file
# instead of a synthesizer (and whose sound goes to ALSA's null device: the module does not load
# without one). The test presses keys as the learner would and waits, each wait with a time
# limit, until the file holds what must be heard.
# Usage: orca_e2e.sh ROBOTSIM
set -euo pipefail
robotsim="$(realpath "$1")"

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
work="$x_session_work"
spoken="$work/spoken.txt"
: >"$spoken"

# A scratch home: Orca's settings are its defaults, and nothing of the machine's is read.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
mkdir -p "$work/speechd/modules"
cat >"$work/speechd/speechd.conf" <<EOF
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "alsa"
EOF
cat >"$work/speechd/modules/generic.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$spoken'"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
EOF

pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    x_session_cleanup
}
trap stop_all EXIT

# Orca's log is buffered: it is whole only once Orca has ended.
orca_pid=""
orca_fail() {
    echo "heard so far:" >&2
    sed 's/^/  /' "$spoken" >&2
    if [ -n "$orca_pid" ]; then
        kill "$orca_pid" 2>/dev/null || true
        timeout 5 tail --pid="$orca_pid" -f /dev/null || true
    fi
    [ -s "$work/orca.debug" ] && tail -n 60 "$work/orca.debug" | sed 's/^/  orca: /' >&2
    fail "$@"
}

# Whether what was heard since the mark holds the text (any capitals) within $2 s (the wait
# limit when not given); heard fails the test when it does not. Each ends as soon as the text
# is heard.
mark=0
set_mark() { mark="$(wc -l <"$spoken")"; }
spoken_within() {
    local text="$1" deadline=$((SECONDS + ${2:-$x_session_limit}))
    until tail -n "+$((mark + 1))" "$spoken" | tr '\n' ' ' | grep -qiF -- "$text"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
heard() {
    spoken_within "$1" || orca_fail "did not hear \"$1\" within $x_session_limit s"
}
# A key as the learner presses it, and what must be heard after it.
press() {
    set_mark
    xdotool key --clearmodifiers "$1"
    heard "$2"
    echo "heard after $1: $2"
}
# A key that moves the focus, and the control that must be heard. On a busy machine Orca can
# hear of the key only after the focus has moved, and the key then cuts the control's name
# short; Orca's Where Am I (keypad Enter) names the focus again, as a learner would ask.
press_to() {
    set_mark
    xdotool key --clearmodifiers "$1"
    if ! spoken_within "$2" 20; then
        echo "not heard after $1 within 20 s; asking Orca where the focus is"
        set_mark
        xdotool key KP_Enter
        heard "$2"
    fi
    echo "heard after $1: $2"
}
# Types as the learner does and waits until Orca has echoed the last key, so that the keys
# after it do not queue behind the echo of the typing.
last_echo=""
echoed() { tail -n "+$((mark + 1))" "$spoken" | grep -qixE -- "$last_echo ?"; }
type_text() {
    set_mark
    last_echo="$2"
    xdotool type --delay 30 "$1"
    wait_until "Orca did not echo the last key of \"$1\"" echoed
}

start_xvfb
read -r bus bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS="$bus"
speech-dispatcher -s -t 0 -C "$work/speechd" -c unix_socket -S "$work/speechd.sock" \
    -L "$work" >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_until "speech-dispatcher did not open its socket" test -S "$work/speechd.sock"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

# The accessibility bus, up before Orca and the window look for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
wait_until "the accessibility bus did not start" bus_up

# Orca, started again once when it has not spoken within 30 s: now and then it stops early in
# its start, before it speaks at all.
start_orca() {
    : >"$work/orca.debug"
    orca --debug-file "$work/orca.debug" >"$work/orca.log" 2>&1 &
    orca_pid=$!
    pids+=("$orca_pid")
}
start_orca
if ! spoken_within "Screen reader on" 30; then
    echo "Orca did not speak within 30 s; starting it again"
    kill -9 "$orca_pid" 2>/dev/null || true
    start_orca
fi
heard "Screen reader on"

mkdir "$work/folder" && cd "$work/folder"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app "$robotsim"
win="$(find_window "Robot simulation")" || exit 1
set_mark
give_keyboard "$win"
heard "Start push button"
echo "heard on focus: Start push button"

# Steps by hand with the default program, each heard with the slot that runs next.
press F10 "Paused at slot 01"
press F10 "Paused at slot 02"

# A program that ends: "The program halted". The text box is the next control after "Start".
press_to Tab "Program text"
xdotool key ctrl+a
type_text "00Turn" n
press_to shift+Tab "Start push button"
press space "The program halted"

# A program that runs into a wall: "Game Over!" with where the robot crashed.
press_to Tab "Program text"
xdotool key ctrl+a
type_text "00Go" o
xdotool key Return
type_text "01Can(00,00)" "right paren"
press_to shift+Tab "Start push button"
press space "Game Over! The robot crashed in column"
# Then the "Game Over!" box, read by Orca; once it closes, a bare X server has no window
# manager to give the window its focus back.
heard "OK push button"
xdotool key Return
set_mark
give_keyboard "$win"
heard "Start push button"

# The board by its cell cursor: Tab until Orca names the board, then an arrow key.
on_board=""
for _ in $(seq 16); do
    set_mark
    xdotool key Tab
    # Each Tab is heard as the control it reaches, before the next is pressed.
    heard_now() { tail -n "+$((mark + 1))" "$spoken"; }
    reached() { heard_now | grep -qiE 'push button|spin button|^Program text|^Board'; }
    wait_until "Tab was heard as no control" reached
    if heard_now | grep -qi '^Board'; then
        on_board=yes
        break
    fi
done
[ -n "$on_board" ] || orca_fail "Tab did not reach the board"
echo "heard after Tab: Board"
press Up "column "
press F2 "The robot "

# "Predict, then run" by keys alone on the board: F4 says what to do, Space puts the
# prediction on the cell cursor's cell, and Shift with an arrow faces it that way (the second
# of two, which always changes what is said).
press F4 "Predict first: click the cell"
press space "Your prediction: the robot ends in column"
xdotool key --clearmodifiers shift+Down
press shift+Up "facing north."
echo "PASS: Orca heard the window"
