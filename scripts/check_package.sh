#!/usr/bin/env bash
# Checks a Debian package of the game (scripts/package.sh makes it): lintian finds no error; the
# menu entry and the software-centre metadata validate; unpacked into a scratch folder, the game
# starts from the menu entry's command line, prints the package's version and plays a scripted
# stage from there (its two shots become build/packaging/screenshots/). On CI (CI=true, as root)
# it is also installed for real with apt-get, played, and purged, leaving none of its files.
#
# usage: scripts/check_package.sh build/quenlode_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$(realpath "$1")
id=org.quenlode.Quenlode
script=$PWD/packaging/installed_play.qscript
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

fail() { echo "check_package: $*" >&2; exit 1; }

# lintian prints its findings; an error fails the check, warnings are shown and pass.
echo "check_package: lintian $(basename "$deb")"
lintian --fail-on error "$deb" || fail "lintian found errors"

# The menu entry's command line, its field codes (%f, %U, ...) left out: no file is opened here.
exec_line() { sed -n 's/^Exec=//p' "$1" | head -n 1 | sed 's/ %[a-zA-Z]//g'; }

# Plays the script with the game the entry at $1 starts, with PATH led by $2, in folder $3.
play_from_entry() {
  local entry=$1 path=$2 run=$3 line said
  line=$(exec_line "$entry")
  [ -n "$line" ] || fail "$entry has no Exec line"
  mkdir -p "$run"
  said=$(cd "$run" && PATH="$path:$PATH" $line --version)
  [ "$said" = "quenlode $version" ] || fail "'$line --version' said '$said', the package is $version"
  (cd "$run" && PATH="$path:$PATH" $line --headless --seed 1 --country US --data-dir "$run/data" \
      --script "$script" > "$run/out.txt" 2>&1) ||
    { cat "$run/out.txt" >&2; fail "the game from '$line' failed its script"; }
  for shot in board win; do [ -s "$run/$shot.png" ] || fail "the run left no $shot.png"; done
}

# --- unpacked into a scratch folder
root=$work/root
dpkg -x "$deb" "$root"
entry=$root/usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "the menu entry does not validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the software-centre metadata does not validate"
python3 - "$root/usr/share/icons/hicolor" "$id" <<'PY' || fail "the icons are not all there"
import struct, sys, xml.etree.ElementTree as ET
theme, name = sys.argv[1:]
for size in (48, 64, 128, 256, 512):
    with open(f"{theme}/{size}x{size}/apps/{name}.png", "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{size}: not a PNG"
    assert struct.unpack(">II", head[16:24]) == (size, size), f"{size}: not {size} x {size}"
assert ET.parse(f"{theme}/scalable/apps/{name}.svg").getroot().tag.endswith("svg"), "the SVG is no SVG"
PY
play_from_entry "$entry" "$root/usr/games" "$work/unpacked"
# The unpacked copy is the one the game read: without its first scene it cannot start.
scenes=$root/usr/share/quenlode/Scenes
mv "$scenes/00.InitScene.json" "$work/"
if (cd "$work" && "$root/usr/games/quenlode" --headless --data-dir "$work/unpacked/data2" --script "$script" \
      > "$work/missing.txt" 2>&1); then
  fail "the unpacked game started without its first scene: it read its data from elsewhere"
fi
grep -q "not found in the assets" "$work/missing.txt" || { cat "$work/missing.txt" >&2; fail "unexpected failure"; }
mv "$work/00.InitScene.json" "$scenes/"
mkdir -p build/packaging/screenshots
cp "$work/unpacked/board.png" "$work/unpacked/win.png" build/packaging/screenshots/
echo "check_package: the unpacked game played its stage; screenshots in build/packaging/screenshots/"

# --- installed for real, then purged
if [ "${CI:-}" != true ] || [ "$(id -u)" -ne 0 ]; then
  echo "check_package: skipping the real install with apt-get: it runs on CI only (CI=true, as root)"
  exit 0
fi
if dpkg-query -W -f='${Status}' quenlode 2>/dev/null | grep -q "install ok installed"; then
  fail "quenlode is installed on this machine already; the check installs and purges its own"
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"
dpkg -L quenlode > "$work/files.txt"
play_from_entry "/usr/share/applications/$id.desktop" /usr/games "$work/installed"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quenlode
if dpkg-query -W -f='${Status}' quenlode 2>/dev/null | grep -q "installed"; then fail "quenlode is still installed"; fi
left=$(while read -r f; do if [ -f "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done < "$work/files.txt")
[ -z "$left" ] || fail "the purge left files behind: $left"
for d in /usr/share/quenlode /usr/share/doc/quenlode; do [ ! -e "$d" ] || fail "the purge left $d"; done
echo "check_package: installed with apt-get, played, purged: nothing left of its $(wc -l < "$work/files.txt") paths"
