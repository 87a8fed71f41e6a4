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
