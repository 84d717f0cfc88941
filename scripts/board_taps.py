#!/usr/bin/env python3
"""Lists the tiles of a play scene dump (the scripted driver's `dump`) with where to tap them.

    scripts/board_taps.py DUMP.json [--free]

One line per tile on the board: its layer, its picture, whether it can be taken now (its
"ClickZone" is active) and the centre of its rectangle in the driver's design coordinates, ready
to paste as `tap X Y`. With --free only the tiles that can be taken are listed. This is how the
play scripts under tests/scripts were written: dump, pick the taps, check the result, repeat.
"""
import json
import sys


def walk(objects, path=()):
    for o in objects:
        yield path + (o["name"],), o
        yield from walk(o.get("children", []), path + (o["name"],))


def tiles(dump):
    for scene in dump["scenes"]:
        for path, o in walk(scene["objects"]):
            if not o.get("activeInHierarchy") or "TileHandler" not in o.get("components", []):
                continue
            layer = next((p for p in reversed(path) if p.startswith("TileLayer_")), None)
            if layer is None:
                continue
            parts = {c["name"]: c for c in o.get("children", [])}
            picture = parts.get("TileImg", {}).get("image", {}).get("sprite", "?")
            free = parts.get("ClickZone", {}).get("active", False)
            x, y, w, h = o["rect"]
            yield int(layer.split("_")[1]), picture, free, (round(x + w / 2), round(y + h / 2))


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    only_free = "--free" in sys.argv[2:]
    with open(sys.argv[1], encoding="utf-8") as f:
        dump = json.load(f)
    for depth, picture, free, (x, y) in sorted(tiles(dump), key=lambda t: (t[1], -t[0])):
        if only_free and not free:
            continue
        print(f"tap {x} {y}    # layer {depth} {picture} {'free' if free else 'covered'}")


if __name__ == "__main__":
    main()
