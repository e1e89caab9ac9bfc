#!/bin/bash
# Pipes stand at names the game opens before it starts. It never waits on one: at a name that it writes, the temporary
# name and the settings', the pipe is removed as a name, never opened, and the file is made new in its place; one at
# the notices' temporary name, which nothing writes here, is left alone. One at the main file's name, where the game
# only moves files to, keeps the save out and is told by what it is. No pipe is opened.
# Usage: pipes_at_save_names.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

# Plays the script on standard input, and fails as soon as any of the game's threads waits on a pipe, as an open of one
# with nothing at its other end waits for good.
play_never_waiting() {
    "$drive" --data "$data" <&0 &
    local game=$! thread
    while kill -0 "$game" 2>/dev/null; do
        for thread in /proc/"$game"/task/*; do
            if [ "$(cat "$thread/wchan" 2>/dev/null)" = wait_for_partner ]; then
                kill -KILL "$game"
                echo "the game waits on a pipe" >&2
                exit 1
            fi
        done
        sleep 0.1
    done
    wait "$game"
}

for name in veyrhold_save.json.tmp veyrhold_save.json.notices.tmp settings.json.tmp; do mkfifo "$data/$name"; done
play_never_waiting <<'SCRIPT'
enter
grant ore:1
not 存档提示
restart
login
wait 2
not 存档提示
expect ore 6
SCRIPT
for name in veyrhold_save.json.tmp settings.json.tmp; do test ! -e "$data/$name" && test ! -L "$data/$name"; done
test -f "$data/settings.json"
test -p "$data/veyrhold_save.json.notices.tmp"

rm -f "$data"/veyrhold_save.json*
mkfifo "$save"
play_never_waiting <<'SCRIPT'
login
waitfor 存档写入失败：存档文件 veyrhold_save.json 的位置被同名的管道、设备之类占用。当前进度尚未保存，游戏会继续尝试保存
logged 新主档提升失败
logged 文件移动失败
audit
shot gallery/save_pipe_at_main.png
tap 知道了
SCRIPT
test -p "$save"
