#!/usr/bin/env bash
# Plays every golden script that holds `expect` lines, with the seeds that
# compare.sh uses, and says whether each expectation held (a replay that
# ends with status 5 names the one that did not).
#
#   tests/golden/expectations.sh build/norufen
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 1 ]; then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for script in $(grep -l '^expect ' "$here"/scripts/*.txt); do
    for seed in 1 42; do
        sed "s#/OUT/#$work/#" "$script" > "$work/script"
        "$1" --replay "$work/script" --seed $seed --save-dir "$work" > /dev/null 2> "$work/errors"
        status=$?
        if [ $status -ne 0 ]; then
            echo "$(basename "$script") with seed $seed: status $status: $(cat "$work/errors")"
            failed=1
        fi
    done
done
[ $failed -eq 0 ] && echo "every expectation held"
exit $failed
