#!/bin/bash
# Starts the game where no more files can be opened, first for its tables and its pictures, then for its font, and
# checks that each time a box says so, in the player's words, once the game's window has gone, and that the game ends
# when it is closed; then for its sounds, which are told once and go unheard only until files can be opened again.
# Usage: open_file_limit.sh GAME OPEN_FILE_LIMIT
set -euo pipefail

game=$1
open_file_limit=$2
source "$(dirname "$0")/real_window.bash"

start_display

# The box's window, once it is the only one shown: the game's own has gone by then.
box_alone() {
    local shown names=()
    for shown in $(xdotool search --onlyvisible --class "" 2>/dev/null); do
        names+=("$(xdotool getwindowname "$shown" 2>/dev/null)")
        [ "${names[-1]}" != "Ambrevast 无法启动" ] || box=$shown
    done
    [ -n "$box" ] && ! printf '%s\n' "${names[@]}" | grep -qx Ambrevast
}

# `refused FILES WORDS` starts the game with FILES failing to open, and checks that its box shows and that it said WORDS.
refused() {
    OPEN_FILE_LIMIT=$1 LD_PRELOAD=$open_file_limit "$game" --data "$work/data" 2>"$work/log" &
    pid=$!
    box=""
    await box_alone || fail "no box appeared alone for $1"
    xdotool key --window "$box" Return
    local status=0
    wait "$pid" || status=$?
    ((status == 1)) || fail "the refused start ended with status $status"
    grep -q "$2" "$work/log" || fail "it did not say: $2"
    grep -q "同时打开的文件数已达系统上限" "$work/log" || fail "it did not say that no more files can be opened"
}

refused /Veyrhold/ "无法启动: 游戏数据未能载入，存档没有被改动。"
refused ChineseFont.ttf:/usr/share/fonts/ "无法启动: 游戏的字体无法打开：.*ChineseFont.ttf"

# A sound that cannot be opened is told once, with why, and the game plays on; once files can be opened again, the
# music that was to play starts, and holds its file open as it plays.
fresh_log
: >"$work/limit"
OPEN_FILE_LIMIT=.ogg OPEN_FILE_LIMIT_WHILE=$work/limit LD_PRELOAD=$open_file_limit "$game" --data "$work/data" \
    2>"$work/log" &
pid=$!
await grep -q "声音无法读取：.*\.ogg: 同时打开的文件数已达系统上限" "$work/log" || fail "it did not say why a sound went unheard"
rm "$work/limit"
music_open() {
    ls -l "/proc/$pid/fd" 2>/dev/null | grep -q '\.ogg$'
}
await music_open || fail "the music did not start once its file could be opened"
told_again=$(grep -o "声音无法读取：.*\.ogg" "$work/log" | sort | uniq -d)
[ -z "$told_again" ] || fail "a sound that could not be opened was told more than once: $told_again"
kill -TERM "$pid"
ended_by TERM

# At the system's own limit of six descriptors the font cannot be opened, and the box that says so still shows: the
# process that shows it holds none of the game's files. The sanitizers open files of their own as they check, and find
# none to open at that limit.
if ! ldd "$game" | grep -q libasan; then
    (
        ulimit -n 6
        exec "$game" --data "$work/limited" 2>"$work/log" 3>&- 4>&- 5>&-
    ) &
    pid=$!
    box=""
    await box_alone || fail "no box appeared at a limit of six open files"
    xdotool key --window "$box" Return
    status=0
    wait "$pid" || status=$?
    ((status == 1)) || fail "the start refused at a limit of six open files ended with status $status"
    grep -q "同时打开的文件数已达系统上限" "$work/log" || fail "it did not say that no more files can be opened"
fi

# A picture that cannot be opened, here the window's icon, is told once, with why, and the game plays on.
fresh_log
OPEN_FILE_LIMIT=AppIcon.png LD_PRELOAD=$open_file_limit AMBREVAST_LOG=info "$game" --data "$work/data" 2>"$work/log" &
pid=$!
await grep -q "第一帧已显示" "$work/log" || fail "it did not show its first frame without its icon"
told=$(grep -c "图片无法读取：.*AppIcon\.png: 同时打开的文件数已达系统上限" "$work/log" || true)
((told == 1)) || fail "the icon that could not be opened was told $told times"
kill -TERM "$pid"
ended_by TERM
