# Helpers for driving the real window under a virtual X server, shared by the end-to-end test
# and scripts/screenshot. Source it; it defines fail, start_xvfb, find_window and analyse_board.
# Every wait ends after a time limit with a message.

x_session_work="$(mktemp -d)"
x_session_xvfb=""
x_session_app=""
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

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$x_session_work/display" \
        2>"$x_session_work/xvfb.log" &
    x_session_xvfb=$!
    for _ in $(seq 100); do [ -s "$x_session_work/display" ] && break; sleep 0.1; done
    [ -s "$x_session_work/display" ] || fail "Xvfb did not start within 10 s"
    export DISPLAY=":$(cat "$x_session_work/display")"
}

# Starts the program (with its arguments) in the current folder, its output kept for fail.
start_app() {
    "$@" >"$x_session_work/app.log" 2>&1 &
    x_session_app=$!
}

# Prints the id of the visible window with exactly this title, waiting at most $2 seconds. A
# bare X server has no window manager: the window is found by its title, not waited for to
# become active.
find_window() {
    local title="$1" seconds="${2:-15}" id=""
    for _ in $(seq $((seconds * 10))); do
        id="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no visible window titled '$title' within $seconds s"
    echo "$id"
}

# Every pixel of a window's screenshot as "x y #RRGGBB", one a line.
window_pixels() {
    import -window "$1" "$2"
    convert "$2" -depth 8 txt:- | awk -F'[,: ]+' 'NR > 1 { print $1, $2, substr($0, index($0, "#"), 7) }'
}
