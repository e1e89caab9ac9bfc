#!/bin/bash
# On a sect a month on, between two turns, the chronicle's newest day is the turn just ended, whose report is already
# its own entry: the report is read once, not again above it. Once the next turn opens, that day is the newest and the
# last report heads it.
# Usage: chronicle_report_once_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

"$drive" --data "$data" <<SCRIPT
enter
${sect_tutorial_done}
expect sect.turnNumber 210
expect sect.turnInProgress false
tap 宗门入口
tap HistoryDetail
wait 0.3
see "宗门第 209 日 · 11 条动态"
see 第209回合结算：
not 【上轮简报】
audit
shot gallery/sect_chronicle_report_once_late.png
tap SectHistoryPopup/Card/Close
set sect.actionReserve 6
tap 开启回合
tap HistoryDetail
wait 0.3
see "宗门第 210 日"
see 【上轮简报】
not 第209回合结算：
audit
tap SectHistoryPopup/Card/Close
expect sect.turnNumber 210
expect sect.turnInProgress true
SCRIPT
