"""make_site.py on small sites: what it lists, how the version follows the files, the page tags.

    python3 tests/web/test_make_site.py
"""

import json
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import make_site  # noqa: E402

PAGE = "<!doctype html><html><head><title>t</title></head><body><canvas></canvas></body></html>"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(data)


def worker_build(site):
    """The BUILD object make_site wrote into the site's sw.js."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        text = f.read()
    start = text.index("const BUILD = ") + len("const BUILD = ")
    return json.JSONDecoder().raw_decode(text[start:])[0]


class MakeSiteTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.site = self.tmp.name
        write(os.path.join(self.site, "index.html"), PAGE)
        write(os.path.join(self.site, "quenlode.data"), "data 1")
        write(os.path.join(self.site, "sub dir", "a+b.txt"), "nested")

    def tearDown(self):
        self.tmp.cleanup()

    def test_lists_every_file_but_the_worker_and_hidden_ones(self):
        write(os.path.join(self.site, ".hidden"), "x")
        write(os.path.join(self.site, ".git", "HEAD"), "x")
        build, _ = make_site.make_site(self.site)
        urls = [f["url"] for f in build["files"]]
        self.assertEqual(urls, sorted(urls))
        self.assertIn("sub%20dir/a%2Bb.txt", urls)  # quoted as the worker fetches it
        for name in ("index.html", "quenlode.data", "manifest.webmanifest", "pwa.js", "icon-192.png",
                     "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png"):
            self.assertIn(name, urls)
        self.assertNotIn("sw.js", urls)
        self.assertFalse(any(u.startswith(".") for u in urls))
        self.assertEqual(worker_build(self.site), build)

    def test_version_follows_the_files_and_nothing_else(self):
        first, _ = make_site.make_site(self.site)
        again, _ = make_site.make_site(self.site)
        self.assertEqual(first, again, "a second run on the same files must give the same build")
        write(os.path.join(self.site, "quenlode.data"), "data 2")
        changed, _ = make_site.make_site(self.site)
        self.assertNotEqual(first["version"], changed["version"])
        os.rename(os.path.join(self.site, "sub dir", "a+b.txt"), os.path.join(self.site, "sub dir", "c.txt"))
        renamed, _ = make_site.make_site(self.site)
        self.assertNotEqual(changed["version"], renamed["version"], "a renamed file is a new build")

    def test_page_gets_the_tags_once(self):
        _, changed = make_site.make_site(self.site)
        self.assertTrue(changed)
        _, changed_again = make_site.make_site(self.site)
        self.assertFalse(changed_again)
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as f:
            page = f.read()
        self.assertEqual(page.count('src="pwa.js"'), 1)
        self.assertLess(page.index('rel="manifest"'), page.index("</head>"))

    def test_page_that_includes_pwa_js_is_left_alone(self):
        own = PAGE.replace("</head>", '<script src="pwa.js"></script></head>')
        write(os.path.join(self.site, "index.html"), own)
        _, changed = make_site.make_site(self.site)
        self.assertFalse(changed)

    def test_refuses_a_folder_without_a_page_or_head(self):
        os.remove(os.path.join(self.site, "index.html"))
        with self.assertRaisesRegex(ValueError, "no index.html"):
            make_site.make_site(self.site)
        write(os.path.join(self.site, "index.html"), "<canvas></canvas>")
        with self.assertRaisesRegex(ValueError, "no </head>"):
            make_site.make_site(self.site)

    def test_icons_are_the_sizes_the_manifest_names(self):
        make_site.make_site(self.site)
        with open(os.path.join(self.site, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        named = {(i["src"], i["sizes"]) for i in manifest["icons"]} | {("apple-touch-icon.png", "180x180")}
        for src, sizes in named:
            with open(os.path.join(self.site, src), "rb") as f:
                head = f.read(24)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", src)
            w, h = struct.unpack(">II", head[16:24])
            self.assertEqual(f"{w}x{h}", sizes, src)
        self.assertIn("maskable", {i["purpose"] for i in manifest["icons"]})


if __name__ == "__main__":
    unittest.main()
