#!/bin/bash
# Links that lead out of the game's folder stand at the names that the game writes: a link to a file outside it, a link
# to nothing, and a second name of a file outside it. Nothing is written through any of them: the file outside stays
# byte for byte, nothing is made where a link to nothing leads, and the game saves and plays on as ever. Then the same
# beside a damaged main file, at the name of its copy and at the notices'.
# Usage: links_at_save_names.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"
outside=$(mktemp -d)
trap 'rm -rf "$data" "$outside"' EXIT
echo "the player's own file, outside the game's folder" >"$outside/file"
cp "$outside/file" "$outside/as_it_was"

# NAMES KIND: each name made KIND of link, in place of what stood there.
plant() {
    local kind=$1 name
    shift
    for name in "$@"; do
        rm -f "$data/$name"
        case $kind in
            link) ln -s "$outside/file" "$data/$name" ;;
            nowhere) ln -s "$outside/nothing_$name" "$data/$name" ;;
            hard) ln "$outside/file" "$data/$name" ;;
        esac
    done
}
untouched() {
    cmp "$outside/as_it_was" "$outside/file"
    if compgen -G "$outside/nothing_*" >/dev/null; then
        echo "made through a link to nothing: $(ls "$outside")" >&2
        exit 1
    fi
}

# A first start, where the player agrees to the privacy policy, which writes the consent's flag file.
for kind in link nowhere hard; do
    rm -rf "${data:?}"/*
    plant "$kind" privacy_consent settings.json.tmp
    "$drive" --data "$data" <<<login
    untouched
    test "$(cat "$data/privacy_consent")" = 1
    test ! -L "$data/privacy_consent" && test ! -L "$data/settings.json"
done

# A folder that has passed the gate, with a link at the settings' temporary name, and at the save's. The red dots are
# switched each time, so that the settings are written.
rm -rf "${data:?}"/*
"$drive" --data "$data" <<<enter
stones=$(python3 -c 'import json, sys; print(json.loads(json.load(open(sys.argv[1]))["payload"])["spiritStones"])' \
    "$save")
for kind in link nowhere hard; do
    plant "$kind" settings.json.tmp veyrhold_save.json.tmp veyrhold_save.json.bak.tmp
    stones=$((stones + 100))
    "$drive" --data "$data" <<SCRIPT
enter
grant stone:100
tap 全局顶栏/Settings
tap RedDots
tap 全局设置窗口/Card/Close
wait 1
not 存档写入失败
expect spiritStones $stones
restart
login
expect spiritStones $stones
SCRIPT
    untouched
    for name in settings.json settings.json.tmp veyrhold_save.json veyrhold_save.json.tmp veyrhold_save.json.bak.tmp; do
        if [ -L "$data/$name" ]; then
            echo "$kind: $name is still a link" >&2
            exit 1
        fi
    done
    test -f "$data/settings.json"
done

# A damaged main file beside a sound backup: its copy is kept at the first name where nothing of the player's stands,
# and the player is told where.
for kind in link nowhere hard; do
    rm -f "$data"/veyrhold_save.json.invalid* "$data"/veyrhold_save.json.notices*
    echo damaged >"$save"
    plant "$kind" veyrhold_save.json.invalid.recovery veyrhold_save.json.notices.tmp
    copy=veyrhold_save.json.invalid.recovery
    [ "$kind" = nowhere ] || copy=veyrhold_save.json.invalid.2.recovery
    "$drive" --data "$data" <<SCRIPT
login
waitfor 检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档已另存为 $copy
expect spiritStones $stones
tap 知道了
SCRIPT
    untouched
    test "$(cat "$data/$copy")" = damaged
    test ! -L "$data/veyrhold_save.json.notices.tmp"
done
