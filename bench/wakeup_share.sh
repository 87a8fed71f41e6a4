#!/usr/bin/env bash
# The desktop game idling against the plain Qt parade (bench/parade_window.cpp),
# side by side under a private Xvfb: processor share (one core = 100 %) and
# wake-ups a second (voluntary and involuntary context switches of all
# threads), on the title screen and on the still shop screen (free mode,
# START２), muted.
#   bench/wakeup_share.sh [BUILD_DIR] [SECONDS] [ROUNDS]
# Targets: the title and the still shop at most the parade's share. The
# share of an idle program swings from round to round (two copies of one
# program, side by side, differ by up to 40 % in a 20 s round here): each
# round's ratio is printed, and the mean of the shares decides.
set -euo pipefail
build=${1:-build}
seconds=${2:-30}
rounds=${3:-3}
game="$build/norufen"
parade="$build/bench/norufen_parade_window"
for program in "$game" "$parade"; do
  [ -x "$program" ] || { echo "build the game and the benchmarks first ($program is missing)" >&2; exit 1; }
done
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool x11-utils)" >&2; exit 1; }
done

work=$(mktemp -d)
export XDG_STATE_HOME="$work/state"  # the game's kept sessions: never among the player's own
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# Processor time in microseconds and context switches, summed over threads.
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n / 1000 }'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n }'; }

# The viewable window of the game of size WxH.
window() {
  for _ in $(seq 200); do
    id=$(xwininfo -root -tree | awk -v size="$1" '$0 ~ "\\(\"norufen\"" && $0 ~ " " size "\\+" { print $1 }' |
      while read -r w; do xwininfo -id "$w" | grep -q IsViewable && echo "$w"; done | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.05
  done
  echo "no window of $1 appeared" >&2
  exit 1
}

# One round: the game on the given screen and the parade, measured over the
# same seconds. Prints "game% gameWakes parade% paradeWakes".
round() {
  local screen=$1
  rm -rf "$work/saves"
  "$game" --mute --save-dir "$work/saves" >/dev/null 2>&1 &
  local g=$!
  pids+=("$g")
  local title
  title=$(window 763x548)
  if [ "$screen" = shop ]; then
    sleep 0.5
    xdotool mousemove --window "$title" 368 156 click 1  # START２
    window 541x549 >/dev/null
  fi
  "$parade" >/dev/null 2>&1 &
  local p=$!
  pids+=("$p")
  sleep 2   # start-up is not idling
  local gc gs pc ps
  gc=$(cpu "$g") gs=$(switches "$g") pc=$(cpu "$p") ps=$(switches "$p")
  sleep "$seconds"
  gc=$(($(cpu "$g") - gc)) gs=$(($(switches "$g") - gs)) pc=$(($(cpu "$p") - pc)) ps=$(($(switches "$p") - ps))
  kill "$g" "$p"
  wait "$g" "$p" 2>/dev/null || true
  awk -v gc="$gc" -v gs="$gs" -v pc="$pc" -v ps="$ps" -v s="$seconds" \
    'BEGIN { printf "%.3f %.1f %.3f %.1f\n", gc / 1e4 / s, gs / s, pc / 1e4 / s, ps / s }'
}

report() {
  local screen=$1 limit=$2 results=()
  for _ in $(seq "$rounds"); do results+=("$(round "$screen")"); done
  printf '%s\n' "${results[@]}" | awk -v screen="$screen" -v limit="$limit" -v s="$seconds" '
    { printf "  %-5s round %d: game %6.3f%% %6.1f wake-ups/s   parade %6.3f%% %6.1f wake-ups/s   ratio %.2f\n", screen, NR, $1, $2, $3, $4, ($3 > 0 ? $1 / $3 : 0)
      g += $1; gw += $2; p += $3; pw += $4 }
    END { ratio = p > 0 ? g / p : 0
          printf "  %-5s mean:    game %6.3f%% %6.1f wake-ups/s   parade %6.3f%% %6.1f wake-ups/s   share ratio %.2f (target <= %s)\n",
            screen, g / NR, gw / NR, p / NR, pw / NR, ratio, limit }'
}

echo "the game (muted) beside the plain Qt parade, ${rounds} rounds of ${seconds} s, one core = 100%"
report title 1
report shop 1
