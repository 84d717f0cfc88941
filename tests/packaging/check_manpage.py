"""Checks that the manual page lists the options of `quenlode --help`, each with the same value
name and the same description, in the same order, and no others.

usage: check_manpage.py GAME MANPAGE
"""

import re
import subprocess
import sys


def help_options(game):
    """(names, value, description) for each option line of --help."""
    text = subprocess.run([game, "--help"], check=True, capture_output=True, text=True).stdout
    options = []
    for line in text.splitlines():
        m = re.match(r"^  (-\S+)(?: (\S+))?\s{2,}(.*)$", line)
        if m:
            options.append((m.group(1).replace(",", ", "), m.group(2) or "", m.group(3)))
    return options


def plain(roff):
    """Roff text as it reads: escapes undone, fonts dropped."""
    return roff.replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")


def man_options(page):
    """(names, value, description) for each tagged paragraph of the OPTIONS section."""
    section = page.split(".SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
    options = []
    for paragraph in section.split(".TP\n")[1:]:
        tag, description = paragraph.rstrip("\n").split("\n", 1)
        m = re.match(r'^\.BI "(.*) " (.*)$', tag) or re.match(r"^\.B (.*)()$", tag)
        if not m:
            sys.exit(f"check_manpage: an option tag the check cannot read: {tag!r}")
        options.append((plain(m.group(1)), plain(m.group(2)), plain(description.replace("\n", " "))))
    return options


def main():
    game, manpage = sys.argv[1:3]
    expected = help_options(game)
    if len(expected) < 2:
        sys.exit(f"check_manpage: --help listed no options:\n{expected}")
    with open(manpage, encoding="utf-8") as f:
        found = man_options(f.read())
    if found != expected:
        for a, b in zip(expected + [None] * len(found), found + [None] * len(expected)):
            if a != b:
                sys.exit(f"check_manpage: --help says {a}\n  the manual page says {b}")
    print(f"check_manpage: {len(found)} options agree")


if __name__ == "__main__":
    main()
