#!/usr/bin/env bash
# Lists the functions of src/ that a whole session of play never enters: every journey, a long monkey over a new
# and a late game, and 30 days of playthrough, in a build that counts what runs.
#   scripts/unentered.sh [list-file]        needs gcovr (apt-get install gcovr)
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
out=${1:-$root/build/coverage/unentered.txt}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
command -v gcovr >/dev/null || { echo "gcovr is missing: apt-get install gcovr" >&2; exit 1; }

build=$root/build/coverage
[[ -f $build/build.ninja ]] || cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage
# The counts are written beside objects that a compiler cache would not rebuild.
CCACHE_DISABLE=1 ninja -C "$build" -j "$jobs" drive playthrough
find "$build" -name '*.gcda' -delete

unset DISPLAY WAYLAND_DISPLAY
cd "$build"
find "$root/tests/journeys" -name '*.drive' -print0 |
    xargs -0 -P "$jobs" -I{} sh -c './drive "$1" >/dev/null 2>&1 || echo "journey failed: $1" >&2' _ {}
./drive >/dev/null <<'EOF'
enter
monkey 7 300
restart
enter
set realmIndex 9
set mainStageClears 150
grant stone:5000000|token:3000|essence:90000|ore:9000|herb:9000|sand:500|jade:200
monkey 8 400
EOF
./playthrough --days 30 >/dev/null

gcovr -r "$root" --object-directory "$build" --filter "$root/src/" --json "$build/coverage.json" -j "$jobs" 2>/dev/null
python3 - "$build/coverage.json" "$out" <<'EOF'
import json, sys
files = json.load(open(sys.argv[1]))["files"]
lines = sorted({f"{f['file']}:{fn['lineno']}: {fn['name']}"
                for f in files for fn in f.get("functions", []) if fn["execution_count"] == 0})
open(sys.argv[2], "w").write("".join(line + "\n" for line in lines))
entered = sum(fn["execution_count"] > 0 for f in files for fn in f.get("functions", []))
print(f"{entered} functions entered, {len(lines)} never: {sys.argv[2]}")
EOF
