#!/usr/bin/env bash
# Plays every golden script with two programs and says whether they agree
# to the byte: the JSON lines, the exit statuses, the save files left behind
# and every shot. For a change that must not change behaviour (a move, a
# cleanup): build the program before and after, then
#
#   tests/golden/compare.sh OLD/norufen NEW/norufen
#
# Each program needs its data/ beside it, as in a build folder. The scripts
# play both stories to all three endings, the bonus game to the inn at step
# 288, free mode with boxes, saves and LOADs (chain_*: one folder through
# several scripts), and take 99 shots; /OUT/ in a script is the output
# folder. Exit status 0 when all agree. `expect` lines are left out here (one
# that holds prints nothing, and an older program does not know the
# command); expectations.sh checks that they hold.
set -u
here=$(cd "$(dirname "$0")" && pwd)

play_all() {  # BINARY OUTDIR
    local bin=$1 out=$2 saves seed name
    mkdir -p "$out"
    for script in "$here"/scripts/*.txt; do
        name=$(basename "$script" .txt)
        for seed in 1 42; do
            saves=$(mktemp -d)
            sed -e "s#/OUT/#$out/${seed}_#" -e '/^expect /d' "$script" > "$out/.script"
            "$bin" --replay "$out/.script" --seed $seed --save-dir "$saves" > "$out/${name}_$seed.out" 2>&1
            echo "status $?" >> "$out/${name}_$seed.out"
            for f in "$saves"/*; do [ -f "$f" ] && cp "$f" "$out/${name}_${seed}_$(basename "$f")"; done
            rm -rf "$saves"
        done
    done
    # Saves written by one script and loaded by the next, in one folder.
    saves=$(mktemp -d)
    for name in free_month load bonus bonus_load; do
        sed -e "s#/OUT/#$out/chain_#" -e '/^expect /d' "$here/scripts/$name.txt" > "$out/.script"
        "$bin" --replay "$out/.script" --seed 5 --save-dir "$saves" > "$out/chain_$name.out" 2>&1
        echo "status $?" >> "$out/chain_$name.out"
    done
    rm -rf "$saves" "$out/.script"
}

if [ $# -ne 2 ]; then
    echo "usage: $0 OLD_PROGRAM NEW_PROGRAM" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both play into the same folder in turn, so that paths in the output agree.
play_all "$(realpath "$1")" "$work/run" && mv "$work/run" "$work/old"
play_all "$(realpath "$2")" "$work/run" && mv "$work/run" "$work/new"
count=$(ls "$work/old" | wc -l)
if diff -rq "$work/old" "$work/new"; then
    echo "$count outputs compared: all the same"
else
    echo "$count outputs compared: the programs differ (above)"
    exit 1
fi
