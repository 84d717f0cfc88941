#!/bin/sh
# Installs what the browser tests need: Debian's chromium, node and npm, and the pinned
# puppeteer-core (package-lock.json) into tests/web/node_modules. puppeteer-core downloads no
# browser; the tests drive /usr/bin/chromium.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
missing=""
command -v chromium >/dev/null 2>&1 || missing="$missing chromium"
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  # shellcheck disable=SC2086
  $sudo apt-get install -y --no-install-recommends $missing
fi
cd "$here"
npm ci --no-audit --no-fund
