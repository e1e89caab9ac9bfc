#!/bin/bash
# Half a year on, the top of the tower: the endless mounting power raises the enemies' maximum every round. No card
# ever shows more hit points than its maximum, and no line of the battle log begins with a mark of punctuation.
# Usage: tower_top_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 180

{
    printf '%s\n' enter 'set towerHighestFloor 149' 'tap MainMap/Tower' 'tap 问道塔窗口/ContentFrame/Challenge'
    for _ in $(seq 80); do printf '%s\n' 'wait 0.5' texts; done
    printf '%s\n' 'waitfor "第 6 回合" 120s' 'wait 0.5' audit 'shot gallery/battle_tower_top_late.png' texts
} >"$data/script"
"$drive" --data "$data" "$data/script" >"$data/shown"

python3 - "$data/shown" <<'CHECK'
import re, sys
cards = logs = 0
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    if shown := re.fullmatch(r"(\d+)/(\d+)", line):
        cards += 1
        if int(shown[1]) > int(shown[2]):
            sys.exit(f"a card shows {line}, above its maximum")
    if line.startswith("【开战】"):
        logs += 1
        for entry in line.split("\\n"):
            if entry[:1] in "，。；：、！？）》」』】,.;:!?)":
                sys.exit(f"a line of the log begins with punctuation: {entry}")
if not cards or not logs:
    sys.exit("the battle was not shown")
CHECK
