#!/usr/bin/env bash
# Plays the desktop game for real under a private Xvfb with xdotool clicks
# (a trick on the おまけ label and its box, START１, a wait), recording the session and the
# screens' state after each action, then replays the recording headless
# with a dump after each action and checks that the dumps are the same.
#   tests/desktop_recording_check.sh NORUFEN_BINARY
set -euo pipefail
program=${1:?usage: desktop_recording_check.sh NORUFEN_BINARY}
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool x11-utils)" >&2; exit 1; }
done

work=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# The one viewable window of the game whose size is WxH (or, for "box", any
# size but the screens'), waiting for it to appear.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xwininfo -root -tree | awk -v size="$1" '$0 ~ "\\(\"norufen\"" &&
        (size == "box" ? $0 !~ / (763x548|541x549)\+/ : $0 ~ " " size "\\+") { print $1 }' |
      while read -r w; do xwininfo -id "$w" | grep -q IsViewable && echo "$w"; done | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.05
  done
  echo "no window of $1 appeared" >&2
  exit 1
}

"$program" --mute --save-dir "$work/saves" --record "$work/session.txt" --record-dumps "$work/desktop.json" \
  2>"$work/errors" &
game=$!
title=$(window 763x548)
sleep 0.5
xdotool mousemove --window "$title" 372 208 click 1  # おまけ: a trick and its box
box=$(window box)
sleep 0.7
xdotool windowfocus "$box" key Return
for _ in $(seq 100); do grep -q '^click F1.c3' "$work/session.txt" && break; sleep 0.05; done
sleep 0.4
xdotool mousemove --window "$title" 368 132 click 1  # START１
window 541x549 >/dev/null
sleep 1
kill "$game"
wait "$game" 2>/dev/null || true
game=""

echo "--- recorded:"; cat "$work/session.txt"
grep -q '^answer ok after [0-9]' "$work/session.txt" || { echo "no box answer recorded" >&2; exit 1; }
grep -q '^click F1.C01' "$work/session.txt" || { echo "START１ was not recorded" >&2; exit 1; }
actions=$(grep -cE '^(click|close) ' "$work/session.txt")
dumps=$(wc -l <"$work/desktop.json")
[ "$dumps" -ge "$actions" ] || { echo "$dumps dumps for $actions actions" >&2; exit 1; }
# A dump after each action and one at the end (the desktop's last one when
# the session ended on its own, not by a signal).
awk '{ print } /^(click|close) / { print "dump" } END { print "dump" }' "$work/session.txt" |
  "$program" --replay - --save-dir "$work/replay-saves" >"$work/replay.out"
awk -v n="$dumps" '/"event":"dump"/ && seen++ < n' "$work/replay.out" >"$work/replay.json"
if cmp -s "$work/replay.json" "$work/desktop.json"; then
  echo "--- the replay gives the desktop's $dumps dumps, the last: $(tail -n 1 "$work/desktop.json" | head -c 60)..."
else
  echo "the replay's final state differs from the desktop's" >&2
  diff <(tr ',' '\n' <"$work/desktop.json") <(tr ',' '\n' <"$work/replay.json") >&2 || true
  exit 1
fi
