#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build and its Debian package, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the threading tests alone under
# ThreadSanitizer (only their layers are built there), then the web build in a phone's browser,
# then a short run of every fuzz target over its committed seed corpus, then the static checks:
# clang-tidy over src/ (.clang-tidy) and the format of every C++ file (.clang-format). The game's
# own code builds with -Werror. Fails when any test fails, any fuzz target finds something or a
# check has a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENLODE_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# The Debian package, from that same build (nothing is built again): lintian, the menu entry and
# the software-centre metadata, the game unpacked into a scratch folder and played from there; on
# CI also installed for real with apt-get, played and purged (scripts/check_package.sh).
scripts/package.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENLODE_SANITIZE=ON -DQUENLODE_BENCH=OFF -DQUENLODE_WERROR=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

# TSAN_OPTIONS (halt_on_error) are set per test by the build, so any report fails the run.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENLODE_TSAN=ON -DQUENLODE_WERROR=ON
cmake --build build-tsan -j "$jobs" --target threads_tests
(cd build-tsan && ctest --output-on-failure -j "$jobs")

# The game in a phone's browser: the web build (its libraries once, from Debian's source
# packages, into build-web/deps), then headless Chromium as a 390 x 844 phone: the web app's
# checks (installable, offline, a new build replacing the old) and 1-1 won by touch, a reload and
# an offline start that keep the progress (docs/web.md, docs/web-app.md).
WEB_JOBS="$jobs" scripts/web-test.sh

# Every fuzz target over its seeds and then for a few seconds (QUENLODE_FUZZ_SECONDS), one per
# core; the fuzz build is most of the time this takes. scripts/fuzz.sh runs them for longer.
scripts/fuzz.sh all "${QUENLODE_FUZZ_SECONDS:-5}" --smoke

# The static checks last, so that a finding of theirs never hides a test's result: clang-tidy over
# src/ with the release build's compile commands (about 7 minutes on 2 cores), then the format.
scripts/tidy.sh build
scripts/format.sh --check
