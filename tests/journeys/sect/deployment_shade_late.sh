#!/bin/bash
# On a small screen, on a sect a month on, the battle's preparation shades the whole screen as the sect's other windows
# do, the bars and the map beside it too; the offline rewards that wait on a return come over it, and once it is
# closed the bars take taps again.
# Usage: deployment_shade_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

"$drive" --size 270x480 --data "$data" <<SCRIPT
enter
${sect_tutorial_done}
tap 宗门入口
tap 宗门底部导航/Tab4
wait 1
drag MapViewport -446 -55
tap Node_node_ice_soul_valley
tap NodePopup/NodePopupCard/NodeAction
wait 1
see 出战准备
audit
shot gallery/sect_deployment_shade_late.png
away 7200
wait 2
see 洞府收益
audit
tap OfflineRewardPopup/Window/Card/Close
tap NodeDeploymentPopup/Card/Close
not 出战准备
tap 宗门底部导航/Tab0
see 当前令策
SCRIPT
