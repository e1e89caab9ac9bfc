# Sourced by the journeys that work on the save's files, with drive's path as their argument: sets `drive`, a data
# folder `data` that goes when the journey ends, and `save`, the main save file in it.
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
save=$data/veyrhold_save.json
