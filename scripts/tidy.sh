#!/usr/bin/env bash
# clang-tidy (Debian's clang-tidy package) over the game's sources in src/, with the checks of
# .clang-tidy; fails on any finding. It reads the compile commands of a configured build folder:
#   scripts/tidy.sh [BUILD_DIR]       default: build (configured by scripts/test.sh or by hand)
# TIDY_JOBS sets how many files run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json: configure the build first (cmake -S . -B $build)" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The build's compiler is GCC: clang-tidy's clang leaves the warning switches it does not know.
if run-clang-tidy -p "$build" -j "${TIDY_JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/src/.*\.cpp" >"$log" 2>&1; then
  echo "tidy: src/ passes the checks of .clang-tidy"
else
  # Each finding once (a header's is reported by every file that includes it).
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(error|warning): ' | sort -u
  echo "tidy: findings above (the checks are in .clang-tidy)" >&2
  exit 1
fi
