# Shared by the installation checks: runs an installed copy of the game and
# checks that it found its own data. Source it; it defines installed_game_runs.

# installed_game_runs PROGRAM VERSION REFERENCE_PROGRAM WORK
# PROGRAM must print its version and draw the title screen headless exactly as
# REFERENCE_PROGRAM (the build tree's game) draws it.
installed_game_runs() {
  local program=$1 version=$2 reference=$3 work=$4
  local said
  said=$("$program" --version)
  [ "$said" = "norufen $version" ] || { echo "--version printed '$said', not 'norufen $version'" >&2; return 1; }

  local script='wait 500
shot F1 SHOT
'
  mkdir -p "$work/saves" "$work/reference-saves"
  "$program" --replay - --save-dir "$work/saves" <<<"${script/SHOT/$work/title.png}" >"$work/replay.jsonl" ||
    { echo "the installed game's replay failed" >&2; return 1; }
  "$reference" --replay - --save-dir "$work/reference-saves" <<<"${script/SHOT/$work/reference.png}" >/dev/null

  local size kind
  size=$(stat -c %s "$work/title.png")
  kind=$(file -b "$work/title.png")
  echo "installed game's shot: $kind, $size bytes"
  case $kind in "PNG image data, "*) ;; *) echo "the shot is not a PNG" >&2; return 1 ;; esac
  [ "$size" -gt 8000 ] || { echo "the shot is only $size bytes: a blank screen?" >&2; return 1; }
  cmp -s "$work/title.png" "$work/reference.png" ||
    { echo "the installed game draws the title otherwise than the build tree's game" >&2; return 1; }
}

# installed_game_loads_its_module PROGRAM MODULE WORK
# Starts PROGRAM's desktop game off screen, with a JACK server named so that
# it tries to play music (a PulseAudio server counts only when it answers),
# and checks that it loads the synthesizer module MODULE (the dynamic linker
# tells which file it opened).
installed_game_loads_its_module() {
  local program=$1 module=$2 work=$3
  mkdir -p "$work/desktop-saves"
  QT_QPA_PLATFORM=offscreen JACK_DEFAULT_SERVER=norufen-check LD_DEBUG=files LD_DEBUG_OUTPUT="$work/linker" \
    "$program" --save-dir "$work/desktop-saves" >/dev/null 2>&1 &
  local game=$! loaded=""
  for _ in $(seq 200); do
    loaded=$(grep -ho 'calling init: [^ ]*norufen_synth\.so' "$work"/linker.* 2>/dev/null | head -1) || true
    [ -n "$loaded" ] && break
    sleep 0.05
  done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  loaded=${loaded#calling init: }
  if [ -z "$loaded" ]; then
    local asked
    asked=$(grep -ho 'file=[^ ]*norufen_synth\.so' "$work"/linker.* 2>/dev/null | head -1) || true
    echo "the installed game did not load its synthesizer module${asked:+ (it asked for ${asked#file=})}" >&2
    return 1
  fi
  [ "$loaded" -ef "$module" ] || { echo "the installed game loaded $loaded, not its own $module" >&2; return 1; }
  echo "installed game's module: $loaded"
}
