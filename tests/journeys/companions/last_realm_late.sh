#!/bin/bash
# Half a year on, the player stands at the top of the last realm and the first fellow at its level 50 of 50: no realm
# is left to reach, so the breakthrough says its cap is the highest, as the level's note does, not that the realm
# falls short.
# Usage: last_realm_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 180

"$drive" --data "$data" <<'SCRIPT'
enter
expect realmIndex 7
expect realmStage 39
tap 导航_灵契
tap 阵容/Slot1
wait 0.3
settle
see 等级 LV.50 / 50
see 已达最高等级
see 突破上限
see 已达最高上限
not 境界不足
audit
shot gallery/fellow_last_realm_late.png
SCRIPT
