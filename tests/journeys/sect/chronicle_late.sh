#!/bin/bash
# On a sect a month on, the rivals who have long been friends renew their alliances every sixth turn: the chronicle's
# day of a renewal reads like any other, and the alliance stands for six turns more.
# Usage: chronicle_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

"$drive" --data "$data" <<SCRIPT
enter
${sect_tutorial_done}
expect sect.turnNumber 210
expect sect.diplomacy.2.factionB "fanyin"
expect sect.diplomacy.2.relation 100
tap 宗门入口
# The sixth turn of the oldest alliance ends now; the others run to 213 as they were.
set sect.diplomacy.2.treatyUntilTurn 210
set sect.turnInProgress true
set sect.actionPoints 0
# The first tap is told what is still to do this turn; the second ends it.
tap EndTurn
wait 0.3
tap EndTurn
wait 0.3
tap TurnReportPopup/Card/Close
tap HistoryDetail
wait 0.3
see "宗门第 210 日"
settle
not 盟约期满
not 缔结六回合盟约
audit
shot gallery/sect_chronicle_late.png
tap SectHistoryPopup/Card/Close
expect sect.turnNumber 211
expect sect.diplomacy.2.treaty "alliance"
expect sect.diplomacy.2.treatyUntilTurn 216
expect sect.diplomacy.2.lastChangedTurn 210
expect sect.diplomacy.3.treatyUntilTurn 213
SCRIPT
