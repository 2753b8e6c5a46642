#!/usr/bin/env bash
# Builds and installs the program exactly as the README's "Install" section tells a user to,
# in a copy of the sources: its commands between the markers, with CMake's default generator
# and no preset. Only `sudo` becomes a staging folder (DESTDIR), which the staged-install
# test then checks file by file.
# Usage: readme_build.sh SOURCE_DIR
set -euo pipefail
source="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "README build: $*" >&2; exit 1; }

commands="$(awk '/<!-- install commands -->/ {on = 1; next} /<!-- \/install commands -->/ {on = 0}
                 on && /^    [^ ]/ {sub(/^    /, ""); print}' "$source/README.md")"
[ -n "$commands" ] || fail "README.md has no commands between its install markers"

# The sources as a fresh clone has them, with what is not committed yet.
(cd "$source" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$work"
mkdir "$work/stage"
printf '%s\n' "$commands" | sed 's/^sudo //' >"$work/commands.sh"
echo "the README's install commands, with DESTDIR for sudo:"
sed 's/^/    /' "$work/commands.sh"
(cd "$work" && DESTDIR="$work/stage" bash -euo pipefail commands.sh >"$work/build.log" 2>&1) ||
    { tail -n 40 "$work/build.log" >&2; fail "the commands fail (the log's end above)"; }
if grep -n -i "warning" "$work/build.log" >&2; then
    fail "the build prints warnings (above)"
fi
[ -x "$work/stage/usr/local/bin/robotsim" ] && [ -x "$work/stage/usr/local/bin/robotsim-run" ] ||
    fail "the programs are not installed under the README's prefix"
bash "$here/install_test.sh" "$work/build" "$here/installed_files.txt"
