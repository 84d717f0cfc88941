#!/usr/bin/env bash
# The game on a phone in a browser, tested from a fresh clone:
#   scripts/web-test.sh
# 1. scripts/web.sh --build-only: the web libraries (once), the assets, the game, the web app
#    in build-web/site/;
# 2. tests/web/setup.sh: chromium, node and the pinned puppeteer-core (npm ci);
# 3. the tests of tools/web (the site maker, the font cutter); tests/web/run.mjs on the site:
#    installable, the service worker, offline, a new build;
# 4. tests/web/play.mjs: the Korean consent, 1-1 won by touch, a reload and an offline start
#    that keep the progress.
# Exits non-zero on the first step that fails. WEB_BUILD names another build folder, WEB_JOBS
# the parallel jobs, WEB_TEST_PORT the port the tests serve on (default 8092).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${WEB_BUILD:-$ROOT/build-web}"
PORT="${WEB_TEST_PORT:-8092}"

elapsed() { echo "$(( $(date +%s) - $1 )) s"; }
start=$(date +%s)
WEB_BUILD="$BUILD" "$ROOT/scripts/web.sh" --build-only
echo "web-test: built ($(elapsed "$start"))"

start=$(date +%s)
"$ROOT/tests/web/setup.sh"
echo "web-test: harness ready ($(elapsed "$start"))"

start=$(date +%s)
# The site tools' own tests (Debian's python: the font cutter needs its fontTools).
/usr/bin/python3 "$ROOT/tests/web/test_make_site.py"
/usr/bin/python3 "$ROOT/tests/web/test_subset_fonts.py"
echo "web-test: site tools tested ($(elapsed "$start"))"

start=$(date +%s)
node "$ROOT/tests/web/run.mjs" --site "$BUILD/site" --out "$BUILD/web-test" --port "$PORT"
node "$ROOT/tests/web/play.mjs" --site "$BUILD/site" --out "$BUILD/web-play" --port "$PORT"
echo "web-test: browser tests passed ($(elapsed "$start")); screenshots in $BUILD/web-test and $BUILD/web-play"
