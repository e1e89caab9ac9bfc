#!/bin/bash
# Only the main file is damaged, cut short, and the backup is sound: the game goes on from the backup, and the
# damaged main file is kept under a numbered name before the backup is saved over it.
# Usage: damaged_main.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

"$drive" --data "$data" <<<'enter
set ore 3'
head -c 100 "$save" >"$data/cut"
cp "$data/cut" "$save"
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档已另存为 veyrhold_save.json.invalid.recovery
audit
shot gallery/save_damaged_main.png
tap 知道了
expect ore 3
SCRIPT
cmp "$data/cut" "$save.invalid.recovery"
