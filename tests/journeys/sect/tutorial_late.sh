#!/bin/bash
# A sect a month on, played without the tutorial's taps, is not told to build its first hall or to scout its first
# node: the first turn and the world's first battle are long behind it.
# Usage: tutorial_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

"$drive" --data "$data" <<SCRIPT
enter
expect guideActions ["sect_guide_started","panel_游历"]
expect sect.turnNumber 210
tap 宗门入口
wait 0.3
not 首回合已开启
not 首回合已完成
not 天下探索
audit
shot gallery/sect_tutorial_late.png
tap 宗门底部导航/Tab1
tap 宗门底部导航/Tab0
not 首回合已开启
expect sect.lastResolvedSectBattleId "sect_battle_48"
SCRIPT
