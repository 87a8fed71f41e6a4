#!/usr/bin/env bash
# The desktop game started as a player starts it, under a private Xvfb:
#  - under LANG=ja_JP.UTF-8 its standard error holds nothing but, at most,
#    the one line that says why there is no music (no font warning);
#  - with a private PulseAudio server that only the client library's own
#    search finds, music plays: the server's null sink, recorded, is not
#    silent. Found through PULSE_RUNTIME_PATH with no XDG_RUNTIME_DIR (as
#    under `su -`), then through the default-server of client.conf.
# The locales are compiled into a scratch folder (LOCPATH); the server, its
# cookie and the client's configuration live in a scratch HOME.
#   tests/desktop_sound_check.sh NORUFEN_BINARY
set -euo pipefail
program=${1:?usage: desktop_sound_check.sh NORUFEN_BINARY}
for tool in Xvfb xwininfo localedef pulseaudio pactl parec sox; do
  command -v "$tool" >/dev/null || {
    echo "needs $tool (apt-get install xvfb x11-utils locales pulseaudio pulseaudio-utils sox)" >&2
    exit 1
  }
done

work=$(mktemp -d)
game="" server=""
stop() { [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null || true; }
cleanup() {
  stop "$game"
  stop "$server"
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && xwininfo -display ":$(cat "$work/display")" -root >/dev/null 2>&1 && break; sleep 0.05; done
[ -s "$work/display" ] || fail "no display for the sound check: Xvfb did not start"
export DISPLAY=:$(cat "$work/display") XDG_STATE_HOME=$work/state HOME=$work/home
unset XDG_RUNTIME_DIR XDG_CONFIG_HOME PULSE_SERVER PULSE_RUNTIME_PATH PULSE_CLIENTCONFIG LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
mkdir -p "$HOME" "$work/saves" "$work/locales"
mkdir -m 700 "$work/runtime"
localedef -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" >/dev/null 2>&1 || fail "localedef could not build ja_JP.UTF-8"

# Starts the game with the environment given and waits for its first frame.
start_game() {
  env "$@" NORUFEN_REPORT_FIRST_FRAME=1 "$program" --save-dir "$work/saves" 2>"$work/errors" &
  game=$!
  for _ in $(seq 400); do grep -q '^first frame' "$work/errors" && return; sleep 0.05; done
  fail "no first frame: $(cat "$work/errors")"
}
# What the game said, but for its first frame and the stop the check sent.
said() { grep -v -e '^first frame' -e 'SIGTERM' "$work/errors" || true; }
no_music_line='音楽なしで続けます'

echo "--- LANG=ja_JP.UTF-8"
start_game LOCPATH="$work/locales" LANG=ja_JP.UTF-8 XDG_RUNTIME_DIR="$work/runtime"
sleep 3
stop "$game"; game=""
lines=$(said)
echo "$lines"
if [ -n "$lines" ]; then
  [ "$(wc -l <<<"$lines")" = 1 ] && grep -q "$no_music_line" <<<"$lines" ||
    fail "a Japanese start said more than why there is no music: $lines"
fi

# A private server with a null sink; its native socket where $1 says
# (socket=PATH, or nothing for PULSE_RUNTIME_PATH/native).
start_server() {
  PULSE_RUNTIME_PATH=$work/server pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --log-target=stderr --log-level=error --load="module-null-sink sink_name=norufen_check" \
    --load="module-native-protocol-unix auth-anonymous=1 $1" 2>"$work/server.log" &
  server=$!
}
# Plays the title's music with the environment given and records the sink
# for 6 s: prints the recording's RMS amplitude.
heard() {
  local socket=$1; shift
  for _ in $(seq 100); do PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1 || fail "the private server did not start: $(cat "$work/server.log")"
  start_game "$@"
  PULSE_SERVER=unix:$socket timeout 6 parec -d norufen_check.monitor --raw --format=s16le --rate=44100 \
    --channels=2 >"$work/heard.raw" || true
  stop "$game"; game=""
  said >&2
  ! grep -q "$no_music_line" "$work/errors" || fail "the game found no sound: $(said)"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/heard.raw" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}
loud_enough() { awk -v a="$1" 'BEGIN { exit !(a > 0.001) }'; }

echo "--- a server found through PULSE_RUNTIME_PATH, no XDG_RUNTIME_DIR"
start_server ""
level=$(heard "$work/server/native" PULSE_RUNTIME_PATH="$work/server")
echo "RMS amplitude $level"
loud_enough "$level" || fail "the music was not heard through PULSE_RUNTIME_PATH (RMS $level)"
stop "$server"; server=""

echo "--- a server found through client.conf's default-server"
mkdir -p "$HOME/.config/pulse" "$work/elsewhere"
echo "default-server = unix:$work/elsewhere/native" >"$HOME/.config/pulse/client.conf"
start_server "socket=$work/elsewhere/native"
level=$(heard "$work/elsewhere/native")
echo "RMS amplitude $level"
loud_enough "$level" || fail "the music was not heard through client.conf (RMS $level)"
stop "$server"; server=""
rm "$HOME/.config/pulse/client.conf"

echo "--- no server: silence, said once"
start_game XDG_RUNTIME_DIR="$work/runtime"
sleep 3
stop "$game"; game=""
if [ ! -e /dev/snd ]; then
  [ "$(said | grep -c "$no_music_line")" = 1 ] || fail "no server and no sound card, yet not said once: $(said)"
fi
echo "all heard"
