#!/bin/bash
# A save that a newer game wrote is copied aside as it was before this game first writes over it, and the player is
# told once.
# Usage: newer_save.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

"$drive" --data "$data" <<<'enter
set saveVersion 1000'
cp "$save" "$data/as_the_newer_game_left_it"
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 此存档来自更新版本的游戏（存档版本 1000），原存档已另存为 veyrhold_save.json.v1000.newer
audit
shot gallery/save_newer_version.png
tap 知道了
enter
restart
login
wait 2
not 存档提示
SCRIPT

cmp "$data/as_the_newer_game_left_it" "$save.v1000.newer"
if [ -e "$save.v1000.2.newer" ]; then
    echo "the save was copied aside twice" >&2
    exit 1
fi
