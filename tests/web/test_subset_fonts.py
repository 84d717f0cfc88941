"""subset_fonts.py on small asset folders with the real fonts: what it keeps, what it leaves out.

    /usr/bin/python3 tests/web/test_subset_fonts.py      # Debian's python3 with python3-fonttools
"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import subset_fonts  # noqa: E402

TEXT_FONT = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


@unittest.skipUnless(os.path.exists(TEXT_FONT) and os.path.exists(EMOJI_FONT), "needs fonts-nanum, fonts-noto-color-emoji")
class SubsetFontsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.assets = os.path.join(self.tmp.name, "assets")
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "fonts")
        # A table with a BOM, as spreadsheets save them; a scene; an agreement text; a source.
        write(os.path.join(self.assets, "Tables", "S_Korean.csv"), "\ufeffID,String\nBTN_NEXT,다음\n")
        write(os.path.join(self.assets, "Scenes", "A.json"), '{"text": "\u2605 3"}')
        write(os.path.join(self.assets, "Datas", "terms.txt"), "약관\n")
        write(os.path.join(self.src, "notice.h"), 'constexpr const char* kSaved = "저장 \u00b7 ok";\n')
        # Not text: a picture's bytes and a stage file are never read for characters.
        write(os.path.join(self.assets, "Images", "x.png"), "황")
        write(os.path.join(self.assets, "Save", "Stage_1.1"), "훈")
        self.addCleanup(self.tmp.cleanup)

    def run_tool(self):
        with contextlib.redirect_stdout(io.StringIO()) as printed:
            subset_fonts.main(["--out", self.out, "--assets", self.assets, "--src", self.src,
                               "--text-font", TEXT_FONT, "--emoji-font", EMOJI_FONT])
        return printed.getvalue()

    def cmap(self, name):
        return {chr(c) for c in subset_fonts.cmap_of(os.path.join(self.out, name))}

    def test_keeps_ascii_and_every_text_character_and_nothing_else(self):
        self.run_tool()
        kept = self.cmap("NanumGothic.ttf")
        wanted = set("다음약관저장\u2605\u00b7") | {chr(c) for c in range(0x20, 0x7F)}
        self.assertEqual(wanted, kept)
        self.assertLess(os.path.getsize(os.path.join(self.out, "NanumGothic.ttf")), os.path.getsize(TEXT_FONT) // 20)

    def test_a_new_table_text_brings_its_glyphs_at_the_next_run(self):
        self.run_tool()
        self.assertNotIn("황", self.cmap("NanumGothic.ttf"))
        write(os.path.join(self.assets, "Tables", "S_Korean.csv"), "ID,String\nBTN_NEXT,다음\nTXT_NEW,황금\n")
        self.run_tool()
        self.assertTrue({"황", "금"} <= self.cmap("NanumGothic.ttf"))

    def test_the_emoji_font_only_for_what_the_text_font_lacks(self):
        printed = self.run_tool()
        self.assertFalse(os.path.exists(os.path.join(self.out, "NotoColorEmoji.ttf")))
        self.assertIn("NotoColorEmoji.ttf: no text needs it", printed)

        # A star the text font has stays there; an apple it lacks comes from the emoji font.
        write(os.path.join(self.assets, "Tables", "S_English.csv"), "ID,String\nTXT_FRUIT,\U0001F34E \u2605\n")
        self.run_tool()
        self.assertEqual({"\U0001F34E"}, self.cmap("NotoColorEmoji.ttf"))
        self.assertLess(os.path.getsize(os.path.join(self.out, "NotoColorEmoji.ttf")), 100_000)

        # The text goes again: the emoji font of the earlier run must not stay to be packed.
        os.remove(os.path.join(self.assets, "Tables", "S_English.csv"))
        self.run_tool()
        self.assertEqual(["NanumGothic.ttf"], sorted(os.listdir(self.out)))

    def test_a_text_file_that_is_not_utf8_is_refused_by_name(self):
        with open(os.path.join(self.assets, "Tables", "S_Bad.csv"), "wb") as f:
            f.write(b"ID,String\nX,\xff\xfe\n")
        with self.assertRaises(SystemExit) as caught:
            self.run_tool()
        self.assertIn("S_Bad.csv is not UTF-8", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
