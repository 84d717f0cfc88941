#!/usr/bin/env python3
"""Measures the windowed game on stage 1-1 the way a player meets it, on a private Xvfb display.

    scripts/measure_play.py [--game build/quenlode] [--renderers software,opengl] [--runs 3]
                            [--idle 20]

Each run starts the game in a fresh data folder (a new player in the US: the start-up chain ends
on 1-1 with the first tutorial card), closes the card with the mouse, waits for the board to
settle, then reads:

- idle: the CPU of all the game's threads over --idle seconds of a still board, from
  /proc/PID/task/*/schedstat (run time in ns), as a percentage of one core, and how many frames
  were presented meanwhile;
- tap: from the moment the X server is sent a click on a free tile to the first present after it
  (the game writes each present's time with QUENLODE_PRESENT_LOG), for two tiles 1.5 s apart;
  the board's gift box moves (a picture every fourth frame or so), so most frames before a tap
  drew nothing, some did;
- flight: the CPU over the 0.6 s from three taps 40 ms apart (three tiles in flight at once);
- memory: VmRSS and Pss (smaps_rollup) of the play scene at the end.

Prints one line per run and then min / median / max per renderer. Needs Xvfb and the X client
libraries (scripts/xvfb_mouse.py drives the pointer).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xvfb_mouse  # noqa: E402

# Stage 1-1 on a new player's first start: the card's close button, then its six tiles (three
# kiwis, three sunflowers) in an order that never fills the bar.
CLOSE_CARD = (360, 910)
TAPS = [(320, 490), (400, 570), (400, 650), (320, 570), (320, 650)]


def run_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total


def status_kb(pid, key, name="status"):
    with open(f"/proc/{pid}/{name}") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def presents(log):
    try:
        with open(log) as f:
            return [int(x) for x in f.read().split()]
    except FileNotFoundError:
        return []


def start_xvfb(work):
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    display = os.read(r, 16).decode().strip()
    os.close(r)
    return xvfb, ":" + display


def one_run(game, renderer, idle_seconds, display, work, index):
    data = os.path.join(work, f"data-{renderer}-{index}")
    os.makedirs(data)
    log = os.path.join(work, f"presents-{renderer}-{index}")
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
               QUENLODE_PRESENT_LOG=log)
    if renderer != "default":
        env["SDL_RENDER_DRIVER"] = renderer
    else:
        env.pop("SDL_RENDER_DRIVER", None)
    proc = subprocess.Popen([game, "--data-dir", data, "--country", "US"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(7)
        os.environ["DISPLAY"] = display
        mouse = xvfb_mouse.Mouse()

        def click(x, y, settle=0.1):
            mouse.move(x, y)
            time.sleep(settle)
            t0 = time.monotonic_ns()
            mouse.button(True)
            mouse.button(False)
            return t0

        click(*CLOSE_CARD)
        time.sleep(3)
        shown = len(presents(log))
        before, t_before = run_ns(proc.pid), time.monotonic_ns()
        time.sleep(idle_seconds)
        after, t_after = run_ns(proc.pid), time.monotonic_ns()
        idle = 100.0 * (after - before) / (t_after - t_before)
        idle_presents = len(presents(log)) - shown

        latencies = []
        for x, y in TAPS[:2]:
            t0 = click(x, y)
            time.sleep(1.5)
            later = [p for p in presents(log) if p > t0]
            latencies.append((later[0] - t0) / 1e6 if later else float("nan"))
        # Three tiles in the air at once.
        mouse.move(*TAPS[2])
        time.sleep(0.1)
        before, t_before = run_ns(proc.pid), time.monotonic_ns()
        for x, y in TAPS[2:5]:
            mouse.move(x, y)
            mouse.button(True)
            mouse.button(False)
            time.sleep(0.04)
        time.sleep(0.6 - 0.12)
        after, t_after = run_ns(proc.pid), time.monotonic_ns()
        flight = 100.0 * (after - before) / (t_after - t_before)
        time.sleep(1.5)
        rss = status_kb(proc.pid, "VmRSS") / 1024
        pss = status_kb(proc.pid, "Pss", "smaps_rollup") / 1024
        return {"idle": idle, "idle_presents": idle_presents, "tap": latencies, "flight": flight, "rss": rss,
                "pss": pss}
    finally:
        proc.kill()
        proc.wait()


def spread(values):
    values = [v for v in values if v == v]
    if not values:
        return "-"
    return f"{min(values):.2f} / {statistics.median(values):.2f} / {max(values):.2f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default="build/quenlode")
    ap.add_argument("--renderers", default="software,opengl")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--idle", type=float, default=20)
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="measure-play-")
    xvfb, display = start_xvfb(work)
    results = {}
    try:
        for i in range(args.runs):
            for renderer in args.renderers.split(","):  # alternating, so drift hits both alike
                r = one_run(os.path.abspath(args.game), renderer, args.idle, display, work, i)
                results.setdefault(renderer, []).append(r)
                taps = " ".join(f"{t:.1f}" for t in r["tap"])
                print(f"{renderer:9} idle {r['idle']:6.2f} % ({r['idle_presents']} presents)  tap ms {taps}  "
                      f"flight {r['flight']:6.1f} %  rss {r['rss']:6.1f} MB  pss {r['pss']:6.1f} MB", flush=True)
    finally:
        xvfb.kill()
        xvfb.wait()
    for renderer, rs in results.items():
        print(f"{renderer}: idle % {spread([r['idle'] for r in rs])}; tap ms "
              f"{spread([t for r in rs for t in r['tap']])}; flight % {spread([r['flight'] for r in rs])}; "
              f"RSS MB {spread([r['rss'] for r in rs])}; PSS MB {spread([r['pss'] for r in rs])}")


if __name__ == "__main__":
    main()
