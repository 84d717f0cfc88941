#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENLODE_TESTS=OFF -DQUENLODE_BENCH=OFF >/dev/null
cmake --build build --target quenlode
exec build/quenlode "$@"
