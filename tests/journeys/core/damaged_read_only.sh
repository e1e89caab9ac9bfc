#!/bin/bash
# Every copy of the save is damaged, and the folder is read-only when the game starts: the player is told that no copy
# could be kept, and why. Once the folder can be written again, the damaged files are kept before any save could
# rotate them away, and the player is told so.
# Usage: damaged_read_only.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

"$drive" --data "$data" <<<enter
for file in "$save" "$save.bak"; do
    printf 'damage of %s' "${file##*/}" >"$file"
    cp "$file" "$file.as_damaged"
done
"$drive" --data "$data" --read-only <<'SCRIPT'
login
waitfor 存档完整性异常，2 份异常档案都未能另存恢复副本（存档文件夹所在的存储设备为只读）
logged 均无法通过完整性校验
logged 异常档案尚未保留
audit
shot gallery/save_damaged_read_only.png
tap 知道了
waitfor 存档写入失败：存档文件夹所在的存储设备为只读
audit
tap 知道了
readonly off
grant ore:1
waitfor 之前未能保留的 2 份异常档案现已另存为恢复副本：veyrhold_save.json.invalid.recovery、veyrhold_save.json.bak.invalid.recovery
audit
shot gallery/save_damaged_kept_later.png
tap 知道了
waitfor 存档已恢复正常写入，当前进度已保存
tap 知道了
restart
login
wait 2
not 存档提示
expect ore 6
SCRIPT

for file in "$save" "$save.bak"; do cmp "$file.as_damaged" "$file.invalid.recovery"; done
