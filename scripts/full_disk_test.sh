#!/bin/sh
# The real game on a full disk and on a read-only folder (a tiny tmpfs; needs root to mount).
#   scripts/full_disk_test.sh [build/quenlode]
# A first start fills the data folder; then the disk is filled up and the game started again: its
# saves must fail with the system's reason in the log, leave every kept file as it was and no
# temporary file behind. With room again the next start saves. Then the folder is made read-only,
# with the same checks. Exits nonzero at the first check that fails.
set -eu
GAME=$(realpath "${1:-build/quenlode}")
MNT=$(mktemp -d /tmp/quenlode-full.XXXXXX)
DATA=$MNT/data
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
fail() { echo "FAIL: $*"; exit 1; }
cleanup() { umount "$MNT" 2>/dev/null || true; rmdir "$MNT" 2>/dev/null || true; }
trap cleanup EXIT
mount -t tmpfs -o size=2m tmpfs "$MNT" || { echo "cannot mount a tmpfs (not root?)"; exit 2; }

cat > "$MNT/../quenlode-first.qscript" <<'EOF'
wait 1.5
wait 1.6
wait 3
tapobj AgreePopup/AgreeKor/ServiceAgreeBtn
tapobj AgreePopup/AgreeKor/PolicyAgreeBtn
wait 2.5
EOF
printf 'wait 7\n' > "$MNT/../quenlode-later.qscript"
KEPT="Quenlode/AppInfo.bytes Quenlode/UserInfo.bytes Save/User/UserLog.txt DesktopDeviceID.txt"
sums() { (cd "$DATA" && for f in $KEPT; do md5sum "$f" "$f.bak" 2>/dev/null || true; done); }
no_temps() { ! find "$DATA" -name '*.tmp[0-9]*_[0-9]*' | grep -q . || fail "temporary file left: $(find "$DATA" -name '*.tmp*')"; }
start() { "$GAME" --headless --country KR --data-dir "$DATA" --script "$1" > "$MNT/../quenlode-out.txt" 2>&1 || true; }

start "$MNT/../quenlode-first.qscript"
for f in $KEPT; do [ -s "$DATA/$f" ] || fail "first start did not write $f"; done
before=$(sums)

# The disk full: the app info saves of a later start fail.
dd if=/dev/zero of="$MNT/filler" bs=4k 2>/dev/null || true
start "$MNT/../quenlode-later.qscript"
grep -q "app info is not saved.*No space left on device" "$MNT/../quenlode-out.txt" ||
  fail "full disk: the app info's failed save is not logged with its reason: $(cat "$MNT/../quenlode-out.txt")"
! grep -q "Success" "$MNT/../quenlode-out.txt" || fail "full disk: a failure reported as Success"
[ "$(sums)" = "$before" ] || fail "full disk: a kept file changed"
no_temps
echo "full disk: saves failed with the reason logged, every file kept"

# Room again: the next start saves.
rm "$MNT/filler"
start "$MNT/../quenlode-later.qscript"
! grep -q "not saved\|not kept" "$MNT/../quenlode-out.txt" || fail "with room again a save still failed"
no_temps
echo "room again: the next start saved"

# A read-only folder.
before=$(sums)
mount -o remount,ro "$MNT"
start "$MNT/../quenlode-later.qscript"
mount -o remount,rw "$MNT"
grep -q "user info is not saved.*Read-only file system" "$MNT/../quenlode-out.txt" ||
  fail "read-only: the user info's failed save is not logged with its reason: $(cat "$MNT/../quenlode-out.txt")"
[ "$(sums)" = "$before" ] || fail "read-only: a kept file changed"
echo "read-only folder: saves failed with the reason logged, every file kept"
echo "ok"
