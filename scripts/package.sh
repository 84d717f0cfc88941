#!/usr/bin/env bash
# Builds the Debian package build/quenlode_VERSION_ARCH.deb from the Release build (set up and
# built first; a build already up to date is reused as it is), then checks it with
# scripts/check_package.sh: lintian, the menu entry and the software-centre metadata, the game
# unpacked into a scratch folder and played from there, and on CI a real install and removal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
rm -f build/quenlode_*.deb
(cd build && cpack -G DEB)
scripts/check_package.sh build/quenlode_*.deb
