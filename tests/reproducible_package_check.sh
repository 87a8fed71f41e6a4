#!/usr/bin/env bash
# Builds the Debian package twice from the same sources, as two builders
# would: from copies of the sources in different folders, one built inside
# its sources and one outside, days apart, under umask 022 and 002, each
# with no compiler cache, and with SOURCE_DATE_EPOCH unset and set to the
# changelog's date. The two packages must be the same bytes; diffoscope
# says where they differ. Then the first build is dated otherwise through
# SOURCE_DATE_EPOCH, and its package must carry that date.
#   tests/reproducible_package_check.sh SOURCE_DIR BUILD_TYPE VERSION
set -euo pipefail
usage="usage: reproducible_package_check.sh SOURCE_DIR BUILD_TYPE VERSION"
sources=$(cd "${1:?$usage}" && pwd)
build_type=${2:?$usage}
version=${3:?$usage}
for tool in cmake cpack dpkg-deb diffoscope faketime; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
jobs=${NORUFEN_CHECK_JOBS:-$(nproc)}
package_name=norufen_${version}_$(dpkg --print-architecture).deb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the sources, without the repository and the build folders.
copy_sources() {
  mkdir -p "$1"
  tar -C "$sources" --exclude-vcs --exclude=./build --exclude='./build-*' -cf - . | tar -C "$1" -xf -
}

# Configures, builds and packs SOURCES in BUILD into OUT, under UMASK, with
# the rest of the arguments (env assignments, faketime) before each command.
# A compiler cache would hand one build's objects to the other, or write
# their paths otherwise: it is turned off.
build_package() {
  local sources=$1 build=$2 out=$3 mask=$4
  shift 4
  (
    umask "$mask"
    run() { env -u SOURCE_DATE_EPOCH CCACHE_DISABLE=1 "$@"; }
    run "$@" cmake -S "$sources" -B "$build" -DCMAKE_BUILD_TYPE="$build_type" >"$out.log" 2>&1 &&
      run "$@" cmake --build "$build" -j "$jobs" >>"$out.log" 2>&1 &&
      run "$@" cpack --config "$build/CPackConfig.cmake" -B "$out" >>"$out.log" 2>&1
  ) || { tail -n 40 "$out.log" >&2; echo "the build in $build failed" >&2; exit 1; }
  [ -f "$out/$package_name" ] || { echo "cpack made no $package_name" >&2; ls "$out" >&2; exit 1; }
}

# The date the package and its manual page carry, as `date` prints it in FORMAT.
package_date() {
  local package=$1 format=$2 root
  root=$(mktemp -d -p "$work")
  dpkg-deb -x "$package" "$root"
  zcat "$root/usr/share/man/man6/norufen.6.gz" | sed -n 's/^\.TH "norufen" "6" "\(.*\)"$/\1/p'
  dpkg-deb --fsys-tarfile "$package" | TZ=UTC tar -tv --full-time | awk '{ print $4 "T" $5 }' | sort -u |
    while read -r stamp; do date --utc --date="${stamp/T/ }Z" "+$format"; done
}

copy_sources "$work/first/norufen-$version"
copy_sources "$work/second/elsewhere/src"
changelog_epoch=$(date --utc --date="$(sed -n 's/^ -- .*>  //p' "$sources/dist/changelog" | head -n 1)" +%s)

build_package "$work/first/norufen-$version" "$work/first/norufen-$version/build" "$work/first/out" 022
build_package "$work/second/elsewhere/src" "$work/second/obj" "$work/second/out" 002 \
  SOURCE_DATE_EPOCH="$changelog_epoch" faketime -f +3d
first=$work/first/out/$package_name
second=$work/second/out/$package_name
if ! diffoscope --no-progress --text - "$first" "$second" >"$work/diffoscope.txt" 2>&1 || ! cmp -s "$first" "$second"; then
  head -n 200 "$work/diffoscope.txt" >&2
  echo "two builds of the same sources gave different packages" >&2
  exit 1
fi
expected=$(date --utc --date="@$changelog_epoch" +%F)
got=$(package_date "$first" %F | sort -u | tr '\n' ' ')
[ "$got" = "$expected " ] || { echo "the package is dated $got, not the changelog's $expected" >&2; exit 1; }

# Another SOURCE_DATE_EPOCH dates the manual page and the package's files
# (in the first build, whose files bear no faked times).
other_epoch=$((changelog_epoch - 86400 * 40))
build_package "$work/first/norufen-$version" "$work/first/norufen-$version/build" "$work/first/other" 022 \
  SOURCE_DATE_EPOCH="$other_epoch"
expected=$(date --utc --date="@$other_epoch" +%F)
got=$(package_date "$work/first/other/$package_name" %F | sort -u | tr '\n' ' ')
[ "$got" = "$expected " ] || { echo "with SOURCE_DATE_EPOCH the package is dated $got, not $expected" >&2; exit 1; }
echo "two builds gave the same $package_name ($(stat -c %s "$first") bytes)"
