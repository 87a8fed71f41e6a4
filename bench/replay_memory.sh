#!/usr/bin/env bash
# Peak memory of a long headless game against a short one: the title screen
# left for one virtual second, then for 24 virtual hours (every timer ticking
# all the while). The two peaks must stay within a few MB of each other.
#   bench/replay_memory.sh [BUILD_DIR] [VIRTUAL_HOURS]
set -euo pipefail
build=${1:-build}
hours=${2:-24}
program="$build/norufen"
[ -x "$program" ] || { echo "build the game first ($program is missing)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Peak resident memory in kB, and CPU seconds, of one replay.
measure() {
  printf 'wait %s\ndump\n' "$1" > "$scratch/script"
  /usr/bin/time -f '%M %U %S' -o "$scratch/time" \
    "$program" --replay "$scratch/script" --save-dir "$scratch/saves" > /dev/null
  read -r peak user system < "$scratch/time"
  echo "$peak $(awk "BEGIN { print $user + $system }")"
}

read -r short_kb short_cpu <<< "$(measure 1000)"
read -r long_kb long_cpu <<< "$(measure $((hours * 3600 * 1000)))"
echo "one virtual second:   peak ${short_kb} kB, ${short_cpu} s CPU"
echo "${hours} virtual hours:    peak ${long_kb} kB, ${long_cpu} s CPU"
echo "difference:           $(( (long_kb - short_kb) / 1024 )) MB"
