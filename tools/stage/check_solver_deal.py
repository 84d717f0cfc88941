#!/usr/bin/env python3
"""The deal the solver judges is the board the game builds.

Runs `quenlode-stage build` (the play scene's board controller and tile pool in a headless
engine) and `quenlode-stage solve --json` on one stage with one seed, and checks that both hold
the same tiles with the same pictures: tile i of the solver's deal shows picture k exactly when
the built tile in that layer and cell shows the k-th picture of the tile set.

usage: check_solver_deal.py TOOL STAGE SEED...
"""
import json
import subprocess
import sys


def run(args):
    return json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)


def main():
    tool, stage, seeds = sys.argv[1], sys.argv[2], sys.argv[3:]
    for seed in seeds:
        built = run([tool, "build", stage, "--seed", seed])
        solved = run([tool, "solve", stage, "--seed", seed, "--json"])
        board = {(layer["depth"], t["cell"]): t["picture"] for layer in built["layers"] for t in layer["tiles"]}
        deal = {(t["depth"], t["cell"]): t["picture"] for t in solved["taps"]}
        if solved["verdict"] != "winnable":
            print(f"{stage} seed {seed}: verdict {solved['verdict']}; no taps to compare")
            return 1
        if set(board) != set(deal):
            print(f"{stage} seed {seed}: the tiles differ: {sorted(set(board) ^ set(deal))}")
            return 1
        names = {}
        for place, index in deal.items():
            if names.setdefault(index, board[place]) != board[place]:
                print(f"{stage} seed {seed}: picture {index} is both {names[index]} and {board[place]}")
                return 1
        if len(set(names.values())) != len(names):
            print(f"{stage} seed {seed}: two picture indices show one picture")
            return 1
    print(f"{stage}: {len(seeds)} seeds agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
