#!/usr/bin/env bash
# Sets up, builds and runs the test suite. The optional preset picks the build:
# dev (g++, default) or sanitize (clang with AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
Preset="${1:-dev}"
Scripts/setup.sh "$Preset"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --preset "$Preset" -j "$(nproc)"
