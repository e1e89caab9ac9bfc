#!/bin/bash
# On a sect a month on, between two turns, the chronicle's newest day is the turn just ended, whose report is already
# its own entry: the report is read once, not again above it, and the lines of it that are entries of that day, as the
# world's forecast, are read once too, as their own. Once the next turn opens, that day is the newest and the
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
see "宗门第 209 回合 · 11 条动态"
see 第209回合结算：
not 【上轮简报】
# The world's forecast and news of that turn are read once, each as its own entry, and not again in the settlement.
see "【经营】\\n第209回合结算：\\n未使用的6点宗令已随本轮结束失效\\n随职修行：11名弟子获得经验，个人进度可在弟子近况查看。\\n门人近况：祁思齐热心帮助同门，归属感增加，忠诚+3。\\n门人近况：宋未央登高赏景，心情舒畅，疲劳减轻。\\n了尘完成“抢收灵稻”\\n绛绡完成“测绘云潮”\\n烂柯翁完成“截查私珀”\\n宗门结算：灵资 +4312  灵材 +2612  声望 +529  灵粮 +2810\\n主编队远程整编完成，新成员已抵达冰魄谷\\n\\n【天下】\\n节点预告：风调雨顺，仓里堆不下了，目标为冰魄谷（第210回合）\\n\\n【天下】\\n节点事件结算：珀色的雾漫过来，众人忘了手里的活计，冰魄谷受到影响。\\n\\n【天下】\\n神京天策府从稷下学宫手中攻占了虎牢雄关。\\n\\n【经营】"
not 失效\\n神京天策府从稷下学宫手中攻占了虎牢雄关。
not 灵粮 +2810\\n节点预告：
audit
shot gallery/sect_chronicle_report_once_late.png
tap SectHistoryPopup/Card/Close
set sect.actionReserve 6
tap 开启回合
tap HistoryDetail
wait 0.3
see "宗门第 210 回合"
see 【上轮简报】
not 第209回合结算：
audit
tap SectHistoryPopup/Card/Close
expect sect.turnNumber 210
expect sect.turnInProgress true
SCRIPT
