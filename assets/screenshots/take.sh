#!/usr/bin/env bash
# Takes the store screenshots with the replay's shot: the title, the shop on
# its first day and the bonus game on its first leg of travel.
#   assets/screenshots/take.sh [PROGRAM]   (default: build/norufen)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../../build/norufen}
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

shoot() {  # NAME SCRIPT: the script's last line shoots into NAME.png
  printf '%s\n' "$2" | "$program" --replay - --save-dir "$saves/$1" >/dev/null
  echo "$here/$1.png"
}
shoot title "wait 500
shot F1 $here/title.png"
shoot shop "wait 20
click F1.C01
wait 3000
shot F2 $here/shop.png"
shoot bonus "#seed 7
wait 500
click F1.C1
click F1.Command1
click F1.Command1
click F1.Command1
click F1.Command1
click F1.Command1
autoanswer on
wait 1500
shot F1 $here/bonus.png"
