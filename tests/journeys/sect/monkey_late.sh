#!/bin/bash
# Random play on a sect a month on, as a player who has long run it finds it: the roster runs to pages, the chronicle
# and the world are full, and the rest of the game is open around it.
# Usage: monkey_late.sh DRIVE
set -euo pipefail

drive=$1
source "$(dirname "$0")/../played_save.bash"
played_save "$drive" 30

"$drive" --data "$data" <<SCRIPT
enter
tap 宗门入口
tap 宗门底部导航/Tab2
see 门人
audit
shot gallery/sect_members_late.png
monkey 7 300
audit
shot gallery/sect_monkey_late.png
expect sect.founded true
SCRIPT
