#!/usr/bin/env python3
"""subset_fonts.py --out DIR [--assets DIR] [--src DIR] --text-font FONT... [--emoji-font FONT]

Writes into DIR, under their own file names, the game's fonts cut to the characters the game can
show, for the web build's packed files (a phone downloads them on every first visit; the full
Nanum and colour-emoji fonts are 20 MB, nearly all of it glyphs no text of ours uses).

The characters kept:
  - ASCII U+0020..U+007E: what the code writes (numbers, scores, "1-1", "3/5", "x2", ":") and what
    a player types into the editor's fields;
  - every character of every text file under the assets folder (*.csv, *.json, *.txt): the string
    tables of both languages, the scenes' and templates' literal texts, the agreement texts;
  - every non-ASCII character of the game's sources (*.h, *.cpp): the texts the code writes
    itself, such as the editor's notices and the " · " between status lines.
The set is taken at build time from those files, so a new text in a table brings its glyphs
with it at the next build.

The text fonts keep all of those characters they have. The emoji font keeps only what the text
fonts lack, since text is drawn from the emoji font only then; when no character needs it, it is
not written at all (the tile pictures are drawn from it at build time, not in the page).

Needs fontTools (Debian's python3-fonttools).
"""

import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT_SUFFIXES = (".csv", ".json", ".txt")
SOURCE_SUFFIXES = (".h", ".cpp")
ASCII = {chr(c) for c in range(0x20, 0x7F)}
# The hinting editor's own sources, which the Nanum fonts carry; no renderer reads them.
VTT_SOURCES = ["TSI0", "TSI1", "TSI2", "TSI3", "TSI5"]


def characters_of_files(root, suffixes, non_ascii_only):
    """Every character of the files under root whose names end in one of suffixes."""
    found = set()
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(suffixes):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8-sig") as f:
                try:
                    text = f.read()
                except UnicodeDecodeError as e:
                    raise SystemExit(f"subset_fonts: {path} is not UTF-8: {e}")
            found.update(c for c in text if not non_ascii_only or ord(c) > 0x7E)
    return found


def game_characters(assets, src):
    """The code points the game can show: ASCII, the asset texts, the sources' non-ASCII texts."""
    chars = set(ASCII)
    chars |= characters_of_files(assets, TEXT_SUFFIXES, non_ascii_only=False)
    if src:
        chars |= characters_of_files(src, SOURCE_SUFFIXES, non_ascii_only=True)
    # Line breaks and tabs are layout, not glyphs.
    return {ord(c) for c in chars if ord(c) >= 0x20}


def cmap_of(path):
    font = TTFont(path, lazy=True)
    try:
        return set(font.getBestCmap())
    finally:
        font.close()


def write_subset(font_path, unicodes, out_dir):
    """Writes font_path cut to unicodes into out_dir under its own name; returns the new path."""
    options = subset.Options()
    options.layout_features = ["*"]  # the emoji font's joined sequences, the text fonts' kerning
    options.notdef_outline = True  # a missing character still shows the box it shows on desktop
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.glyph_names = False
    options.drop_tables += VTT_SOURCES
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    out = os.path.join(out_dir, os.path.basename(font_path))
    subset.save_font(font, out, options)
    font.close()
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder for the cut fonts")
    parser.add_argument("--assets", default="assets", help="the game's assets folder")
    parser.add_argument("--src", default="src", help="the game's sources ('' for none)")
    parser.add_argument("--text-font", action="append", required=True, help="a text font (repeatable)")
    parser.add_argument("--emoji-font", help="the colour emoji font, used where the text fonts lack a character")
    args = parser.parse_args(argv)

    if not os.path.isdir(args.assets):
        raise SystemExit(f"subset_fonts: no assets folder {args.assets}")
    wanted = game_characters(args.assets, args.src)
    os.makedirs(args.out, exist_ok=True)
    # Nothing of an earlier run stays: an emoji font no longer needed must not be packed.
    for name in os.listdir(args.out):
        if name.endswith((".ttf", ".otf")):
            os.remove(os.path.join(args.out, name))

    lacking = None
    for path in args.text_font:
        have = cmap_of(path)
        out = write_subset(path, wanted & have, args.out)
        missing = wanted - have
        lacking = missing if lacking is None else lacking | missing
        print(f"subset_fonts: {os.path.basename(path)}: {len(wanted & have)} of {len(wanted)} characters, "
              f"{os.path.getsize(path)} -> {os.path.getsize(out)} bytes")
    if args.emoji_font:
        needed = lacking & cmap_of(args.emoji_font)
        name = os.path.basename(args.emoji_font)
        if needed:
            out = write_subset(args.emoji_font, needed, args.out)
            print(f"subset_fonts: {name}: {len(needed)} characters the text fonts lack, "
                  f"{os.path.getsize(args.emoji_font)} -> {os.path.getsize(out)} bytes")
        else:
            print(f"subset_fonts: {name}: no text needs it, left out")
        lacking -= needed
    if lacking:
        print("subset_fonts: no font has " + " ".join(f"U+{c:04X}" for c in sorted(lacking)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
