#!/usr/bin/env bash
# Watches a recording under a private Xvfb at its own pace: the save prompt
# held open 3 s in play is shown for about 3 s as the game showed it (its
# title 保存 beside the game's), and the game's windows carry the game's
# title ノルフェン.
#   tests/desktop_watch_check.sh NORUFEN_BINARY
set -euo pipefail
program=${1:?usage: desktop_watch_check.sh NORUFEN_BINARY}
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool x11-utils)" >&2; exit 1; }
done

work=$(mktemp -d)
watch=""
cleanup() {
  [ -n "$watch" ] && kill "$watch" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && xwininfo -display ":$(cat "$work/display")" -root >/dev/null 2>&1 && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "no display for the watch check: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display") XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# START２, then 保存 with its prompt held open 3 s and answered yes.
printf '#seed 1\nwait 500\nclick F1.Command5\nwait 500\nanswer yes after 3000\nclick F2.Command5\nwait 1000\n' \
  >"$work/session.txt"
"$program" --watch "$work/session.txt" --mute 2>"$work/errors" &
watch=$!

titles() { { xdotool search --onlyvisible --class "^norufen$" 2>/dev/null || true; } | while read -r w; do xdotool getwindowname "$w" || true; done; }
shown=0 first="" last=""
for _ in $(seq 160); do  # 8 s at most
  kill -0 "$watch" 2>/dev/null || break
  now=$(date +%s.%N)
  names=$(titles)
  if grep -qx '保存 — ノルフェン' <<<"$names"; then
    [ -z "$first" ] && first=$now
    last=$now
  fi
  if grep -qx 'ノルフェン' <<<"$names"; then shown=1; fi
  if grep -qx 'norufen' <<<"$names"; then echo "a window is titled norufen, not ノルフェン" >&2; exit 1; fi
  sleep 0.05
done
wait "$watch" || { echo "the watch ended with status $?: $(cat "$work/errors")" >&2; exit 1; }
watch=""
[ "$shown" = 1 ] || { echo "no window of the watch was titled ノルフェン" >&2; exit 1; }
[ -n "$first" ] || { echo "the save prompt (保存 — ノルフェン) was never shown" >&2; exit 1; }
held=$(awk -v a="$last" -v b="$first" 'BEGIN { printf "%.2f", a - b }')
echo "--- the save prompt was shown for $held s"
awk -v h="$held" 'BEGIN { exit !(h > 2.0 && h < 3.6) }' || { echo "the save prompt was shown $held s, not 3" >&2; exit 1; }
