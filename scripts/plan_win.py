#!/usr/bin/env python3
"""Plans taps that win the stage shown in a play scene dump (the scripted driver's `dump`).

    scripts/plan_win.py DUMP.json [WAIT_SECONDS]

Reads the tiles on the board (their layer, picture and rectangle) and those already in the bar,
searches an order of taps that empties the board without filling the bar (depth first, triples
first, states seen once), and prints it as script lines: `tap X Y` then `wait WAIT_SECONDS`
(default 1.3: long enough for a tile to land and a triple to clear before the next tap, so the
bar the script meets is the bar the plan assumed). A tile counts as covered while a tile of a
higher layer overlaps its rectangle, which is the game's cover rule on the grid. Exits 1 when
the stage cannot be won from there.
"""
import json
import sys

BAR = 7


def walk(objects, path=()):
    for o in objects:
        yield path + (o["name"],), o
        yield from walk(o.get("children", []), path + (o["name"],))


def read(dump):
    board, bar = [], []
    for scene in dump["scenes"]:
        for path, o in walk(scene["objects"]):
            if not o.get("activeInHierarchy") or "TileHandler" not in o.get("components", []):
                continue
            parts = {c["name"]: c for c in o.get("children", [])}
            picture = parts.get("TileImg", {}).get("image", {}).get("sprite")
            layer = next((p for p in reversed(path) if p.startswith("TileLayer_")), None)
            if layer is not None:
                board.append((int(layer.split("_")[1]), picture, tuple(o["rect"])))
            elif "InitPosition" in path:
                bar.append(picture)
    return board, bar


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    # Neighbours on one layer touch; only a real overlap (more than a sliver) covers.
    return min(ax + aw, bx + bw) - max(ax, bx) > 2 and min(ay + ah, by + bh) - max(ay, by) > 2


def plan(board, bar):
    n = len(board)
    covers = [[j for j in range(n) if board[j][0] > board[i][0] and overlaps(board[i][2], board[j][2])]
              for i in range(n)]
    seen = set()

    def free(left):
        return [i for i in left if not any(j in left for j in covers[i])]

    def search(left, held):
        if not left:
            return []
        key = (left, tuple(sorted(held.items())))
        if key in seen:
            return None
        seen.add(key)
        moves = free(left)
        # Pictures that complete a triple first, then those already held.
        moves.sort(key=lambda i: -held.get(board[i][1], 0))
        for i in moves:
            pic = board[i][1]
            after = dict(held)
            after[pic] = after.get(pic, 0) + 1
            if after[pic] == 3:
                del after[pic]
            elif sum(after.values()) >= BAR:
                continue
            rest = search(left - {i}, after)
            if rest is not None:
                return [i] + rest
        return None

    held = {}
    for pic in bar:
        held[pic] = held.get(pic, 0) + 1
    return search(frozenset(range(n)), held)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    wait = sys.argv[2] if len(sys.argv) > 2 else "1.3"
    with open(sys.argv[1], encoding="utf-8") as f:
        board, bar = read(json.load(f))
    order = plan(board, bar)
    if order is None:
        print("plan_win: no winning order from this board", file=sys.stderr)
        return 1
    for i in order:
        x, y, w, h = board[i][2]
        print(f"tap {round(x + w / 2)} {round(y + h / 2)}")
        print(f"wait {wait}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
