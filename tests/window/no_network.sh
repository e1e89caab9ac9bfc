#!/bin/bash
# Plays from the consent through a login and videos, and checks that the game never opened an internet socket.
# Usage: no_network.sh DRIVE JOURNEY
set -euo pipefail

trace=$(mktemp)
trap 'rm -f "$trace"' EXIT

# The leak checker cannot run under a tracer.
ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=network -o "$trace" "$1" "$2"
if grep AF_INET "$trace" >&2; then
    echo "the game used the network" >&2
    exit 1
fi
