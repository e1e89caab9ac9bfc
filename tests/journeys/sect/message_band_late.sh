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
${sect_tutorial_done}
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
