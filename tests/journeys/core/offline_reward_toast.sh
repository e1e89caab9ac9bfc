#!/bin/bash
# On a narrow screen the toast of a claimed offline reward wraps between its rewards, never between a reward's name and
# its figure.
# Usage: offline_reward_toast.sh DRIVE
set -euo pipefail

"$1" --size 720x1280 <<'SCRIPT'
enter
away 691200
wait 5
tap OfflineRewardPopup/Window/Card/Claim
see "已领取洞府收益：修为  +5760; 灵石  +1600; 灵草  +12; 契缘符  +80"
audit
shot gallery/offline_reward_toast.png
expect pendingOfflineSeconds 0
SCRIPT
