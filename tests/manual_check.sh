#!/usr/bin/env bash
# Sets the built manual pages as `man` shows them in an 80-column terminal:
# groff must have nothing to warn about (it cannot break a Japanese line,
# so an overlong one is a warning), and every line of the Japanese page,
# written with explicit breaks, must be set whole, not wrapped at a space.
#   tests/manual_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: manual_check.sh BUILD_DIR}" && pwd)
command -v man >/dev/null || { echo "needs man (scripts/install-deps.sh installs man-db)" >&2; exit 1; }
export LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= MANPAGER=cat PAGER=cat

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for page in doc/norufen.6.gz doc/ja/norufen.6.gz; do
  [ -f "$build/$page" ] || { echo "no $page in the build (is scdoc installed?)" >&2; exit 1; }
  MANWIDTH=80 man -l --warnings "$build/$page" >"$work/80.txt" 2>"$work/warnings.txt"
  if [ -s "$work/warnings.txt" ]; then
    echo "$page at 80 columns:" >&2
    cat "$work/warnings.txt" >&2
    exit 1
  fi
done

# Set wide, each line of the Japanese page is the line as written; set at
# 80 columns, each must still be there whole. The first line is the
# page's heading, spread across the width.
set_page() {  # WIDTH: the Japanese page's body, each line unindented
  MANWIDTH=$1 man -l "$build/doc/ja/norufen.6.gz" 2>/dev/null | tail -n +2 | sed 's/^ *//'
}
set_page 80 >"$work/80.txt"
set_page 200 >"$work/200.txt"
wrapped=$(grep -P '[^\x00-\x7F]' "$work/200.txt" | grep -vxF -f "$work/80.txt" || true)
if [ -n "$wrapped" ]; then
  echo "lines of the Japanese page wrapped at 80 columns:" >&2
  echo "$wrapped" >&2
  exit 1
fi
echo "both manual pages set cleanly at 80 columns"
