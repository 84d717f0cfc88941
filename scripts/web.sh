#!/usr/bin/env bash
# The game as a web page: builds what changed and serves the page until stopped.
#   scripts/web.sh [--port N] [--build-only]
# 1. scripts/web-deps.sh: the toolchain and the web libraries (once, into build-web/deps/);
# 2. the generated assets from a native build of the asset generator (build-web/host/);
# 3. the game with emscripten (build-web/game/), from the same CMakeLists as the desktop;
# 4. the page in build-web/site/ (index.html, quenlode.js, .wasm, .data) made a web app by
#    tools/web/make_site.py (manifest, icons, service worker), served on
#    http://127.0.0.1:N/ (default 8080) by python3's http.server.
# WEB_BUILD names another build folder; WEB_JOBS the parallel jobs (default 8).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${WEB_BUILD:-$ROOT/build-web}"
PORT=8080
SERVE=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) PORT="${2:?--port needs a number}"; shift 2 ;;
    --build-only) SERVE=0; shift ;;
    *) echo "usage: scripts/web.sh [--port N] [--build-only]" >&2; exit 2 ;;
  esac
done
case "$PORT" in ''|*[!0-9]*) echo "web: --port wants a number, got $PORT" >&2; exit 2 ;; esac

JOBS="${WEB_JOBS:-8}"
export NODE_PATH=/usr/share/nodejs
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-/work}" CCACHE_DIR="${CCACHE_DIR:-/work/.ccache}" CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
else
  LAUNCHER=()
fi

"$ROOT/scripts/web-deps.sh" "$BUILD"

elapsed() { echo "$(( $(date +%s) - $1 )) s"; }

start=$(date +%s)
if [ ! -f "$BUILD/host/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENLODE_TESTS=OFF -DQUENLODE_BENCH=OFF \
    "${LAUNCHER[@]}" >/dev/null
fi
cmake --build "$BUILD/host" --target generated_assets -j "$JOBS" >/dev/null
echo "web: generated assets ready ($(elapsed "$start"))"

start=$(date +%s)
if [ ! -f "$BUILD/game/build.ninja" ]; then
  emcmake cmake -S "$ROOT" -B "$BUILD/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUENLODE_WEB_DEPS="$BUILD/deps/prefix" -DQUENLODE_WEB_ASSETS_GEN="$BUILD/host/assets-gen" >/dev/null
fi
cmake --build "$BUILD/game" -j "$JOBS"
echo "web: game built ($(elapsed "$start"))"

SITE="$BUILD/site"
mkdir -p "$SITE"
cp "$ROOT/web/index.html" "$SITE/index.html"
for f in quenlode.js quenlode.wasm quenlode.data; do
  cp "$BUILD/game/$f" "$SITE/$f"
done
# The web app around the game: manifest, icons, the service worker with this build's file list.
python3 "$ROOT/tools/web/make_site.py" "$SITE"
ls -l "$SITE" | awk 'NR > 1 { printf "web: %-12s %10d bytes\n", $9, $5 }'

[ "$SERVE" -eq 1 ] || exit 0
echo "web: serving $SITE on http://127.0.0.1:$PORT/ (Ctrl-C stops)"
cd "$SITE"
exec python3 -m http.server "$PORT" --bind 127.0.0.1
