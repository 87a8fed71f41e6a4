#!/usr/bin/env bash
# CPU share of the desktop game idling on its title screen, with music and
# muted. Uses the display in $DISPLAY, or a private Xvfb when there is none.
#   bench/cpu_share.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-30}
program="$build/norufen"
[ -x "$program" ] || { echo "build the game first ($program is missing)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :77 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  export DISPLAY=:77
  sleep 1
fi

ticks=$(getconf CLK_TCK)
measure() {
  local saves
  saves=$(mktemp -d)
  # The session is kept beside the saves, never among the player's own.
  XDG_STATE_HOME="$saves/state" "$program" --save-dir "$saves" "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 2   # start-up is not idling
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$saves"
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f%%", 100 * d / t / s }'
}

echo "title screen, ${seconds} s, one core = 100%"
echo "  with music: $(measure)"
echo "  --mute:     $(measure --mute)"
