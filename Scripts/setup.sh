#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build MOXU, then configures and builds a preset.
#   Scripts/setup.sh <preset> [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."

Packages=(g++ clang lld make cmake libbullet-dev nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev libclang-rt-14-dev)
Missing=()
for Package in "${Packages[@]}"; do
	dpkg-query -W -f='${Status}' "$Package" 2>/dev/null | grep -q "install ok installed" || Missing+=("$Package")
done
if [ ${#Missing[@]} -gt 0 ]; then
	echo "Installing: ${Missing[*]}"
	Sudo=""
	[ "$(id -u)" -eq 0 ] || Sudo="sudo"
	$Sudo apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $Sudo apt-get install -y -qq "${Missing[@]}" >/dev/null
fi

Preset="${1:-dev}"
shift || true
cmake --preset "$Preset" >/dev/null
Jobs="$(nproc)"
if [ $# -gt 0 ]; then
	cmake --build --preset "$Preset" -j "$Jobs" --target "$@"
else
	cmake --build --preset "$Preset" -j "$Jobs"
fi
