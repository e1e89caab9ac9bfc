#!/bin/bash
# Half a year on, the sect's chronicle heads each page with its turn, as the turn counter and the reports count them.
# Usage: chronicle_turns_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 180
turn=$("$drive" --data "$data" <<<$'enter\nstate sect.turnNumber' | tail -1)

"$drive" --data "$data" <<SCRIPT
enter
${sect_tutorial_done}
tap 宗门入口
tap HistoryDetail
wait 0.3
settle
see 宗门第 $((turn - 1)) 回合 · 
not 日 · 
audit
shot gallery/sect_chronicle_turns_late.png
SCRIPT
