#!/bin/bash
# Kills the game at random moments while it fights a mainline battle, entrusts a bid to the auction and ends a sect turn,
# and checks that each time it starts again on the last save it completed, holding only amounts that the same play went
# through unbroken: a battle cut off keeps its cost, a bid keeps its stones in the purse or in escrow, a turn ends whole.
# Usage: survives_kill_in_modes.sh DRIVE PLAYTHROUGH KILLS
set -euo pipefail

drive=$1
playthrough=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "kill $kill: $1" >&2
    cat "$work/played" >&2
    exit 1
}

# By day 14 the sect stands and the auction has lots.
"$playthrough" --days 14 --seed 1 --data "$work/start" >/dev/null

# Each phase ends with a grant of a clue, which none of the modes pays or takes, saved before the amount is printed, so
# the clues tell how far the game got.
cat >"$work/play" <<'EOF'
enter
set stamina 200
set sect.actionReserve 18
grant clue:1
state storyClues
tap 游历/Challenge
wait 2
tap BattleTop/Skip
wait 2
tap BattleResultPanel/Card/Confirm
grant clue:1
state storyClues
tap 导航_坊市
tap 坊市/Tab3
tap Lot0/Actions/Entrust
tap Lot0/Actions/Entrust
grant clue:1
state storyClues
tap 宗门入口
tap StartTurn
tap EndTurn
tap EndTurn
wait 1
tap TurnReportPopup/Card/Close
grant clue:1
state storyClues
EOF

# What the modes hold, one line each; opening the auction and the sect afterwards lets them recover what was cut off.
cat >"$work/look" <<'EOF'
state storyClues
state mainStageClears
state stamina
state spiritStones
state auctionLots
state sect.turnNumber
state sect.funds
EOF
{
    echo enter
    cat "$work/look"
    printf 'tap 导航_坊市\ntap 坊市/Tab3\ntap 宗门入口\n'
} >"$work/check"

# One line for each seven that `look` printed. Stones held and stones held in escrow are one purse: a kill may move
# them between the two, never change the sum.
summarise() {
    python3 -c '
import json, sys
lines = sys.stdin.read().split("\n")
for at in range(0, len(lines) - 6, 7):
    clues, clears, stamina, stones, lots, turn, funds = lines[at:at + 7]
    escrow = sum(lot.get("playerEscrow", 0) for lot in json.loads(lots))
    print(clues, clears, stamina, int(stones) + escrow, turn, funds)'
}

# Every state that the game passes through without a kill, looked at after each command.
cp -r "$work/start" "$work/data"
{
    echo enter
    cat "$work/look"
    sed 1d "$work/play" | grep -v '^state storyClues$' | while read -r line; do
        echo "$line"
        cat "$work/look"
    done
} >"$work/reference_script"
"$drive" --data "$work/data" "$work/reference_script" 2>/dev/null | summarise >"$work/reference"
kill=0
[ "$(wc -l <"$work/reference")" = "$(grep -vc '^state storyClues$' "$work/play")" ] || fail "the modes could not be played through"
first_clues=$(head -1 "$work/reference" | cut -d' ' -f1)

for kill in $(seq "$3"); do
    rm -rf "$work/data"
    cp -r "$work/start" "$work/data"
    : >"$work/played"
    "$drive" --data "$work/data" "$work/play" >"$work/played" 2>/dev/null &
    until [ -s "$work/played" ]; do
        kill -0 $! 2>/dev/null || break
        sleep 0.01
    done
    # The phases take about half a second after the first.
    sleep "0.$(printf %02d $((RANDOM % 50)))"
    kill -KILL $! 2>/dev/null && wait $! 2>/dev/null || true

    saved=$(grep -c . "$work/played" || true)
    "$drive" --data "$work/data" "$work/check" >"$work/checked" 2>"$work/errors" || fail "it did not start again: $(cat "$work/errors")"
    ! grep -i '^error' "$work/errors" || fail "it logged an error"
    read -r clues clears stamina purse turn funds < <(summarise <"$work/checked")
    phase=$((clues - first_clues))
    ((phase == saved || phase == saved + 1)) || fail "phase $saved was saved, but phase $phase was loaded"

    # Within a phase the modes save their own steps: each amount must be one that the phase went through.
    loaded=("$clues" "$clears" "$stamina" "$purse" "$turn" "$funds")
    names=(clues clears stamina stones turn funds)
    for i in 1 2 3 4 5; do
        went=$(awk -v clues="$clues" -v column=$((i + 1)) '$1 == clues { print $column }' "$work/reference" | sort -u)
        grep -qx -- "${loaded[i]}" <<<"$went" ||
            fail "in phase $phase ${names[i]} is ${loaded[i]}, but it went through only $(echo $went)"
    done
done
