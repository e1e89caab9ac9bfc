#!/bin/bash
# Twice in one folder every copy of the save is damaged while the game is closed. Each time the player is told,
# under the save's heading, and each damaged file is kept under a name of its own.
# Usage: damaged_saves.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

# A game that has saved twice leaves a main file and a backup.
"$drive" --data "$data" <<<enter
for incident in first second; do
    for file in "$save" "$save.bak"; do printf '%s damage of %s' "$incident" "${file##*/}" >"$file"; done
    "$drive" --data "$data" <<SCRIPT
not 存档提示
login
waitfor 存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助
see 存档提示
not 设置提示
logged 均无法通过完整性校验
audit
shot gallery/save_damaged_$incident.png
tap 知道了
enter
expect spiritStones 500
SCRIPT
done

expect_kept() {
    if [ "$(cat "$1")" != "$2" ]; then
        echo "${1##*/} holds '$(cat "$1" 2>/dev/null)', not '$2'" >&2
        exit 1
    fi
}
expect_kept "$save.invalid.recovery" "first damage of veyrhold_save.json"
expect_kept "$save.bak.invalid.recovery" "first damage of veyrhold_save.json.bak"
expect_kept "$save.invalid.2.recovery" "second damage of veyrhold_save.json"
expect_kept "$save.bak.invalid.2.recovery" "second damage of veyrhold_save.json.bak"
