#!/usr/bin/env bash
# Installs the Debian package as a school's technician would, checks what it installed, runs
# the installed programs as a user would, and removes the package again, so that the machine
# is left as it was found. Needs root, or sudo.
# Usage: package_test.sh ROBOTSIM_DEB EXPECTED_FILES
set -euo pipefail
deb="$(realpath "$1")"
expected="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if dpkg-query -W -f='${Status}' robotsim 2>/dev/null | grep -q "install ok installed"; then
    echo "package test: robotsim is installed already; remove it first" >&2
    exit 1
fi
# shellcheck source=../e2e/x_session.sh
source "$here/../e2e/x_session.sh"
work="$x_session_work"
remove_package() {
    $sudo apt-get remove -y -qq --purge robotsim >/dev/null 2>&1 || true
    x_session_cleanup
}
trap remove_package EXIT

echo "== lintian"
lintian --fail-on error "$deb" 2>&1 | grep -v "running with root privileges" || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"

echo "== apt-get install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "the package does not install"; }
dpkg-query -L robotsim | while read -r path; do [ -d "$path" ] || echo "$path"; done | sort \
    >"$work/installed.txt"
diff -u "$expected" "$work/installed.txt" || fail "the package installs other files (above)"

desktop-file-validate /usr/share/applications/org.robotsim.robotsim.desktop ||
    fail "desktop-file-validate failed"
appstreamcli validate --no-net /usr/share/metainfo/org.robotsim.robotsim.metainfo.xml >/dev/null ||
    fail "appstreamcli validate failed"
for page in robotsim robotsim-run; do
    man -l "/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" || fail "man $page"
done
grep -q "org.robotsim.robotsim.desktop" /usr/share/applications/mimeinfo.cache ||
    fail "the desktop entry does not handle board files"

echo "== the installed runner on an installed program"
robotsim-run /usr/share/robotsim/programs/prog3.txt --seed 1 --boards 5 --until-clean |
    tail -n 1 | grep -q "5 boards: 100.0% cleaned" || fail "robotsim-run on prog3.txt"
robotsim-run --version | grep -q "^robotsim-run " || fail "robotsim-run --version"

echo "== the installed window, started from a home folder"
start_xvfb
home="$work/home"
mkdir -p "$home"
cd "$home"
HOME="$home" start_app /usr/bin/robotsim
win="$(find_window "Robot simulation")" || exit 1
wait_until "the window did not take its board's size" size_is "$win" 546x330
# "Prog 1" (at 388, 240 in the window's client area), then "Save program…" with Ctrl+S.
give_keyboard "$win"
xdotool mousemove --window "$win" 410 252 click 1
xdotool mousemove --window "$win" 200 100 key ctrl+s
type_into_dialog "Save program" "$work/saved.txt"
wait_until "Save program wrote no file" test -s "$work/saved.txt"
cmp -s "$work/saved.txt" /usr/share/robotsim/programs/prog1.txt ||
    fail "Prog 1 in the home folder did not load the installed prog1.txt"
echo "Prog 1 loaded the installed prog1.txt"
kill "$x_session_app"
wait "$x_session_app" 2>/dev/null || true
x_session_app=""

robotsim-run /usr/share/robotsim/programs/prog1.txt --seed 11 --cols 6 --rows 4 \
    --save-board "$home/some.board" >/dev/null
printf '' >"$work/empty.txt"
robotsim-run "$work/empty.txt" --board "$home/some.board" --png "$work/runner.png" >/dev/null
# Started as the desktop's "open with" starts it: the board file as its argument.
HOME="$home" start_app /usr/bin/robotsim some.board
win="$(find_window "Robot simulation")" || exit 1
wait_until "robotsim some.board shows another board" shows_picture "$win" "$work/runner.png"
echo "robotsim some.board shows robotsim-run --png's picture of it"
kill "$x_session_app"
wait "$x_session_app" 2>/dev/null || true
x_session_app=""
cd /
echo "== removing the package"
$sudo apt-get remove -y -qq --purge robotsim >/dev/null
[ ! -e /usr/bin/robotsim ] || fail "the package left /usr/bin/robotsim behind"
echo "package test passed"
