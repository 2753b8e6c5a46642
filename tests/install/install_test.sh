#!/usr/bin/env bash
# Installs the build into a staging folder as a packager would (DESTDIR, prefix /usr), and
# checks that exactly the expected files arrive, that the desktop entry, the AppStream file
# and the manual pages pass their validators, that the bash completion completes, and that
# the staged programs run: the runner on a staged shipped program and challenge.
# Usage: install_test.sh BUILD_DIR EXPECTED_FILES
set -euo pipefail
build="$1"
expected="$2"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$stage" && find . -type f -o -type l | sed 's#^\./#/#' | sort) >"$stage.list"
if ! diff -u "$expected" "$stage.list"; then
    rm -f "$stage.list"
    fail "the installed files differ from $expected (above)"
fi
rm -f "$stage.list"

share="$stage/usr/share"
desktop-file-validate "$share/applications/org.robotsim.robotsim.desktop" ||
    fail "desktop-file-validate failed"
appstreamcli validate --no-net --pedantic "$share/metainfo/org.robotsim.robotsim.metainfo.xml" ||
    fail "appstreamcli validate failed"
for page in "$share"/man/man1/*.1.gz; do
    warnings="$(man --warnings -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    man -l "$page" 2>/dev/null | grep -q "^NAME" || fail "$(basename "$page") shows no NAME"
done
# The runner's page lists every option of its --help.
for option in $("$stage/usr/bin/robotsim-run" --help | grep -o '^  --[a-z-]*'); do
    man -l "$share/man/man1/robotsim-run.1.gz" 2>/dev/null | grep -q -- "$option" ||
        fail "robotsim-run(1) lacks $option"
done

completion="$share/bash-completion/completions/robotsim-run"
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _robotsim_run
             printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
}
[ "$(complete_words robotsim-run --form)" = "--format" ] || fail "no completion for --form"
[ "$(complete_words robotsim-run --format j | tr '\n' ' ')" = "json jsonl " ] ||
    fail "no completion of the formats"

"$stage/usr/bin/robotsim-run" --version | grep -q "^robotsim-run [0-9]" || fail "no --version"
"$stage/usr/bin/robotsim" --version | grep -q "^robotsim [0-9]" || fail "robotsim: no --version"
"$stage/usr/bin/robotsim-run" "$share/robotsim/programs/prog3.txt" --seed 1 --boards 3 \
    --format csv >/dev/null 2>&1 || fail "the staged runner cannot run a staged program"
# A staged challenge finds its boards beside it, and its sample solution passes.
challenges="$share/robotsim/challenges"
"$stage/usr/bin/robotsim-run" --challenge "$challenges/2-clean-a-corridor.challenge" \
    "$challenges/examples/2-clean-a-corridor.solution.txt" >/dev/null ||
    fail "the staged sample solution does not pass its staged challenge"
echo "installed $(wc -l <"$expected") files; validators, completion and programs pass"
