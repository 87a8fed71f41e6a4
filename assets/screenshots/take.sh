#!/usr/bin/env bash
# Takes the store screenshots with the replay's shot: the title, the shop on
# its first day and the bonus game on its first leg of travel. In Japanese
# they are title.png, shop.png and bonus.png; with --lang en, the same
# screens in English are title-en.png, shop-en.png and bonus-en.png.
#   assets/screenshots/take.sh [--lang ja|en] [PROGRAM]   (default: ja, build/norufen)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage="usage: take.sh [--lang ja|en] [PROGRAM]"
lang=ja
program=$here/../../build/norufen
while [ $# -gt 0 ]; do
  case $1 in
    --lang) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; lang=$2; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) program=$1; shift ;;
  esac
done
case $lang in
  ja) suffix= ;;
  en) suffix=-en ;;
  *) echo "take.sh: no screenshots in '$lang' (ja or en)" >&2; exit 2 ;;
esac
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

shoot() {  # NAME SCRIPT: the script's last line shoots into NAME.png
  printf '%s\n' "$2" | "$program" --replay - --lang "$lang" --save-dir "$saves/$1" >/dev/null
  echo "$here/$1.png"
}
shoot title$suffix "wait 500
shot F1 $here/title$suffix.png"
shoot shop$suffix "wait 20
click F1.C01
wait 3000
shot F2 $here/shop$suffix.png"
shoot bonus$suffix "#seed 7
wait 500
click F1.C1
click F1.Command1
click F1.Command1
click F1.Command1
click F1.Command1
click F1.Command1
autoanswer on
wait 1500
shot F1 $here/bonus$suffix.png"
