# Helpers for driving the real window under a virtual X server, shared by the end-to-end tests
# and scripts/screenshot. Source it; it defines fail, start_xvfb, find_window and the waits.
# Every wait is for something to come (a window, the keyboard, a picture), never for a time.

x_session_work="$(mktemp -d)"
x_session_xvfb=""
x_session_app=""
x_session_differ=""
x_session_cleanup() {
    [ -n "$x_session_app" ] && kill "$x_session_app" 2>/dev/null || true
    [ -n "$x_session_xvfb" ] && kill "$x_session_xvfb" 2>/dev/null || true
    rm -rf "$x_session_work"
}
trap x_session_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$x_session_work/app.log" ] && sed 's/^/  program: /' "$x_session_work/app.log" >&2
    exit 1
}

# How long any one wait may take before the test fails. Every wait ends as soon as what it
# waits for has come; the limit only stops a test whose program hangs, and is generous because
# a sanitizer build on a busy machine may take many seconds for what takes one.
x_session_limit="${E2E_WAIT_LIMIT:-120}"

# Runs the command (with its arguments) again and again until it succeeds; fails with the
# message when the limit has passed first.
wait_until() {
    local what="$1" deadline=$((SECONDS + x_session_limit))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what within $x_session_limit s"
        sleep 0.1
    done
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$x_session_work/display" \
        2>"$x_session_work/xvfb.log" &
    x_session_xvfb=$!
    wait_until "Xvfb did not start" test -s "$x_session_work/display"
    export DISPLAY=":$(cat "$x_session_work/display")"
}

# Starts the program (with its arguments) in the current folder, its output kept for fail.
start_app() {
    "$@" >"$x_session_work/app.log" 2>&1 &
    x_session_app=$!
}

# The id of the visible window with exactly this title, or nothing.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}
# Prints the id of the visible window with exactly this title once it is there. A bare X
# server has no window manager: the window is found by its title, not waited for to become
# active.
window_shown() {
    [ -n "$(visible_window "$1")" ]
}
window_gone() {
    [ -z "$(visible_window "$1")" ]
}
find_window() {
    wait_until "no visible window titled '$1'" window_shown "$1"
    visible_window "$1"
}
# Waits until no visible window has this title.
window_closed() {
    wait_until "the window '$1' did not close" window_gone "$1"
}

# A window's size, as WIDTHxHEIGHT, and whether it is the one given.
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}
size_is() {
    [ "$(window_size "$1")" = "$2" ]
}

# Gives a window the keyboard and waits until it has it: without a window manager, keys sent
# before then go to the window that had it, and are lost to this one.
has_keyboard() {
    xdotool windowfocus "$1" 2>/dev/null || return 1
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
give_keyboard() {
    wait_until "the window $1 did not take the keyboard" has_keyboard "$1"
}

# Types a file's name into the file dialog of this title and waits until the dialog has
# taken it and closed.
type_into_dialog() {
    local dialog
    dialog="$(find_window "$1")"
    give_keyboard "$dialog"
    xdotool type --delay 5 "$2"
    xdotool key Return
    window_closed "$1"
}

# Whether the area of a window's screenshot at +X+Y (the top left without it) equals a
# picture, pixel for pixel; the number of pixels that differ is in $x_session_differ.
shows_picture() {
    local win="$1" picture="$2" at="${3:-+0+0}" size
    size="$(identify -format '%wx%h' "$picture")"
    import -window "$win" -crop "$size$at" +repage "$x_session_work/shown.png"
    x_session_differ="$(compare -metric AE "$picture" "$x_session_work/shown.png" null: 2>&1 || true)"
    [ "$x_session_differ" = 0 ]
}

# Every pixel of a window's screenshot as "x y #RRGGBB", one a line.
window_pixels() {
    import -window "$1" "$2"
    convert "$2" -depth 8 txt:- | awk -F'[,: ]+' 'NR > 1 { print $1, $2, substr($0, index($0, "#"), 7) }'
}
