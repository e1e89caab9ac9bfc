# Sourced by the journeys that play on from a seasoned save.
# played_save DRIVE DAYS: has playthrough, beside DRIVE, play DAYS days into a new folder $data, removed on exit.
played_save() {
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    "$(dirname "$1")/playthrough" --days "$2" --data "$data" >/dev/null
}
