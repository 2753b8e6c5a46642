#!/usr/bin/env bash
# Grading streams: robotsim-run's peak memory for 10 000 generated hand-ins is within 1.3 x its
# peak for 1 000, with the report page (folded, written group by group) as without, and every
# learner's lessons are in the table, once.
# Usage: hand_in_memory_test.sh ROBOTSIM_RUN SOURCE_DIR
set -euo pipefail
run="$1"
root="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "hand-in memory test: $*" >&2; exit 1; }

# The peak resident memory, in KB, of grading a class of this many hand-ins; any further
# arguments go to the runner.
peak() {
    local count="$1"
    shift
    [ -d "$work/class-$count" ] || "$root/bench/make-hand-ins" "$count" "$work/class-$count"
    local code=0
    /usr/bin/time -f %M -o "$work/peak-$count" "$run" \
        --course "$root/challenges/first-steps.course" --hand-ins "$work/class-$count" \
        --format csv "$@" >"$work/table-$count.csv" || code=$?
    # 3: some learners' programs fail, as the class is made.
    [ "$code" = 3 ] || fail "grading $count hand-ins $* ended with $code"
    tail -n 1 "$work/peak-$count"
}
compare() {
    local small large
    small="$(peak 1000 "$@")"
    large="$(peak 10000 "$@")"
    echo "peak memory $*: $small KB for 1 000 hand-ins, $large KB for 10 000"
    awk -v s="$small" -v l="$large" 'BEGIN { exit !(l <= 1.3 * s) }' ||
        fail "10 000 hand-ins $* took $large KB, more than 1.3 x the $small KB of 1 000"
}
compare --report "$work/report.html"
grep -q '<section class="program folded" id="l1-program-9999">' "$work/report.html" ||
    fail "the report of 10 000 lacks the last failing program's section"
[ "$(find "$work" -maxdepth 1 -name 'report.html*' | wc -l)" = 1 ] ||
    fail "the report left files beside it"
compare

lessons="$(grep -c '^lesson ' "$root/challenges/first-steps.course")"
rows="$(tail -n +2 "$work/table-10000.csv" | cut -d, -f1,3 | sort -u | wc -l)"
[ "$rows" = $((10000 * lessons)) ] ||
    fail "the table has $rows learners' lessons, not 10 000 x $lessons"
