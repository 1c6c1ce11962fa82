"""The sprite-sheet, bitmap-font and particle checks refuse what the game's readers refuse, with the
line to fix."""

import base64
import gzip
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import resources  # noqa: E402
from resources import bitmap_font, particle, sprite_sheet  # noqa: E402

GOOD_SHEET = """# the heroine's run
picture hero.png
frame hero_run_01.png 0 0 64 96
frame hero_run_02.png 64 0 64 96 rotated
frame hero_run_03.png 0 96 60 90 offset 2 -1 original 70 100
"""

GOOD_FONT = """info face="gold digits" size=30
common lineHeight=36 base=29 scaleW=256 scaleH=64 pages=1
page id=0 file="gold_digits.png"
strip x=0 y=0 width=22 height=30 chars="0123456789x"
char id=32 x=0 y=0 width=0 height=0 xadvance=12
char id=47 x=242 y=0 width=14 height=30 xoffset=1 yoffset=2 xadvance=16 page=0 chnl=15
kerning first=49 second=49 amount=-2
"""

PNG = (b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4"
       b"\x89\x00\x00\x00\rIDATx\x9cc\xf8\xff\xff?\x00\x05\xfe\x02\xfe\xa7V\xbd\xfa\x00\x00\x00\x00IEND\xaeB`\x82")


def effect(**keys):
    values = {"maxParticles": "<real>120</real>", "particleLifespan": "<real>1.5</real>",
              "startColorAlpha": "<real>1</real>", "blendFuncSource": "<integer>770</integer>",
              "blendFuncDestination": "<integer>1</integer>", "textureFileName": "<string>drop.png</string>"}
    values.update(keys)
    body = "\n".join(f"  <key>{k}</key>{v}" for k, v in values.items() if v is not None)
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n{body}\n</dict>\n</plist>\n'


class DrawingFormatsTest(unittest.TestCase):
    def test_good_files_pass_and_their_modules_claim_them(self):
        registry = resources.Registry()
        self.assertEqual(registry.find("Hero/run.sheet").name, "sprite_sheet")
        self.assertEqual(registry.find("res/Play/gold.fnt").name, "bitmap_font")
        self.assertEqual(registry.find("res/Particle/xiayu.plist").name, "particle")
        self.assertEqual(registry.find("Particle/petals.plist").name, "particle")
        self.assertEqual(sprite_sheet.validate("Hero/run.sheet", GOOD_SHEET), [])
        self.assertEqual(bitmap_font.validate("gold.fnt", GOOD_FONT), [])
        self.assertEqual(particle.validate("Particle/a.plist", effect()), [])
        embedded = base64.b64encode(gzip.compress(PNG)).decode()
        self.assertEqual(particle.validate("Particle/a.plist", effect(textureFileName=None,
                                           textureImageData=f"<string>{embedded}</string>")), [])

    def test_sheet_faults_name_their_line(self):
        cases = [
            ("frame a 0 0 10 10\n", 1, "before any picture"),
            ("picture a.png\nframe a 0 0 0 10\n", 2, "from 1"),
            ("picture a.png\nframe a 0 0 10 10 turned\n", 2, "unknown frame option"),
            ("picture a.png\nframe a 0 0 10 10 offset 1\n", 2, "two whole numbers"),
            ("picture a.png\nframe a 0 0 10 10\nframe a 10 0 10 10\n", 3, "already on line 2"),
            ("picture ../a.png\nframe a 0 0 10 10\n", 1, "beside the sheet"),
            ("picture a.png\nframe a 0 0 9000 10\n", 2, "from 1 to 8192"),
        ]
        for text, line, words in cases:
            with self.subTest(text=text):
                found = sprite_sheet.validate("a.sheet", text)
                self.assertTrue(any(l == line and words in m for l, m in found), found)
        self.assertEqual(sprite_sheet.validate("a.sheet", "# nothing\n"), ["no frames"])

    def test_font_faults_name_their_line(self):
        head = 'common lineHeight=12\npage id=0 file="a.png"\n'
        cases = [
            (head + "char id=97 x=0 y=0 width=10\n", 3, "needs height"),
            (head + "char id=97 x=0 y=0 width=10 height=10 heigth=3\n", 3, "no key 'heigth'"),
            (head + "char id=97 x=-1 y=0 width=10 height=10\n", 3, "x is a whole number"),
            (head + "char id=97 x=0 y=0 width=1 height=1 page=2\n", 3, "page 2 has no page line"),
            (head + 'page id=0 file="b.png"\nchar id=97 x=0 y=0 width=1 height=1\n', 3, "already on line 2"),
            (head + 'strip x=8000 y=0 width=100 height=10 chars="abc"\n', 3, "beyond the largest picture"),
            (head + 'char id=97 x=0 y=0 width=1 height=1 face="open\n', 3, "key=value pairs"),
            ('common lineHeight=0\npage id=0 file="a.png"\nchar id=97 x=0 y=0 width=1 height=1\n', 1, "lineHeight"),
        ]
        for text, line, words in cases:
            with self.subTest(text=text):
                found = bitmap_font.validate("a.fnt", text)
                self.assertTrue(any(l == line and words in m for l, m in found), found)
        whole = bitmap_font.validate("a.fnt", "info face=x\n")
        self.assertIn("no common line with the lineHeight", whole)
        self.assertIn("no characters", whole)

    def test_effect_faults_name_their_key(self):
        cases = [
            (effect(maxParticles="<real>5000</real>"), "maxParticles is from 1 to 2000"),
            (effect(particleLifespan="<real>nan</real>"), "particleLifespan is from"),
            (effect(speed="<string>fast</string>"), "speed is a number"),
            (effect(particleLifeSpan="<real>2</real>"), "unknown key 'particleLifeSpan'"),
            (effect(blendFuncDestination="<integer>5</integer>"), "not a blend factor"),
            (effect(textureFileName=None), "no picture"),
            (effect(textureFileName=None, textureImageData="<string>bm90IGEgcGljdHVyZQ==</string>"),
             "not a PNG or JPEG"),
            (effect(textureFileName="<string>../drop.png</string>"), "beside the effect"),
            (effect(maxParticles=None), "no maxParticles"),
        ]
        for text, words in cases:
            with self.subTest(words=words):
                found = particle.validate("Particle/a.plist", text)
                self.assertTrue(any(words in m for _, m in resources.problems_of(found)), found)
        found = resources.problems_of(particle.validate("Particle/a.plist", effect(speed="<string>x</string>")))
        self.assertEqual(found[0][0], effect(speed="<string>x</string>").splitlines().index(
            "  <key>speed</key><string>x</string>") + 1)
        self.assertTrue(particle.validate("Particle/a.plist", effect()[:120]))


if __name__ == "__main__":
    unittest.main()
