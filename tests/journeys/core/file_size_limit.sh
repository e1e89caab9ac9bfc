#!/bin/bash
# The system limits the size of the files that the game may make (ulimit -f) below the size of a save. The game is not
# ended by the signal that the system sends: each save fails, saying why, everything on disk stays as it was, and the
# game plays on. Without the limit the next start saves again.
# Usage: file_size_limit.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"
before=$(mktemp -d)
trap 'rm -rf "$data" "$before"' EXIT

"$drive" --data "$data" <<<'enter
set ore 3'
cp -a "$data/." "$before"
# 15 blocks of 1024 bytes; a new game's save is larger.
(
    ulimit -f 15
    "$drive" --data "$data" <<'SCRIPT'
login
waitfor 存档写入失败：存档文件超过了系统允许的文件大小。当前进度尚未保存，游戏会继续尝试保存
logged 临时档写入失败
tap 知道了
grant ore:1
wait 2
expect ore 4
SCRIPT
)
diff -r "$before" "$data"

"$drive" --data "$data" <<'SCRIPT'
login
expect ore 3
grant ore:2
wait 1
not 存档写入失败
restart
login
expect ore 5
SCRIPT
