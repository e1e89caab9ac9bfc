#!/bin/bash
# On a sect a month on, the rivals who have long been friends renew their alliances every sixth turn: the chronicle's
# day of a renewal reads as the same day does where no alliance runs out, and the alliance stands for six turns more.
# Usage: chronicle_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30
control=$(mktemp -d)
trap 'rm -rf "$data" "$control"' EXIT
cp -r "$data/." "$control"

# end_turn FOLDER UNTIL [COMMANDS]: ends turn 210 with the oldest alliance held until UNTIL, shows that day in the
# chronicle, and runs COMMANDS there.
end_turn() {
    "$drive" --data "$1" <<SCRIPT
enter
${sect_tutorial_done}
expect sect.turnNumber 210
expect sect.diplomacy.2.factionB "fanyin"
expect sect.diplomacy.2.relation 100
expect sect.diplomacy.2.treatyUntilTurn 213
tap 宗门入口
set sect.diplomacy.2.treatyUntilTurn $2
set sect.turnInProgress true
set sect.actionPoints 0
# The first tap is told what is still to do this turn; the second ends it.
tap EndTurn
waitfor 再次点击“结束回合”确认继续
tap EndTurn
waitfor 第210回合战报
tap TurnReportPopup/Card/Close
tap HistoryDetail
waitfor "宗门第 210 回合"
${3:-}
tap SectHistoryPopup/Card/Close
expect sect.turnNumber 211
expect sect.diplomacy.3.treatyUntilTurn 213
SCRIPT
}

# The entries of turn 210 in a folder's save.
day_210() {
    python3 -c 'import json, sys
state = json.loads(json.load(open(sys.argv[1]))["payload"])
for entry in state["sect"]["historyEntries"]:
    if entry["turn"] == 210: print(entry["category"], entry["text"])' "$1/veyrhold_save.json"
}

# Where no alliance runs out.
end_turn "$control" 213
# The sixth turn of the oldest alliance ends now; the others run to 213 as they were.
end_turn "$data" 210 'settle
audit
shot gallery/sect_chronicle_renewal_day.png
expect sect.diplomacy.2.treaty "alliance"
expect sect.diplomacy.2.treatyUntilTurn 216
expect sect.diplomacy.2.lastChangedTurn 210'
day_210 "$control" >"$control/day"
day_210 "$data" >"$data/day"
[ -s "$control/day" ] || { echo "turn 210 left nothing in the chronicle" >&2; exit 1; }
diff "$control/day" "$data/day" || { echo "the renewal is told in the chronicle" >&2; exit 1; }
