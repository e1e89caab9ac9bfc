#!/bin/bash
# A machine that starts with its clock wrong holds the game at its last time; once the clock is right, the game goes on
# at the real time and the days turn again. So does a clock that was set ahead and is right after a restart.
# Usage: clock_wrong_at_start.sh DRIVE
set -euo pipefail

source "$(dirname "$0")/save_folder.bash" "$1"

# In ticks, tenths of a microsecond since the year 1.
ticks_at() {
    echo $(($(date -ud "$1" +%s) * 10000000 + 621355968000000000))
}

# Fails unless the trusted time, in ticks, lies in the minute after the given time.
expect_trusted_near() {
    local start
    start=$(ticks_at "$2")
    (($1 >= start && $1 < start + 600000000)) || {
        echo "the trusted time is $1, not within a minute after $2" >&2
        exit 1
    }
}

"$drive" --data "$data" --utc 2027-03-01T04:00:00Z <<<'enter
wait 1' >/dev/null

# Three hours later the machine starts with its clock at 02:00; the game is started again, and the clock set right.
trusted=$("$drive" --data "$data" --utc 2027-03-01T02:00:00Z <<'SCRIPT'
enter
expect timeAnomalyDetected true
expect timeAnomalyHeldAtStart true
# Quit and start again before the clock is set right: the same boot, but the hold is kept with the save.
restart 10
expect timeAnomalyHeldAtStart true
clock 18000
waitfor 设备时间已恢复正常
expect timeAnomalyDetected false
expect timeAnomalyHeldAtStart false
restart 86400
wait 1
expect timeAnomalyDetected false
expect dailyKey "2027-03-02"
state lastTrustedUtcTicks
SCRIPT
)
expect_trusted_near "$trusted" 2027-03-02T07:00:00Z

# Set a day ahead while playing, then started again two days later with the clock right.
"$drive" --data "$data" --utc 2027-03-02T08:00:00Z <<'SCRIPT' >/dev/null
enter
clock 86400
waitfor 检测到设备时间异常
expect timeAnomalyDirection 1
SCRIPT
trusted=$("$drive" --data "$data" --utc 2027-03-04T08:00:00Z <<'SCRIPT'
enter
wait 1
expect timeAnomalyDetected false
# The day turns at the next refresh of the calendar.
wait 30
expect dailyKey "2027-03-04"
state lastTrustedUtcTicks
SCRIPT
)
expect_trusted_near "$trusted" 2027-03-04T08:00:00Z
