#!/usr/bin/env python3
"""make_site.py SITE_DIR: makes a built web site of the game an installable app that plays offline.

Run after the game's build has filled SITE_DIR (the page, quenlode.js, .wasm and .data). Writes
into SITE_DIR the manifest, the home-screen icons, pwa.js (links the manifest and icons, registers
the service worker) and sw.js, whose precache list is every file of the folder and whose cache
key is the build's version: a hash of those files, so any change gives a new cache that replaces
the old one. The page needs `<script src="pwa.js"></script>`; if the built index.html lacks it,
the tag and the manifest link are put in front of its </head> (the site's copy only).

Running it twice on the same files gives the same version.
"""

import argparse
import hashlib
import json
import os
import sys
import urllib.parse

import icons

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PWA_DIR = os.path.join(ROOT, "web", "pwa")
PAGE = "index.html"
WORKER = "sw.js"
# What the page must hold; inserted when missing.
PAGE_TAGS = ('<link rel="manifest" href="manifest.webmanifest">\n'
             '<script src="pwa.js"></script>\n')


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write_file(path, data):
    """Writes through a temporary file, so a failed run never leaves half a file in the site."""
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data.encode("utf-8") if isinstance(data, str) else data)
    os.replace(tmp, path)


def write_app_files(site):
    manifest_text = read_text(os.path.join(PWA_DIR, "manifest.webmanifest"))
    theme = json.loads(manifest_text)["theme_color"]
    write_file(os.path.join(site, "manifest.webmanifest"), manifest_text)
    write_file(os.path.join(site, "pwa.js"), read_text(os.path.join(PWA_DIR, "pwa.js")).replace(
        "__QUENLODE_THEME__", theme))
    icons.write_all(site)


def ensure_page_tags(site):
    """Puts the manifest link and pwa.js in the page's head unless pwa.js is already there.
    Returns whether the page was changed."""
    path = os.path.join(site, PAGE)
    page = read_text(path)
    if 'src="pwa.js"' in page:
        return False
    at = page.lower().find("</head>")
    if at < 0:
        raise ValueError(f"{path} has no </head> to put the web app's tags in front of")
    write_file(path, page[:at] + PAGE_TAGS + page[at:])
    return True


def site_files(site):
    """Every file of the site as (url relative to the site, path), sorted; leaves out the worker
    (the browser fetches it itself), hidden files and left-over temporary files."""
    found = []
    for folder, dirs, files in os.walk(site):
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        for name in files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, site).replace(os.sep, "/")
            if rel == WORKER or name.startswith(".") or name.endswith(".tmp"):
                continue
            found.append((urllib.parse.quote(rel), path))
    return sorted(found)


def describe_build(site):
    """The worker's BUILD: the version and, per file, its url, SHA-256 and size."""
    files = []
    whole = hashlib.sha256()
    for url, path in site_files(site):
        with open(path, "rb") as f:
            data = f.read()
        digest = hashlib.sha256(data).hexdigest()
        files.append({"url": url, "sha256": digest, "bytes": len(data)})
        whole.update(f"{url}\0{digest}\n".encode("utf-8"))
    # 16 hex digits (64 bits) tell builds apart with no realistic chance of a clash.
    return {"version": whole.hexdigest()[:16], "files": files}


def write_worker(site, build):
    template = read_text(os.path.join(PWA_DIR, WORKER))
    token = '"__QUENLODE_BUILD__"'
    if template.count(token) != 1:
        raise ValueError(f"{WORKER} template must hold {token} once")
    write_file(os.path.join(site, WORKER), template.replace(token, json.dumps(build, indent=1)))


def make_site(site):
    if not os.path.isfile(os.path.join(site, PAGE)):
        raise ValueError(f"{site} has no {PAGE}: build the site first")
    write_app_files(site)
    changed_page = ensure_page_tags(site)
    build = describe_build(site)
    write_worker(site, build)
    return build, changed_page


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", metavar="SITE_DIR")
    args = parser.parse_args()
    try:
        build, changed_page = make_site(args.site)
    except (OSError, ValueError) as e:
        print(f"make_site: {e}", file=sys.stderr)
        return 1
    if changed_page:
        print(f"make_site: {PAGE} lacked pwa.js; added the manifest link and the pwa.js tag to its head")
    total = sum(f["bytes"] for f in build["files"])
    print(f"make_site: build {build['version']}: {len(build['files'])} files, {total} bytes precached")
    return 0


if __name__ == "__main__":
    sys.exit(main())
