#!/usr/bin/env bash
# Start-up of the desktop game against a bare Qt window (bench/bare_window.cpp):
# the processor time until the first frame is drawn, and the peak memory of
# the first seconds (the synthesizer loads after the first frame), each as a
# ratio to the bare program measured in the same run. The programs take
# turns, round after round; a ratio is the median over the rounds of the
# game's figure over the bare program's in the same round (so that a busy
# moment of the machine weighs on both sides), the other figures medians. Uses the display in $DISPLAY, or a
# private Xvfb when there is none. The game reports its first frame itself
# when NORUFEN_REPORT_FIRST_FRAME is set (platform/desktop/first_frame.cpp), as
# the bare program does. The "music" row is the machine as it is: where
# sound can play, the synthesizer and its SoundFont load after the first
# frame and count in the peak; the memory target is for a machine without.
#   bench/startup_ratio.sh [BUILD_DIR] [RUNS] [SECONDS_AFTER_FIRST_FRAME]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
settle=${3:-2}
game="$build/norufen"
bare="$build/bench/norufen_bare_window"
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "build first ($program is missing)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
export XDG_STATE_HOME="$work/state"  # the game's kept sessions: never among the player's own
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :78 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:78
  sleep 1
fi

# One run: prints "CPU_MS PEAK_KB".
measure() {
  rm -f "$work/err" "$work/time"
  NORUFEN_REPORT_FIRST_FRAME=1 /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>"$work/err" &
  local timer=$! program="" waited=0
  while ! grep -q '^first frame' "$work/err" 2>/dev/null; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -lt 400 ] || { echo "no first frame from: $*" >&2; cat "$work/err" >&2; kill "$timer"; exit 1; }
  done
  sleep "$settle"
  program=$(pgrep -P "$timer" || true)
  [ -n "$program" ] && kill "$program"
  wait "$timer" 2>/dev/null || true
  local cpu peak
  cpu=$(sed -n 's/^first frame: cpu \([0-9.]*\) ms/\1/p' "$work/err")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  echo "$cpu $peak"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

saves="$work/saves"
mkdir -p "$saves"
: >"$work/bare"; : >"$work/mute"; : >"$work/music"
# Each round in a turned order, so that no program always follows the same
# one (the synthesizer's run leaves the machine's caches in another state).
one() {
  case $1 in
    bare) measure "$bare" >>"$work/bare" ;;
    mute) measure "$game" --save-dir "$saves" --mute >>"$work/mute" ;;
    music) measure "$game" --save-dir "$saves" >>"$work/music" ;;
  esac
}
order=(bare mute music)
for round in $(seq "$runs"); do
  for i in 0 1 2; do one "${order[$(((round + i) % 3))]}"; done
done

cpu() { awk '{ print $1 }' "$work/$1" | median; }
peak() { awk '{ print $2 }' "$work/$1" | median; }
# Median over the rounds of column $2 of $1 over the same of the bare program.
ratio() { paste "$work/$1" "$work/bare" | awk -v c="$2" '{ print $c / $(c + 2) }' | median | awk '{ printf "%.2f", $1 }'; }
bareCpu=$(cpu bare); barePeak=$(peak bare)
within() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "" : "  (over " t ")" }'; }
echo "median of $runs runs; peak memory over the first frame and ${settle} s after it; targets: cpu <= 1.1, memory <= 1.2"
printf '%-12s %10s %8s %12s %8s\n' program "cpu ms" ratio "peak KiB" ratio
printf '%-12s %10s %8s %12s %8s\n' bare "$bareCpu" 1.00 "$barePeak" 1.00
for which in mute music; do
  c=$(cpu $which); p=$(peak $which)
  rc=$(ratio $which 1); rp=$(ratio $which 2)
  printf '%-12s %10s %8s %12s %8s%s\n' "$which" "$c" "$rc" "$p" "$rp" "$(within "$rc" 1.1)$(within "$rp" 1.2)"
done
