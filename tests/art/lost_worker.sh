#!/bin/bash
# Kills one of the bake's workers in the middle of a picture, as a machine short of memory does, and checks that the
# bake ends, saying why and what to do, and that the bake run again goes on from the files that were baked.
# Usage: lost_worker.sh BAKE
set -euo pipefail

bake=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) $(cat "$work/held" 2>/dev/null) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$work/first" >&2
    exit 1
}

# Six icons, each a picture of its own. The first that is drawn is held: the renderer that a worker calls for it
# names that worker and itself in $work/held, and never ends. The others are rendered as usual.
names='^Icons/(close|help|back|swap|plus|minus)$'
mkdir "$work/bin"
cat >"$work/bin/rsvg-convert" <<SCRIPT
#!/bin/bash
if mkdir "$work/claimed" 2>/dev/null; then
    echo "\$PPID \$\$" >"$work/held.draft"
    mv "$work/held.draft" "$work/held"
    exec sleep infinity
fi
exec $(command -v rsvg-convert) "\$@"
SCRIPT
chmod +x "$work/bin/rsvg-convert"
export AMBREVAST_ART_CACHE=$work/cache

PATH=$work/bin:$PATH python3 -B "$bake" "$work/out" "$names" >"$work/first" 2>&1 &
bake_pid=$!
# The other five are baked before the held one's worker is killed, so that all but one are done whatever the order.
until [ -s "$work/held" ] && grep -q "^Art: 5/6 files" "$work/first"; do
    kill -0 "$bake_pid" 2>/dev/null || fail "the bake ended before its held picture was killed"
    sleep 0.05
done
read -r worker renderer <"$work/held"
kill -KILL "$worker"
status=0
wait "$bake_pid" || status=$?
kill "$renderer"
((status != 0)) || fail "a bake that lost a worker ended as though it had baked everything"
grep -qxF "Art: a baking process was killed, perhaps for want of memory, after 5 of 6 files: free some memory and build \
again, which goes on from the files baked" "$work/first" || fail "the bake did not say what killed it and what to do"

python3 -B "$bake" "$work/out" "$names" >"$work/second" 2>&1 || fail "the bake run again failed: $(cat "$work/second")"
grep -qxF "Art: 6 files, 1 newly baked" "$work/second" ||
    fail "the bake run again did not go on from the five baked: $(cat "$work/second")"
for name in close help back swap plus minus; do
    [ -s "$work/out/Veyrhold/Icons/$name.png" ] || fail "Icons/$name was not baked"
done
