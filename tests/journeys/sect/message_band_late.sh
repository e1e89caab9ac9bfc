#!/bin/bash
# On a sect a month on, with every office held by a disciple who rises a level at the turn's end, the turn's
# summary in the message band is read whole: the band grows to its largest height and scrolls the rest.
# Usage: message_band_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

offices=""
n=0
for building in hall gate estate academy mission array; do
    for slot in 0 1 2; do
        n=$((n + 1))
        offices+="${offices:+,}{\"buildingId\":\"$building\",\"memberKind\":\"disciple\",\"memberId\":\"disciple_$(printf %04d "$n")\",\"slotIndex\":$slot}"
    done
done
lowered=""
for n in $(seq 0 17); do lowered+="set sect.disciples.$n.level 1"$'\n'"set sect.disciples.$n.exp 0"$'\n'; done

"$drive" --data "$data" <<SCRIPT
enter
# A player this far on has long finished the sect's tutorial, whose prompt would take the band back.
set guideActions ["sect_guide_started","panel_游历","sect_entry_seen","sect_unlock_seen","sect_guide_building","sect_guide_recruit","sect_guide_mission","sect_guide_end_turn","sect_world_opened","sect_world_formation","sect_world_scout","sect_world_tactic","sect_world_supply","sect_world_loadout","sect_world_challenge","sect_world_disposition"]
tap 宗门入口
set sect.assignments [$offices]
${lowered}set sect.turnInProgress true
set sect.actionPoints 6
tap EndTurn
wait 0.3
audit
shot gallery/sect_message_band_late_warning.png
tap EndTurn
wait 0.3
tap TurnReportPopup/Card/Close
see 随职修行
audit
shot gallery/sect_message_band_late_report.png
drag ActionMessage 0 900
wait 0.3
audit
shot gallery/sect_message_band_late_scrolled.png
SCRIPT
