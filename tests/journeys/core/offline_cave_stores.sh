#!/bin/bash
# The cave's entry gathers what its stores have made while the game was open, with no time away: the popup does not
# say the pools hold 0 minutes beside what they pay. Once the video share is claimed, its button stands greyed.
# Usage: offline_cave_stores.sh DRIVE
set -euo pipefail

drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Two hours ago the cave's stores were last gathered.
now=$("$drive" --data "$data" <<<$'enter\nstate stoneLastCollectUtcTicks' | tail -1)
before=$((now - 2 * 3600 * 10000000))
"$drive" --data "$data" <<SCRIPT >"$data/shown"
enter
set stoneLastCollectUtcTicks $before
set fateTokenLastCollectUtcTicks $before
tap 导航_洞府
tap OfflineRewards
wait 0.3
settle
see 灵石  +400
see 契缘符  +20
not 分钟
audit
shot gallery/offline_cave_stores.png
tap 观看视频领取
wait 5.5
settle
see 视频领取奖励\n暂无可领取资源
see 一键领取
audit
shot gallery/offline_video_share_claimed.png
buttons
SCRIPT
grep -q $'^观看视频领取\t.*/Double\t(disabled)$' "$data/shown" ||
    { echo "the video button still acts with nothing left to pay" >&2; exit 1; }
