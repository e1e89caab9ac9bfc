#!/bin/bash
# A folder at the backup's name is left where it stands: the saves go on without a backup, and the player is told once.
# Usage: blocked_backup.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

"$drive" --data "$data" <<<'enter
set ore 0'
rm "$save.bak"
mkdir -p "$save.bak/kept"
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 存档文件 veyrhold_save.json.bak 的位置被同名文件夹占用，存档会照常保存，但在移走它之前不再保留上一份存档作为备份
audit
shot gallery/save_blocked_backup.png
tap 知道了
grant ore:1
grant ore:1
wait 1
not 存档提示
restart
login
expect ore 2
SCRIPT
[ -d "$save.bak/kept" ] || { echo "the folder at the backup's name was not left as it stood" >&2; exit 1; }
