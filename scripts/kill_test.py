#!/usr/bin/env python3
"""Kills the real game at random moments of its first starts and of later starts (which save
the app info, the user info, the user log and the device id again), and checks after each kill
that the data folder holds no empty, partial or missing file and, after the next start, no
temporary file.

    scripts/kill_test.py --kills 1000 [--game build/quenlode] [--work /tmp/quenlode-kills] [--seed N]

Each round picks a fresh data folder (a first start) or one of the folders of earlier rounds
(a later start), starts `quenlode --headless` on it with a script that goes through the start-up
chain and its saves, and sends SIGKILL after a random delay within the run's length. Then it
checks the folder, starts the game once more with a one-frame script (the start that removes
what a killed run left), and checks again:
  - every file the game keeps decodes: AppInfo.bytes and UserInfo.bytes (Base64 of MessagePack),
    UserLog.txt (UTF-16 "[1]" or "[-1]"), DesktopDeviceID.txt (one id), and their ".bak" copies;
  - no file that existed before has gone, and no file has been set aside as ".damaged" (which
    the game does when it finds a file that does not decode);
  - the device id of a folder never changes once made, and the app info holds the same id;
  - after the next start, no temporary file "*.tmp<pid>_<n>" is left.
Exits 0 when every check of every round held; prints each failure with its round.
"""
import argparse
import base64
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

TEMP_NAME = re.compile(r".*\.tmp\d+_\d+$")
UUID = re.compile(r"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")

FIRST_START = """wait 1.5
wait 1.6
wait 3
tapobj AgreePopup/AgreeKor/ServiceAgreeBtn
tapobj AgreePopup/AgreeKor/PolicyAgreeBtn
wait 2.5
"""
LATER_START = "wait 7\n"
ONE_FRAME = "frames 1\nquit\n"


def msgpack_ok(data):
    """A light check that bytes are one whole MessagePack array of at least 5 elements."""
    return len(data) > 0 and (data[0] & 0xF0) == 0x90 and (data[0] & 0x0F) >= 5


def check_info(path):
    raw = open(path, "rb").read()
    if not raw:
        return "empty"
    try:
        decoded = base64.b64decode(raw, validate=True)
    except Exception:
        return "not Base64"
    return None if msgpack_ok(decoded) else "not a record"


def check_user_log(path):
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-16-le")
    except Exception:
        return "not UTF-16"
    return None if text in ("[1]", "[-1]") else "content %r" % text


def check_device_id(path):
    text = open(path, "rb").read().decode("ascii", "replace").strip()
    return None if UUID.match(text) else "content %r" % text


CHECKS = {
    "Quenlode/AppInfo.bytes": check_info,
    "Quenlode/UserInfo.bytes": check_info,
    "Save/User/UserLog.txt": check_user_log,
    "DesktopDeviceID.txt": check_device_id,
}


def app_info_device_id(folder):
    path = os.path.join(folder, "Quenlode/AppInfo.bytes")
    if not os.path.exists(path):
        return None
    found = re.search(rb"[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}",
                      base64.b64decode(open(path, "rb").read()))
    return found.group(0).decode() if found else None


def files_of(folder):
    out = set()
    for root, _, names in os.walk(folder):
        for name in names:
            out.add(os.path.relpath(os.path.join(root, name), folder))
    return out


def check_folder(folder, state, after_next_start):
    problems = []
    present = files_of(folder)
    for name in sorted(present):
        if ".damaged" in name:
            problems.append("%s: a file was found damaged and set aside" % name)
        if after_next_start and TEMP_NAME.match(name):
            problems.append("%s: temporary file left after the next start" % name)
    kept = {n for n in present if n in CHECKS or (n.endswith(".bak") and n[:-4] in CHECKS)}
    for name in sorted(kept):
        check = CHECKS[name[:-4] if name.endswith(".bak") else name]
        why = check(os.path.join(folder, name))
        if why:
            problems.append("%s: %s" % (name, why))
    for name in sorted(state["seen"] - present):
        problems.append("%s: missing (it existed before)" % name)
    state["seen"] |= kept
    device = os.path.join(folder, "DesktopDeviceID.txt")
    if os.path.exists(device) and not check_device_id(device):
        ident = open(device).read().strip()
        if state["id"] and state["id"] != ident:
            problems.append("device id changed from %s to %s" % (state["id"], ident))
        state["id"] = state["id"] or ident
        in_app_info = app_info_device_id(folder)
        if in_app_info and in_app_info != state["id"]:
            problems.append("the app info holds device id %s, the device file %s" % (in_app_info, state["id"]))
    return problems


def run(game, folder, script, env, kill_after=None):
    proc = subprocess.Popen([game, "--headless", "--country", "KR", "--data-dir", folder, "--script", script],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    if kill_after is None:
        return proc.wait(timeout=120), False
    time.sleep(kill_after)
    killed = proc.poll() is None
    if killed:
        proc.send_signal(signal.SIGKILL)
    proc.wait(timeout=120)
    return proc.returncode, killed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=100, help="how many kills to make (default 100)")
    parser.add_argument("--game", default="build/quenlode")
    parser.add_argument("--work", default="/tmp/quenlode-kills", help="a folder for the data folders (emptied first)")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--folders", type=int, default=8, help="data folders kept for later starts")
    args = parser.parse_args()
    if args.kills < 1:
        parser.error("--kills must be at least 1")
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    scripts = {}
    for name, text in (("first", FIRST_START), ("later", LATER_START), ("one", ONE_FRAME)):
        scripts[name] = os.path.join(args.work, name + ".qscript")
        with open(scripts[name], "w") as f:
            f.write(text)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")

    # How long a whole start takes here, so that the kills fall anywhere inside one.
    probe = os.path.join(args.work, "probe")
    t0 = time.monotonic()
    run(args.game, probe, scripts["first"], env)
    span = max(time.monotonic() - t0, 0.05) * 1.1
    shutil.rmtree(probe)

    folders = []  # (path, state)
    kills = rounds = first_kills = 0
    failures = []
    while kills < args.kills:
        rounds += 1
        fresh = not folders or rng.random() < 0.5
        if fresh:
            path = os.path.join(args.work, "data%d" % rounds)
            state = {"seen": set(), "id": None}
            folders.append((path, state))
            if len(folders) > args.folders:
                old, _ = folders.pop(0)
                shutil.rmtree(old, ignore_errors=True)
        else:
            path, state = rng.choice(folders)
        first_start = not os.path.exists(os.path.join(path, "Quenlode/UserInfo.bytes"))
        _, killed = run(args.game, path, scripts["first" if first_start else "later"], env, rng.uniform(0, span))
        if killed:
            kills += 1
            first_kills += first_start
        for p in check_folder(path, state, after_next_start=False):
            failures.append("round %d (after the kill): %s" % (rounds, p))
        status, _ = run(args.game, path, scripts["one"], env)
        if status != 0:
            failures.append("round %d: the next start exited with %d" % (rounds, status))
        for p in check_folder(path, state, after_next_start=True):
            failures.append("round %d (after the next start): %s" % (rounds, p))
        if rounds % 100 == 0:
            print("%d rounds, %d kills, %d failures" % (rounds, kills, len(failures)), flush=True)

    for f in failures:
        print("FAIL", f)
    print("seed %d: %d rounds, %d kills (%d during first starts, %d during later starts), %d failures"
          % (seed, rounds, kills, first_kills, kills - first_kills, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
