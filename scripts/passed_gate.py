#!/usr/bin/env python3
"""Whether the game started on a data folder would open at the game rather than at the consent or the login, for the
scripts that measure a start or a screen. With a folder as its argument, it exits 1 and says why when it would not.

    scripts/passed_gate.py /tmp/late180"""

import json
import os
import sys

CONSENT_KEY = "veyr_privacy_consent_20260731_native_gate"
LOGIN_KEY = "veyr_hykb_authorized_v1"


def read(path):
    try:
        with open(path, encoding="utf-8") as file:
            return file.read()
    except (OSError, ValueError):
        return None


def why_not_past_the_gate(folder):
    """None when the player agreed and logged in there; otherwise why not, with what would mend it."""
    if not os.path.isdir(folder):
        return f"{folder} is not a data folder"
    try:
        settings = json.loads(read(os.path.join(folder, "settings.json")) or "{}")
    except ValueError:
        settings = {}
    if not isinstance(settings, dict):
        settings = {}
    # The game also takes the consent from the flag file that it keeps beside the settings.
    agreed = settings.get(CONSENT_KEY) == "1" or read(os.path.join(folder, "privacy_consent")) == "1"
    if agreed and settings.get(LOGIN_KEY) == "1":
        return None
    return (f"{folder} has not passed the consent and the login, so the game would be measured on the "
            f"{'login' if agreed else 'consent'} screen: printf 'enter\\n' | build/release/drive --data {folder}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    reason = why_not_past_the_gate(sys.argv[1])
    if reason:
        sys.exit(reason)
