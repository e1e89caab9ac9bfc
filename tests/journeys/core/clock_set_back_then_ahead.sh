#!/bin/bash
# A clock set back and then far ahead, without a restart, is still a wrong clock: the game goes on at its own time,
# and credits none of the month, until the clock is set right again.
# Usage: clock_set_back_then_ahead.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

# In ticks, tenths of a microsecond since the year 1.
ticks_at() {
    echo $(($(date -ud "$1" +%s) * 10000000 + 621355968000000000))
}

"$drive" --data "$data" --utc 2027-03-01T04:00:00Z <<<'enter
wait 1' >/dev/null
trusted=$("$drive" --data "$data" --utc 2027-03-01T04:00:10Z <<'SCRIPT'
enter
clock -86400
waitfor 检测到设备时间异常
settle
clock 2592000
wait 0.5
not 设备时间已恢复正常
wait 2
expect timeAnomalyDetected true
expect timeAnomalyDirection 1
expect dailyKey "2027-03-01"
state lastTrustedUtcTicks
# Set right, the clock is believed again.
clock -2505600
waitfor 设备时间已恢复正常
expect timeAnomalyDetected false
expect dailyKey "2027-03-01"
SCRIPT
)
# The game's time is the second start's and the little played since, not the clock's month ahead.
start=$(ticks_at 2027-03-01T04:00:10Z)
((trusted >= start && trusted < start + 600000000)) || {
    echo "the trusted time is $trusted, more than a minute after $start" >&2
    exit 1
}
