#!/usr/bin/env bash
# Runs the clang-tidy checks named in .clang-tidy over the game and its tools, and prints each finding once.
# Exits 1 if there is any. Build options come from the release preset's compile database.
#   scripts/tidy.sh [PATH-REGEX]    for instance: scripts/tidy.sh src/battle/
set -euo pipefail
root=$(readlink -f "$(dirname "$(readlink -f "$0")")/..")
source "$root/scripts/setup.sh"

install_packages
# Not in packages.txt, so that playing does not install a compiler: Debian's default clang-tidy cannot read all of the
# C++20 that GCC 12 compiles here.
if ! command -v run-clang-tidy-16 >/dev/null; then
    echo "Installing: clang-tidy-16"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends clang-tidy-16
fi
cmake -S "$root" --preset release --log-level=WARNING -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

# The build's precompiled headers are GCC's, which clang cannot read, and some warning and vectoriser flags are GCC's
# alone. Give clang-tidy the same commands for the game's and the tools' own files, with each target's precompiled header
# read as text from a copy that has no compiled one beside it.
database=$root/build/release/tidy
mkdir -p "$database"
python3 - "$root" "$database" <<'PY'
import json, re, shlex, shutil, sys
root, database = sys.argv[1], sys.argv[2]
commands = []
for entry in json.load(open(f"{root}/build/release/compile_commands.json")):
    if not re.match(rf"{re.escape(root)}/(src|tools)/", entry["file"]):
        continue
    words = [word for word in shlex.split(entry["command"])
             if word not in ("-Werror", "-Winvalid-pch") and not word.startswith("-fvect-cost-model=")]
    for index, word in enumerate(words):
        if word.endswith("/cmake_pch.hxx") and words[index - 1] == "-include":
            target = word.split("/")[-2].removesuffix(".dir")
            words[index] = shutil.copyfile(word, f"{database}/{target}_pch.hxx")
    commands.append({**entry, "command": shlex.join(words)})
json.dump(commands, open(f"{database}/compile_commands.json", "w"), indent=0)
PY

log=$database/findings.txt
run-clang-tidy-16 -quiet -j 3 -p "$database" -extra-arg=-Wno-unknown-warning-option "${1:-$root/(src|tools)/}" \
    >"$database/output.txt" 2>&1 || true
# It colours its output; take the colours out, then each finding once. A file that clang cannot compile counts too.
sed 's/\x1b\[[0-9;]*m//g' "$database/output.txt" | grep -E '^/.*: (warning|error): |^Error while processing ' |
    sed "s|$root/||" | sort -u >"$log" || true
cat "$log"
if [[ -s $log ]]; then
    echo "$(wc -l <"$log") findings (the whole output is in ${database#$root/}/output.txt)"
    exit 1
fi
echo "no findings"
