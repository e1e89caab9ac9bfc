#!/bin/bash
# A month on, Escape leaves a sweep's and a battle's result and a ten-draw's reveal by their confirming buttons, and
# the wheel turns the sect's chronicle through all of the thirty days it keeps.
# Usage: escape_results_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

"$drive" --data "$data" <<'SCRIPT'
enter
set stamina 20
tap Stage0
tap 游历/SweepOne
wait 0.3
see 确定并继续
settle
audit
shot gallery/escape_sweep_late.png
key escape
not 扫荡次数
expect stamina 18

set attack 50000000
tap Stage2
tap 游历/Challenge
tap 跳过
waitfor 战斗胜利
settle
audit
shot gallery/escape_battle_late.png
key escape
not 确认并继续
see 主线进度
expect stamina 16

set summonFlipEnabled true
set fateTokens 9
tap 导航_灵契
tap 阵容/Tab1
tap RecruitPage/Ten
tap 十方契缘
see 收下契缘
audit
key escape
not 收下契缘
see 十次契缘完成
expect fateTokens 0
tap 导航_游历

# A player this far on has long finished the sect's tutorial, whose prompt would take the message band.
set guideActions ["sect_guide_started","panel_游历","sect_entry_seen","sect_unlock_seen","sect_guide_building","sect_guide_recruit","sect_guide_mission","sect_guide_end_turn","sect_world_opened","sect_world_formation","sect_world_scout","sect_world_tactic","sect_world_supply","sect_world_loadout","sect_world_challenge","sect_world_disposition"]
tap 宗门入口
tap 宗门底部导航/Tab0
tap HistoryDetail
wait 0.3
see "1 / 30"
wheel HistoryOlder -29
see "30 / 30"
wheel HistoryOlder -1
see "30 / 30"
wheel SectHistoryPopup/Card/DayLabel 1
see "29 / 30"
settle
audit
shot gallery/sect_chronicle_paged_back.png
key escape
not "29 / 30"
expect stamina 16
expect fateTokens 0
SCRIPT
