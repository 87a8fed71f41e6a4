#!/usr/bin/env bash
# Installs the game with `cmake --install` into a scratch prefix, moves the
# installation elsewhere and checks that it still runs from there: the
# program finds its data relative to itself.
#   tests/install_check.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "${1:?usage: install_check.sh BUILD_DIR VERSION}" && pwd)
version=${2:?usage: install_check.sh BUILD_DIR VERSION}
source "$(dirname "$0")/support/installed_game.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"

# The layout a Linux desktop expects.
cd "$work/moved"
for file in bin/norufen share/norufen/pictures share/norufen/music share/applications/norufen.desktop \
    share/doc/norufen/copyright share/doc/norufen/changelog.gz; do
  [ -e "$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
modules=(lib/*/norufen/norufen_synth.so)
[ -f "${modules[0]}" ] || { echo "the synthesizer module is not under lib/<multiarch>/norufen/" >&2; exit 1; }
[ ! -e share/norufen/modules ] || { echo "a compiled module under share/" >&2; exit 1; }

installed_game_runs "$work/moved/bin/norufen" "$version" "$build/norufen" "$work/run"
installed_game_loads_its_module "$work/moved/bin/norufen" "$work/moved/${modules[0]}" "$work/run"
echo "the moved installation runs"
