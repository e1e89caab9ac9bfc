# Sourced by a journey that goes on from a save a month on, with drive's path as its argument: sets `drive`, and
# plays thirty days into `data`, a folder that goes when the journey ends.
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$(dirname "$drive")/playthrough" --days 30 --data "$data" >/dev/null
