#!/usr/bin/env bash
# Sets up, builds and plays the default level headless under the default input script.
# Further arguments go to the executable (e.g. -seconds=20 -trace=trace.jsonl).
set -euo pipefail
cd "$(dirname "$0")/.."
Scripts/setup.sh dev MOXUGame
exec build/dev/Binaries/MOXU -project="$PWD" -input=Content/Input/Default.txt "$@"
