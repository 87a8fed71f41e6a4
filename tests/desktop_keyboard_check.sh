#!/usr/bin/env bash
# Plays the desktop game under a private Xvfb with the keys alone: Tab to the
# bonus game's START (the first Tab lands on START１) and Return, Return
# through the prologue, Space over the first obstacles. Return held down 3 s
# and Space held 2.5 s, with the server's auto-repeat on, act once each. The
# session is recorded as clicks and replays headless to the same dumps. Then
# a box (the おまけ trick's) is checked as a window: a dialog without
# minimise or maximise buttons.
#   tests/desktop_keyboard_check.sh NORUFEN_BINARY
set -euo pipefail
program=${1:?usage: desktop_keyboard_check.sh NORUFEN_BINARY}
for tool in Xvfb xdotool xwininfo xprop xset; do
  command -v "$tool" >/dev/null ||
    { echo "needs $tool (apt-get install xvfb xdotool x11-utils x11-xserver-utils)" >&2; exit 1; }
done

work=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && xwininfo -display ":$(cat "$work/display")" -root >/dev/null 2>&1 && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "no display for the desktop check: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
export XDG_STATE_HOME=$work/state  # the kept sessions: never the real home's
xset r on  # a held key repeats, as on a player's desktop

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
# How many lines of the recording start with the text.
count() { grep -c "^$1" "$work/session.txt" || true; }
# Holds a key down for a while, then lets it go.
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.5
}
# Waits until the recording holds N lines that start with the text.
recorded() {
  for _ in $(seq 100); do
    [ "$(grep -c "^$1" "$work/session.txt" || true)" -ge "$2" ] && return
    sleep 0.05
  done
  echo "expected $2 of '$1' in the recording:" >&2
  cat "$work/session.txt" >&2
  exit 1
}

# In Japanese whatever the machine's locale (--lang ja), as every check here.
"$program" --lang ja --mute --save-dir "$work/saves" --record "$work/session.txt" --record-dumps "$work/desktop.json" \
  2>"$work/errors" &
game=$!
title=$(window 763x548)
sleep 0.5
xdotool windowfocus --sync "$title"
# START１, START２, LOAD, then the bonus game's START.
xdotool key --delay 120 Tab Tab Tab Tab Return
recorded 'click F1.C1' 1
# The prologue's four lines (the fourth sets off): Return held 3 s is one.
sleep 0.4
hold Return 3
[ "$(count 'click F1.Command1')" -eq 1 ] ||
  { echo "Return held 3 s on ▼ gave $(count 'click F1.Command1') clicks, not 1" >&2; exit 1; }
for step in 2 3 4; do
  sleep 0.4
  xdotool key Return
  recorded 'click F1.Command1' "$step"
done
# Space held 2.5 s is one jump.
sleep 1.2
hold space 2.5
[ "$(count 'click F1.Command2')" -eq 1 ] ||
  { echo "Space held 2.5 s gave $(count 'click F1.Command2') jumps, not 1" >&2; exit 1; }
for jump in 2 3 4 5; do
  sleep 1.2
  xdotool key space
  recorded 'click F1.Command2' "$jump"
done
sleep 0.5
kill "$game"
wait "$game" 2>/dev/null || true
game=""

echo "--- recorded:"; cat "$work/session.txt"
if grep -qvE '^(#seed [0-9]+|wait [0-9]+|click F1\.(C1|Command1|Command2))$' "$work/session.txt"; then
  echo "the keys did something other than clicks on START, ▼ and 跳ぶ" >&2
  exit 1
fi
dumps=$(wc -l <"$work/desktop.json")
awk '{ print } /^(click|close) / { print "dump" } END { print "dump" }' "$work/session.txt" |
  "$program" --replay - --save-dir "$work/replay-saves" >"$work/replay.out"
awk -v n="$dumps" '/"event":"dump"/ && seen++ < n' "$work/replay.out" >"$work/replay.json"
if cmp -s "$work/replay.json" "$work/desktop.json"; then
  echo "--- the replay gives the desktop's $dumps dumps"
else
  echo "the replay's state differs from the desktop's" >&2
  diff <(tr ',' '\n' <"$work/desktop.json") <(tr ',' '\n' <"$work/replay.json") >&2 || true
  exit 1
fi

# A box as a window: a dialog, nothing to minimise or maximise, its title
# shown whole (at least as wide as the title needs).
"$program" --lang ja --mute --save-dir "$work/saves" 2>"$work/errors" &
game=$!
title=$(window 763x548)
sleep 0.5
xdotool mousemove --window "$title" 372 208 click 1  # おまけ: a trick and its box
box=$(window box)
sleep 0.3
type=$(xprop -id "$box" _NET_WM_WINDOW_TYPE)
hints=$(xprop -id "$box" _MOTIF_WM_HINTS)
width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
echo "--- the box: $type; $hints; $width pixels wide"
kill "$game"
wait "$game" 2>/dev/null || true
game=""
case "$type" in *_NET_WM_WINDOW_TYPE_DIALOG*) ;; *) echo "the box is not a dialog" >&2; exit 1 ;; esac
# _MOTIF_WM_HINTS: flags, functions, decorations, ... Functions: 1 all, 8
# minimise, 16 maximise; decorations: 1 all, 32 minimise, 64 maximise.
read -r functions decorations < <(echo "$hints" | sed 's/.*= //; s/,//g' | awk '{ print $2, $3 }')
if (( functions & (1 | 8 | 16) )) || (( decorations & (1 | 32 | 64) )); then
  echo "the box may be minimised or maximised" >&2
  exit 1
fi
[ "$width" -ge 200 ] || { echo "the box is too narrow for its title: $width pixels" >&2; exit 1; }
