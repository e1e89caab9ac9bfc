# Sourced by the journeys that play on from a seasoned save.
# played_save DRIVE DAYS: has playthrough, beside DRIVE, play DAYS days into a new folder $data, removed on exit.
played_save() {
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    "$(dirname "$1")/playthrough" --days "$2" --data "$data" >/dev/null
}

# A drive command for a player this far on, who has long finished the sect's tutorial, whose prompts would take the
# sect's screen back.
sect_tutorial_done='set guideActions ["sect_guide_started","panel_游历","sect_entry_seen","sect_unlock_seen","sect_guide_building","sect_guide_recruit","sect_guide_mission","sect_guide_end_turn","sect_world_opened","sect_world_formation","sect_world_scout","sect_world_tactic","sect_world_supply","sect_world_loadout","sect_world_challenge","sect_world_disposition"]'
