#!/bin/bash
# Half a year on: the screens whose labels and figures, rims and caps were mended, as a seasoned player sees them.
# Usage: late_looks.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 180

"$drive" --data "$data" <<'SCRIPT'
enter
tap 导航_灵契
tap 阵容/Slot1
wait 0.3
settle
see 已达最高等级
not 下级 LV.50
# At the top of the last realm no realm is left to reach: the breakthrough's cap is the highest there is.
expect realmIndex 7
expect realmStage 39
see 已达最高上限
not 境界不足
audit
shot gallery/look_fellow_level_cap_late.png
tap DetailPanel/Close
tap 阵容/Tab1
tap DisclosureButton
wait 0.3
settle
audit
shot gallery/look_odds_late.png
tap DisclosurePanel/Card/Close
tap 导航_修炼
tap GrowthEntry
tap Categories/Category0
wait 0.3
settle
audit
shot gallery/look_growth_window_late.png
tap 修行养成窗口/Panel/Close
tap 全局顶栏/Avatar
tap 装备
tap WeaponSlot
wait 0.3
settle
audit
shot gallery/look_selector_weapon_late.png
# Taken off, the blade is a candidate against an empty slot, which its footer alone says.
tap Unequip
wait 0.3
settle
see 当前槽位为空，穿上即获得
audit
shot gallery/look_selector_candidate_late.png
tap Cards/Item0
wait 0.3
settle
tap ArtifactSlot
wait 0.3
settle
audit
shot gallery/look_selector_artifact_late.png
tap EquipmentSelector/SelectorPanel/Close
tap DetailPanel/Close
tap 导航_游历
tap 宗门入口
wait 1.2
settle
see 下轮产出
audit
shot gallery/look_sect_overview_late.png
tap 宗门底部导航/Tab1
wait 1.2
settle
see 无需宗令
audit
shot gallery/look_sect_buildings_late.png
SCRIPT
