#!/bin/bash
# A machine that keeps a login name as an older build stored it, as it was typed, plays under that name's account and
# shows the name cleaned. Its transfer code is read by a new machine where the player logs in with the name shown.
# Usage: transfer_from_a_kept_name.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/../core/save_folder.bash" "$1"

kept_and_shown=(
    "测测测测测测测测测测测测测测测测测测测测|测测测测测测测测测测测测测测测测"
    "青  岚|青 岚"
    "<剑>|＜剑＞"
)
for pair in "${kept_and_shown[@]}"; do
    kept=${pair%|*} shown=${pair#*|} old=$data/old new=$data/new
    rm -rf "$old" "$new"
    "$drive" --data "$old" <<<enter >/dev/null
    sed -i "s/\"Ambrevast.LocalLogin.Name\":\"无名\"/\"Ambrevast.LocalLogin.Name\":\"$kept\"/" "$old/settings.json"
    grep -qF "\"Ambrevast.LocalLogin.Name\":\"$kept\"" "$old/settings.json"

    # Each copy prints its segment; they go round to the first again.
    "$drive" --data "$old" >"$data/copied" <<SCRIPT
enter
expect playerName "$shown"
set spiritStones 4321
tap 全局顶栏/Settings
tap SaveMigration
tap CopyCode
see 角色：$shown
clipboard
tap CopyCode
clipboard
tap CopyCode
clipboard
tap CopyCode
clipboard
SCRIPT
    {
        cat <<SCRIPT
waitfor 健康游戏忠告
tap Answers/Consent
tap Buttons/Agree
tap LoginPage/Login
waitfor 本地模拟登录
type "$shown"
tap 确认登录
wait 0.1
tap 跳过指引
expect playerName "$shown"
tap 全局顶栏/Settings
tap SaveMigration
SCRIPT
        grep '^QRVT1S\.' "$data/copied" | awk '!seen[$0]++' | while read -r segment; do
            printf 'clipboard %s\ntap PasteCode\n' "$segment"
        done
        cat <<SCRIPT
tap ValidateCode
see 迁移码校验通过
see 角色：$shown
settle
audit
shot gallery/transfer_from_a_kept_name.png
tap ConfirmImport
wait 0.1
enter
expect spiritStones 4321
SCRIPT
    } >"$data/receive.drive"
    "$drive" --data "$new" "$data/receive.drive"
done
