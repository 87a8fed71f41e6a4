#!/usr/bin/env bash
# Builds the Debian package from a finished build, lets lintian judge it,
# unpacks it into a scratch root and checks that the unpacked game runs from
# there and that its launcher and store metadata validate.
#   tests/package_check.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "${1:?usage: package_check.sh BUILD_DIR VERSION}" && pwd)
version=${2:?usage: package_check.sh BUILD_DIR VERSION}
source "$(dirname "$0")/support/installed_game.sh"
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
package=$work/out/norufen_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "cpack made no $(basename "$package")" >&2; ls "$work/out" >&2; exit 1; }
echo "Depends: $(dpkg-deb -f "$package" Depends)"
echo "Recommends: $(dpkg-deb -f "$package" Recommends)"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libc6 fonts-ipafont-gothic qt6-qpa-plugins; do
  [[ $depends == *"$needed"* ]] || { echo "Depends lacks $needed" >&2; exit 1; }
done

# lintian: errors fail the check; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$package" || { echo "lintian found errors" >&2; exit 1; }

root=$work/root
dpkg-deb -x "$package" "$root"
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/norufen.png
  [ -f "$icon" ] || { echo "no ${size}x${size} icon in the package" >&2; exit 1; }
  [[ $(file -b "$icon") == *"PNG image data, $size x $size"* ]] || { echo "$icon is not $size x $size" >&2; exit 1; }
done
[ -f "$root/usr/share/man/man6/norufen.6.gz" ] || { echo "no manual page in the package" >&2; exit 1; }
[ -f "$root/usr/share/man/ja/man6/norufen.6.gz" ] || { echo "no Japanese manual page in the package" >&2; exit 1; }

desktop-file-validate "$root/usr/share/applications/norufen.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

installed_game_runs "$root/usr/games/norufen" "$version" "$build/norufen" "$work/run"
modules=("$root"/usr/lib/*/norufen/norufen_synth.so)
installed_game_loads_its_module "$root/usr/games/norufen" "${modules[0]}" "$work/run"
echo "the unpacked package runs"
