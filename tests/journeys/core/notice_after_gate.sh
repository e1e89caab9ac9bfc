#!/bin/bash
# A notice of the save outlives a start that could not show it: the player leaves at the consent screen, and the next
# start, which finds a sound save, still tells what the first found. Once seen, it is not told again.
# Usage: notice_after_gate.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

# The fault that damages the save takes the settings and the consent record with it, so the gate comes back.
lose_settings() { rm -f "$data/settings.json" "$data/privacy_consent"; }

leave_at_gate() {
    "$drive" --data "$data" <<'SCRIPT'
wait 3
see 隐私政策
not 存档提示
SCRIPT
}

# Every copy damaged.
"$drive" --data "$data" <<<enter
lose_settings
for file in "$save" "$save.bak"; do printf 'damage of %s' "${file##*/}" >"$file"; done
leave_at_gate
[ -e "$save.notices" ] || { echo "the notice was not kept beside the save" >&2; exit 1; }
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助
# Shown is not seen: only closing it is.
restart
login
waitfor 存档完整性异常，已额外保留 2 份恢复副本，请勿卸载游戏并联系官方协助
audit
shot gallery/save_notice_after_gate.png
tap 知道了
wait 1
not 存档提示
restart
login
wait 2
not 存档提示
SCRIPT
[ ! -e "$save.notices" ] || { echo "a notice that was seen is still kept" >&2; exit 1; }

# A newer game's save.
"$drive" --data "$data" <<<'enter
set saveVersion 76'
lose_settings
leave_at_gate
"$drive" --data "$data" <<'SCRIPT'
login
waitfor 此存档来自更新版本的游戏（存档版本 76），原存档已另存为 veyrhold_save.json.v76.newer
audit
shot gallery/save_newer_after_gate.png
tap 知道了
restart
login
wait 2
not 存档提示
SCRIPT
[ -e "$save.v76.newer" ] || { echo "the newer game's save was not kept" >&2; exit 1; }
