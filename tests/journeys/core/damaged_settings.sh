#!/bin/bash
# A damaged settings file is copied aside before anything is written over it, and the player, back at the login, is
# told once past it, under the settings' own heading rather than the save's. A number written where text was keeps the
# login, and a folder at either of its names is left.
# Usage: damaged_settings.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"
settings=$data/settings.json

"$drive" --data "$data" <<<enter
cp "$settings" "$data/sound"
for damage in '[1,2,3]' cut; do
    if [ "$damage" = cut ]; then head -c 40 "$data/sound" >"$settings"; else printf '%s' "$damage" >"$settings"; fi
    cp "$settings" "$data/damaged"
    "$drive" --data "$data" <<'SCRIPT'
wait 1
see 登录
not 存档提示
login
waitfor 设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery
see 设置提示
not 存档提示
audit
shot gallery/settings_damaged.png
tap 知道了
restart
login
wait 2
not 存档提示
SCRIPT
    cmp "$data/damaged" "$settings.invalid.recovery"
    rm "$settings.invalid.recovery"
done

# Found beside a damaged save, each is told under its own heading, the save's first.
printf '[1]' >"$settings"
printf 'damage of the main file' >"$save"
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档已另存为 veyrhold_save.json.invalid.recovery
see 存档提示
not 设置提示
tap 知道了
waitfor 设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery
see 设置提示
not 存档提示
tap 知道了
SCRIPT
rm "$settings.invalid.recovery"

sed 's/"veyr_hykb_authorized_v1":"1"/"veyr_hykb_authorized_v1":1/' "$data/sound" >"$settings"
grep -q '"veyr_hykb_authorized_v1":1' "$settings"
"$drive" --data "$data" <<'SCRIPT'
wait 2
not 隐私政策
see 洞府
not 存档提示
SCRIPT
[ ! -e "$settings.invalid.recovery" ] || { echo "a sound file was copied aside" >&2; exit 1; }

# A folder at the settings' temporary name is left as it stands, and the login is kept past it.
rm "$settings"
mkdir -p "$settings.tmp/kept"
"$drive" --data "$data" <<'SCRIPT'
login
restart
wait 2
not 登录后将进行实名认证
see 洞府
SCRIPT
[ -d "$settings.tmp/kept" ] || { echo "the folder at the settings' temporary name was not left" >&2; exit 1; }

# A folder where the settings file goes is left too, and the player is told that no setting outlives the run.
rm -r "$settings" "$settings.tmp"
mkdir -p "$settings/kept"
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 设置文件 settings.json 的位置被同名文件夹占用，在移走它之前设置无法保存，登录等设置不会保留到下次启动
see 设置提示
not 存档提示
audit
tap 知道了
SCRIPT
[ -d "$settings/kept" ] || { echo "the folder at the settings' name was not left" >&2; exit 1; }
