#!/usr/bin/env bash
# Peak memory of a long headless game against a short one: the title screen
# left for one virtual second, then for 24 virtual hours (every timer ticking
# all the while). The two peaks must stay within a few MB of each other.
# Then the peak of a long script: 7 MiB of short lines ("wait 0"), which
# must stay within 100 MB; with LONG_SCRIPT=1 also the largest a script may
# be, 64 MiB of "end" (the shortest command), which takes a while.
#   bench/replay_memory.sh [BUILD_DIR] [VIRTUAL_HOURS]
set -euo pipefail
build=${1:-build}
hours=${2:-24}
program="$build/norufen"
[ -x "$program" ] || { echo "build the game first ($program is missing)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Peak resident memory in kB, and CPU seconds, of one replay of the script.
measure_script() {
  /usr/bin/time -f '%M %U %S' -o "$scratch/time" \
    "$program" --replay "$1" --save-dir "$scratch/saves" > /dev/null
  read -r peak user system < "$scratch/time"
  echo "$peak $(awk "BEGIN { print $user + $system }")"
}

measure() {
  printf 'wait %s\ndump\n' "$1" > "$scratch/script"
  measure_script "$scratch/script"
}

# A script of about `mib` MiB made of `line`, ending in a dump.
lines_script() {
  local line=$1 mib=$2
  { yes "$line" || true; } | head -c $((mib * 1024 * 1024 - 5)) | sed '$d' > "$scratch/lines"
  echo dump >> "$scratch/lines"
}

read -r short_kb short_cpu <<< "$(measure 1000)"
read -r long_kb long_cpu <<< "$(measure $((hours * 3600 * 1000)))"
echo "one virtual second:   peak ${short_kb} kB, ${short_cpu} s CPU"
echo "${hours} virtual hours:    peak ${long_kb} kB, ${long_cpu} s CPU"
echo "difference:           $(( (long_kb - short_kb) / 1024 )) MB"

lines_script 'wait 0' 7
read -r lines_kb lines_cpu <<< "$(measure_script "$scratch/lines")"
echo "7 MiB of 'wait 0':    peak ${lines_kb} kB, ${lines_cpu} s CPU," \
  "$(( (lines_kb - short_kb) / 1024 )) MB over the short game (at most 100 MB in all)"
if [ "${LONG_SCRIPT:-0}" = 1 ]; then
  lines_script 'end' 64
  read -r end_kb end_cpu <<< "$(measure_script "$scratch/lines")"
  echo "64 MiB of 'end':      peak ${end_kb} kB, ${end_cpu} s CPU," \
    "$(( (end_kb - short_kb) / 1024 )) MB over the short game"
fi
