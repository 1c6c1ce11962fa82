"""The map check refuses what the game's map reader refuses, and what a writer surely did not mean,
with the line to fix."""

import base64
import sys
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import resources  # noqa: E402
from resources import tmx  # noqa: E402

SAMPLES = Path(__file__).resolve().parents[2] / "Tests" / "Engine" / "Data" / "Maps"

TILESET = """<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4" columns="2">
  <image source="tiles.png" width="16" height="16"/>
 </tileset>"""


def a_map(inside, size='width="2" height="2"', tileset=TILESET):
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" {size} tilewidth="8" tileheight="8">
 {tileset}
{inside}
</map>
"""


def packed(gids, level_bits):
    raw = b"".join(g.to_bytes(4, "little") for g in gids)
    squeezer = zlib.compressobj(9, zlib.DEFLATED, level_bits)
    return base64.b64encode(squeezer.compress(raw) + squeezer.flush()).decode()


def problems(path, text):
    return tmx.validate(path, text)


class MapFormatTest(unittest.TestCase):
    def test_good_maps_and_tilesets_pass(self):
        for sample in ("flipped_tiles.tmx", "paper_tiles.tsx"):
            with self.subTest(sample=sample):
                self.assertEqual(problems(sample, (SAMPLES / sample).read_text()), [])
        layers = [
            '<layer name="a"><data encoding="csv">1,2,\n3,4</data></layer>',
            f'<layer name="b"><data encoding="base64" compression="zlib">{packed([1, 2, 3, 4 | 1 << 31], 15)}</data></layer>',
            f'<layer name="c"><data encoding="base64" compression="gzip">{packed([0, 0, 0, 1], 31)}</data></layer>',
            '<layer name="d"><data><tile gid="1"/><tile/><tile/><tile gid="4"/></data></layer>',
            '<group name="g" offsetx="3"><objectgroup name="Role"><object name="Player" x="4" y="4">'
            '<properties><property name="talk">hello\nthere</property></properties>'
            '<polyline points="0,0 8,-2.5"/></object></objectgroup></group>',
        ]
        self.assertEqual(problems("res/Map/good.tmx", a_map("\n".join(layers))), [])

    def test_the_map_format_takes_maps_and_tilesets(self):
        registry = resources.Registry()
        self.assertEqual(registry.find("res/Map/Puzzle_map_01_1.tmx").name, "tmx")
        self.assertEqual(registry.find("res/Map/tiles.tsx").name, "tmx")

    def test_faulty_maps_are_refused_with_the_line_and_the_reason(self):
        csv = '<layer name="l"><data encoding="csv">{}</data></layer>'
        rows = [
            ("", 1, "no element found"),
            ('<map orientation="orthogonal" width="2"', 1, "unclosed token"),
            (a_map("").replace('orientation="orthogonal"', 'orientation="isometric"'), 2, "isometric"),
            (a_map("", size='width="2" height="2" infinite="1"'), 2, "infinite"),
            (a_map("", size='width="5000" height="5000"'), 2, "more than the game loads"),
            (a_map("", size='width="0" height="2"'), 2, "outside 1..65536"),
            (a_map(csv.format("1,2,3")), 6, "holds 3 cells, the layer 4"),
            (a_map(csv.format("1,2,x,4")), 6, "not a tile id"),
            (a_map(csv.format("1,2,3,5")), 6, "the tile id 5, which no tileset holds"),
            (a_map(csv.format("1,2,3,4") + "\n" + csv.format("1,1,1,1")), 7, 'a second layer "l"'),
            (a_map('<layer name="l" width="3" height="2"><data encoding="csv">1,1,1,1,1,1</data></layer>'), 6,
             "is 3 x 2, its map 2 x 2"),
            (a_map('<layer name="l"><data encoding="base64">AQAAAA*=</data></layer>'), 6, "not base64"),
            (a_map('<layer name="l"><data encoding="base32">AAAA</data></layer>'), 6, 'encoding "base32"'),
            (a_map('<layer name="l"><data encoding="base64" compression="zstd">AAAA</data></layer>'), 6, "zstd"),
            (a_map(f'<layer name="l"><data encoding="base64" compression="zlib">{packed([0] * 4, 31)}</data></layer>'),
             6, "damaged"),
            (a_map(f'<layer name="l"><data encoding="base64" compression="zlib">{packed([0] * 100000, 15)}</data>'
                   '</layer>'), 6, "inflates beyond its layer"),
            (a_map('<layer name="l" opacity="2"><data encoding="csv">1,1,1,1</data></layer>'), 6, "outside 0..1"),
            (a_map('<properties><property name="n" type="int" value="2.5"/></properties>'), 6, "not an int"),
            (a_map('<properties><property name="n" value="1"/><property name="n" value="2"/></properties>'), 6,
             "given twice"),
            (a_map('<properties><property name="n" type="vector" value="1"/></properties>'), 6, "unknown type"),
            (a_map('<objectgroup name="g"/>\n<objectgroup name="g"/>'), 7, 'a second object group "g"'),
            (a_map('<objectgroup name="g">\n<object x="0" y="0" template="t.tx"/></objectgroup>'), 7, "templates"),
            (a_map('<objectgroup name="g">\n<object x="left" y="0"/></objectgroup>'), 7, "not a number"),
            (a_map('<objectgroup name="g"><object x="0" y="0">\n<polyline points="0,0 4"/></object></objectgroup>'),
             7, "x,y x,y"),
            (a_map("", tileset='<tileset firstgid="1" source="/abs/t.tsx"/>'), 3, "relative"),
            (a_map("", tileset='<tileset firstgid="1" source="t.xml"/>'), 3, "not a .tsx file"),
            (a_map("", tileset=TILESET.replace('tilecount="4"', 'tilecount="9"')), 3, "only 4 tiles fit"),
            (a_map("", tileset=TILESET.replace('columns="2"', 'columns="3"')), 3, "2 tiles fit across"),
        ]
        for text, line, why in rows:
            with self.subTest(why=why):
                found = problems("res/Map/bad.tmx", text)
                self.assertTrue(found, "nothing was found")
                self.assertEqual(found[0][0], line, found)
                self.assertIn(why, found[0][1])

    def test_faulty_tilesets_are_refused(self):
        rows = [
            ('<map width="1" height="1"/>', "not <tileset>"),
            ('<tileset name="t" tilewidth="8" tileheight="8"/>', "no <image>"),
            ('<tileset name="t" tilewidth="0" tileheight="8"><image source="a.png"/></tileset>', "outside 1..4096"),
            ('<tileset name="t" tilewidth="8" tileheight="8"><image source="a.jpg"/></tileset>', "not a .png file"),
            ('<tileset name="t" tilewidth="8" tileheight="8" tilecount="4"><image source="a.png"/>'
             '<tile id="4"/></tileset>', "outside 0..3"),
            ('<tileset name="t" tilewidth="8" tileheight="8" margin="2" spacing="1">'
             '<image source="a.png" width="4" height="4"/></tileset>', "no tile fits"),
        ]
        for text, why in rows:
            with self.subTest(why=why):
                found = problems("res/Map/bad.tsx", text)
                self.assertTrue(found, "nothing was found")
                self.assertIn(why, found[0][1])


if __name__ == "__main__":
    unittest.main()
