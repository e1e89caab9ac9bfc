#!/bin/bash
# The figures' scripts take a data folder only once its start would open at the game: consent given, in the settings
# or in the flag file beside them, and logged in.
# Usage: passed_gate.sh DRIVE
set -euo pipefail

drive=$1
check=$(dirname "$0")/../../scripts/passed_gate.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" --data "$work/at_consent" <<<'wait 3'
"$drive" --data "$work/agreed" <<<'wait 3
tap Answers/Consent
tap Buttons/Agree
wait 1
see 登录'
"$drive" --data "$work/played" <<<login
cp -r "$work/played" "$work/flag_only"
python3 - "$work/flag_only/settings.json" <<'END'
import json, sys
settings = json.load(open(sys.argv[1], encoding="utf-8"))
del settings["veyr_privacy_consent_20260731_native_gate"]
json.dump(settings, open(sys.argv[1], "w", encoding="utf-8"))
END
# Which the game agrees with, on a copy, as it writes the consent back into the settings.
cp -r "$work/flag_only" "$work/flag_only_started"
"$drive" --data "$work/flag_only_started" <<<'wait 3
not 隐私政策'

# VERDICT is `taken`, or what the refusal must say.
expect() {
    local folder=$1 verdict=$2 said
    if said=$(python3 "$check" "$folder" 2>&1); then
        [ "$verdict" = taken ] || { echo "$folder was taken" >&2; exit 1; }
    elif [ "$verdict" = taken ] || [[ $said != *"$verdict"* ]]; then
        echo "$folder: $said" >&2
        exit 1
    fi
}
expect "$work/at_consent" "measured on the consent screen"
expect "$work/agreed" "measured on the login screen"
expect "$work/played" taken
expect "$work/flag_only" taken
expect "$work/played/settings.json" "is not a data folder"
expect "$work/nothing" "is not a data folder"
