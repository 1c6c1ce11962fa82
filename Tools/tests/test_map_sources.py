"""Map strips and level sources become the TMX maps the stages read, with ground painted where the
terrain is, and a fault in a source names its line."""

import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import resources  # noqa: E402
from resources import level, strip, tmx  # noqa: E402

SAMPLES = Path(__file__).resolve().parent / "maps"

RUN = """strip runner
legend g item type=1
legend r item type=3 trap=4
legend D dj name=4 type=3
|.....g..r....|   # a row may end in a comment
|.@...g..$.D..|
|+....g..$.D+A|
|######.##^###|
"""


def built(module, name, text):
    made = module.convert(name, text)
    maps = [path for path in made if path.endswith(".tmx")]
    assert len(maps) == 1 and all(path.startswith("res/Map/") for path in made)
    document = made[maps[0]].decode()
    assert tmx.validate(maps[0], document) == [], tmx.validate(maps[0], document)
    assert next(data for path, data in made.items() if path.endswith(".png")).startswith(b"\x89PNG")
    return ET.fromstring(document)


def layer(root, name):
    found = root.find(f"layer[@name='{name}']")
    return [int(cell) for cell in found.find("data").text.replace("\n", "").split(",")]


def group(root, name):
    return root.find(f"objectgroup[@name='{name}']").findall("object")


def properties(obj):
    return {p.get("name"): (p.get("type", "string"), p.get("value")) for p in obj.iter("property")}


def assert_refused_at_lines(test, module, path, rows):
    """Each row (source, line, part of the reason) is refused, its first fault at that line."""
    for text, line, why in rows:
        with test.subTest(why=why):
            found = module.validate(path, text)
            test.assertTrue(found, "nothing was found")
            test.assertIn(why, found[0][1])
            test.assertEqual(found[0][0], line, found)


class SamplesTest(unittest.TestCase):
    def test_the_samples_build_into_maps_the_map_check_takes(self):
        registry = resources.Registry()
        for sample in sorted(SAMPLES.iterdir()):
            with self.subTest(sample=sample.name):
                path = "res/Map/" + sample.name
                module = registry.find(path).module
                self.assertIn(module, (strip, level))
                self.assertEqual(module.validate(path, sample.read_text()), [])
                built(module, path, sample.read_text())


class StripTest(unittest.TestCase):
    def test_each_character_becomes_its_tile_and_open_edges_choose_the_tile(self):
        root = built(strip, "res/Map/run.strip", RUN)
        self.assertEqual((root.get("width"), root.get("height"), root.get("tilewidth")), ("13", "4", "32"))
        self.assertEqual([n.get("name") for n in root.findall("layer")], ["block", "land", "trap", "coin"])
        land, trap = layer(root, "land"), layer(root, "trap")
        bottom = 3 * 13
        self.assertEqual([bool(g) for g in land[bottom:]], [c == "#" for c in "######.##^###"])
        self.assertEqual(trap[bottom + 9], strip.TILE_IDS[("trap", 0)] + 1)
        # Open above everywhere; the first cell is closed on its left by the map's edge, the one before
        # the pit open on its right.
        self.assertEqual(land[bottom], 1 + strip.TILE_IDS[("land", 2 | 4 | 8)])
        self.assertEqual(land[bottom + 5], 1 + strip.TILE_IDS[("land", 4 | 8)])
        kinds = {int(t.get("id")): properties(t)["kind"][1] for t in root.iter("tile")}
        self.assertEqual(kinds[strip.TILE_IDS[("block", 5)]], "1")
        self.assertEqual(kinds[strip.TILE_IDS[("coin", 0)]], "3")

    def test_objects_stand_where_the_runner_reads_them(self):
        root = built(strip, "res/Map/run.strip", RUN)
        self.assertEqual([g.get("name") for g in root.findall("objectgroup")], list(strip.GROUP_ORDER))
        player = group(root, "Role")[0]
        # The editor's y is down from the top: row 1's bottom edge is 64 down, 64 above the floor.
        self.assertEqual((player.get("name"), player.get("x"), player.get("y")), ("Player", "32", "64"))
        self.assertIsNotNone(player.find("point"))
        props = group(root, "Prop")
        self.assertEqual([(p.get("name"), p.get("x"), p.get("y")) for p in props],
                         [("0", "272", "48"), ("1", "272", "80")])
        guide, rouser = group(root, "Item")
        self.assertEqual((guide.get("type"), guide.get("x"), guide.get("y"), guide.get("width"), guide.get("height")),
                         ("1", "160", "0", "32", "96"))
        self.assertEqual((rouser.get("type"), properties(rouser)["trap"]), ("3", ("int", "4")))
        trap = group(root, "dj")[0]
        self.assertEqual((trap.get("name"), trap.get("type"), trap.get("height")), ("4", "3", "64"))
        self.assertEqual([o.get("x") for o in group(root, "Live")], ["0", "352"])
        self.assertEqual(group(root, "jitan")[0].get("x"), "400")

    def test_props_without_a_name_take_the_numbers_left(self):
        text = RUN.replace("legend g", "legend 0 prop name=0\nlegend g").replace(".@...g..$", ".@...g.0$")
        root = built(strip, "res/Map/run.strip", text)
        self.assertEqual([p.get("name") for p in group(root, "Prop")], ["0", "1", "2"])

    def test_a_picture_strip_holds_only_its_tiles(self):
        root = built(strip, "res/Map/spikes.strip", "strip picture\ntile 16\n|^^|\n|==|\n")
        self.assertEqual([n.get("name") for n in root.findall("layer")], ["block", "trap"])
        self.assertEqual(root.findall("objectgroup"), [])

    def test_faulty_strips_are_refused_at_the_line(self):
        rows = [
            ("|##|\n", 1, 'first line must be "strip runner"'),
            ("strip runner\nlegend g item\n|#|\n", 2, "an item needs type="),
            ("strip runner\nlegend g item type=4\n|#|\n", 2, "type 4 is outside 1..3"),
            ("strip runner\nlegend D dj name=1 type=2\n|#|\n", 2, "give res=FILE.tmx"),
            ("strip runner\nlegend D dj name=1 type=0 res=../x.tmx\n|#|\n", 2, "relative to res/Map/"),
            ("strip runner\nlegend x lava\n|#|\n", 2, '"lava" is not a tile'),
            ("strip runner\nlegend g item type=1 tlak=a\n|#|\n", 2, "item takes name, type, talk, trap"),
            ("strip picture\nlegend @ player\n|#|\n", 2, "a picture map holds tiles only"),
            ("strip runner\ntile 16\n|#|\n", 2, "a runner map has tiles of 32"),
            ("strip runner\n|@.A|\n|###|\n|##|\n", 4, "this row is 2 wide"),
            ("strip runner\n|@A|\n|##|\n\n|#|\n", 5, "this block has 1 rows"),
            ("strip runner\n|@A| A\n|##|\n", 2, "only a comment may follow"),
            ("strip runner\n|@xA|\n|###|\n", 2, '"x" (map column 1) is not in the legend'),
            ("strip runner\n" + "|.|\n" * 21, 2, "higher than the window"),
            ("strip runner\n|..A|\n|###|\n", 2, "the map has no player"),
            ("strip runner\n|@@A|\n|###|\n", 2, "a second player"),
            ("strip runner\n|@.A|\n|.##|\n", 2, "starts at map column 0 with no land or block below"),
            ("strip runner\n|..A|\n|@.#|\n|###|\n", 3, "starts at map column 0 inside a tile"),
            ("strip runner\nlegend r item type=3 trap=9\n|@rA|\n|###|\n", 3, "no dj trap has that id"),
            ("strip runner\nlegend g item type=1\n|g.@g.A|\n|gg####|\n", 3, "do not form a rectangle"),
            ("strip runner\n|@..A|\n|#.##|\n", 2, "no revive point (+) lies beyond the last hazard, at map column 1"),
            ("strip runner\nlegend g item type=1\n|@...g+.A|\n|#^######|\n", 3,
             "revives her past this guide item"),
            ("strip runner\nlegend 1 prop name=1\n|@11A|\n|####|\n", 3, "prop 1 is placed twice"),
        ]
        assert_refused_at_lines(self, strip, "res/Map/bad.strip", rows)


LEVEL = """level puzzle
size 10x8
ground road 0,40 100,40 200,90 320,90
shape ledge 64,200 160,200 160,170 64,170 layer=FrontBlock1
ground bridge 100,40 300,40 off unpainted
shape hill 0,0 160,160 320,0 scenery layer=BackBlock1
group MidObj1
  role heroine 40,40 60x150 speedx=0
  liftGate gate1 200,90 32x64 liftHeight=160 label="lift gate"
    path=200,90|200,150 moveType=2
"""


class LevelTest(unittest.TestCase):
    def test_terrain_is_written_whole_and_only_where_it_is_terrain(self):
        root = built(level, "res/Map/part.level", LEVEL)
        self.assertEqual([n.get("name") for n in root.findall("layer")], list(level.PUZZLE_LAYERS))
        self.assertEqual([g.get("name") for g in root.findall("objectgroup")], ["DiXing"] + list(level.PUZZLE_GROUPS))
        terrain = group(root, "DiXing")
        self.assertEqual([t.get("name") for t in terrain], ["road", "ledge", "bridge"])
        # The game adds each point (y down) to the corner: the road goes down to the bottom and back.
        road = terrain[0]
        corner = (int(road.get("x")), 256 - int(road.get("y")))
        outline = [tuple(int(v) for v in p.split(",")) for p in road.find("polyline").get("points").split()]
        self.assertEqual([(corner[0] + x, corner[1] - y) for x, y in outline],
                         [(0, 40), (100, 40), (200, 90), (320, 90), (320, 0), (0, 0)])
        self.assertEqual([properties(t)["iseffect"] for t in terrain], [("int", "1"), ("int", "1"), ("int", "0")])

    def test_ground_is_painted_below_its_line_and_inside_its_outline(self):
        root = built(level, "res/Map/part.level", LEVEL)
        mid, front, back = layer(root, "MidBlock1"), layer(root, "FrontBlock1"), layer(root, "BackBlock1")

        def painted(cells, column, y):
            return bool(cells[(7 - y // 32) * 10 + column])

        self.assertTrue(all(painted(mid, c, 0) for c in range(10)))
        self.assertTrue(painted(mid, 0, 32) and not painted(mid, 0, 64), "the road is at 40 on the left")
        self.assertTrue(painted(mid, 8, 64) and not painted(mid, 8, 96), "and at 90 on the right")
        self.assertEqual([c for c in range(10) if painted(front, c, 160) or painted(front, c, 192)], [2, 3, 4])
        self.assertTrue(painted(back, 4, 128) and not painted(back, 0, 128), "scenery is painted all the same")
        interior = mid[7 * 10]
        self.assertEqual(mid[7 * 10 + 1], interior, "cells the ground fills share one tile")
        self.assertNotEqual(mid[6 * 10], interior, "a cell the surface crosses has a tile of its own")
        self.assertGreater(len({g for g in mid + front + back if g}), 5)

    def test_objects_keep_the_game_keys_and_a_path_is_written_as_the_mover_reads_it(self):
        root = built(level, "res/Map/part.level", LEVEL)
        heroine, gate = group(root, "MidObj1")
        self.assertEqual(properties(heroine)["baseType"], ("string", "role"))
        self.assertEqual((heroine.get("x"), heroine.get("y"), heroine.get("height")), ("40", "66", "150"))
        self.assertEqual(properties(heroine)["speedx"], ("int", "0"))
        gate_properties = properties(gate)
        self.assertEqual(gate_properties["label"], ("string", "lift gate"))
        self.assertEqual(gate_properties["points"][1], "{200,102}|{200,42}")
        # The mover puts its node at (x + w / 2, H - h - y) of each point: the corner written, y up.
        first = gate_properties["points"][1].split("|")[0].strip("{}").split(",")
        self.assertEqual((float(first[0]) + 16, 256 - 64 - float(first[1])), (216, 90))

    def test_faulty_levels_are_refused_at_the_line(self):
        head = "level puzzle\nsize 10x8\n"
        role = "group MidObj1\n  role heroine 40,40 60x150\n"
        rows = [
            ("size 10x8\n", 1, 'first line must be "level puzzle"'),
            ("level puzzle\n", 1, 'no "size COLUMNSxROWS"'),
            (head + "ground 0,40 100,30.5\n", 3, '"100,30.5" is not X,Y in whole numbers'),
            (head + "ground 0,40 400,40\n", 3, "lies outside the map"),
            (head + "ground 0,40 100,40 50,60\n", 3, "turns back at x=50"),
            (head + "shape 0,0 20,20 20,0 0,10\n", 3, "crosses itself"),
            (head + "size 20x20 tile 16\n" + role, 3, '"size" is given once'),
            (head + "ground 0,40 100,40 layer=Middle\n", 3, "an adventure map paints one of"),
            (head + "ground 0,40 100,40 palette=far\n", 3, 'no palette "far"'),
            ("level puzzle\nsize 10x30\nground 0,650 320,650\n" + role, 3, "above 640 where the ground query starts"),
            (head + "group Middle\n", 3, "names one of the groups"),
            (head + "  role heroine 40,40\n", 3, 'belongs under a "group NAME" line'),
            (head + "ground 0,40 320,40\n" + "group MidObj1\n  role heroine 40,40\n", 5, "her collision size"),
            (head + "ground 0,40 320,40\n" + role + "  role again 80,40 60x150\n", 6, "this is a second"),
            (head + "ground 100,40 320,40\n" + role, 5, "no terrain that starts on lies under the heroine"),
            (head + "ground 0,40 320,40 off\n" + role, 5, "no terrain that starts on"),
            (head + "ground 0,40 320,40\n" + role + "  gate g 1,1 width=3\n", 6, '"width" is written in place'),
            (head + "ground 0,40 320,40\n" + role + "  gate g 1,1 path=1,1|2,2\n", 6, "needs its size"),
            (head + "ground 0,40 320,40\n" + role + "  gate g1 1,1\n  gate g1 2,2\n", 7, 'a second object named "g1"'),
            (head + 'property note="open\n', 3, "is not closed"),
            (head + "ground road 0,40 320,40\nshape road 0,100 50,100 50,80\n" + role, 4,
             'a second terrain named "road"'),
        ]
        assert_refused_at_lines(self, level, "res/Map/bad.level", rows)


DISPEL = """level dispel
size 20x10
ground road 0,64 640,64
group Role
  Player 40,64
  Elf 10,120
group Monster
  - 700,64 type=0
group Key
  1 400,64 32x200 type=1
  - 200,64 32x200 type=2 talk=dispel_01
"""


class DispelTest(unittest.TestCase):
    def test_a_gesture_battle_map_has_its_three_groups_and_drawn_ground(self):
        root = built(level, "res/Map/huatu_map1_01.level", DISPEL)
        self.assertEqual([g.get("name") for g in root.findall("objectgroup")], ["Monster", "Key", "Role"])
        self.assertEqual([n.get("name") for n in root.findall("layer")], ["ground"])
        self.assertEqual([o.get("name") for o in group(root, "Role")], ["Player", "Elf"])
        battle, talk = group(root, "Key")
        self.assertEqual((battle.get("type"), battle.get("y"), talk.get("name")), ("1", "56", None))
        self.assertEqual(group(root, "Monster")[0].get("type"), "0")

    def test_faulty_gesture_battle_maps_are_refused(self):
        rows = [
            (DISPEL.replace("ground road 0,64 640,64", "ground road 0,64 300,64 640,96"), 5,
             "she runs level at y=64 to her battle point, but at x=312 there is the ground at y=65.13"),
            (DISPEL.replace("ground road 0,64 640,64", "ground road 0,64 300,64"), 5, "at x=304 there is no ground"),
            (DISPEL.replace("  Elf 10,120\n", ""), 1, 'no "Elf" in the Role group'),
            (DISPEL.replace("type=0", "type=8"), 8, "type 8 is outside 0..7"),
            (DISPEL.replace(" talk=dispel_01", ""), 11, "needs talk=SECTION"),
            (DISPEL.replace("400,64 32x200", "400,64"), 10, "needs its box"),
            (DISPEL.replace("group Key", "group Item"), 9, "names one of the groups"),
            (DISPEL.replace("640,64", "640,64 off"), 3, "has no terrain to switch"),
        ]
        assert_refused_at_lines(self, level, "res/Map/bad.level", rows)


def decoded_png(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA or RGB picture without interlacing."""
    import struct
    import zlib
    pos, chunks = 8, {}
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + size])
        pos += size + 12
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    assert depth == 8 and colour in (2, 6) and not interlace, (depth, colour, interlace)
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride, rows, above = width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = above[i], above[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        above = line
        if step == 3:
            line = bytearray(b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        rows.append(line)
    return width, height, rows


class TilesetBorderTest(unittest.TestCase):
    """Smooth drawing samples a little past a tile's edge, so every tile is framed by copies of its own
    edge pixels, and the map's tileset says where the tiles lie in the picture."""

    def test_every_tile_is_framed_by_its_own_edge(self):
        for module, name, text in ((strip, "res/Map/run.strip", RUN),
                                   (level, "res/Map/puzzle_sample.level", (SAMPLES / "puzzle_sample.level").read_text())):
            with self.subTest(source=name):
                made = module.convert(name, text)
                document = ET.fromstring(next(d for p, d in made.items() if p.endswith(".tmx")).decode())
                tileset = document.find("tileset")
                tile, margin, spacing = (int(tileset.get(k)) for k in ("tilewidth", "margin", "spacing"))
                columns, count = int(tileset.get("columns")), int(tileset.get("tilecount"))
                self.assertGreaterEqual(margin, 1)
                self.assertEqual(spacing, 2 * margin)
                width, height, rows = decoded_png(next(d for p, d in made.items() if p.endswith(".png")))
                self.assertEqual((width, height), (int(tileset.find("image").get("width")),
                                                   int(tileset.find("image").get("height"))))
                self.assertEqual(width, 2 * margin + columns * tile + (columns - 1) * spacing)

                def pixel(x, y):
                    return bytes(rows[y][4 * x:4 * x + 4])

                def alike(a, b):
                    # The frame is drawn, so edges that are partly covered come out within a few levels of
                    # the tile's own; a neighbour's pixel would be far off.
                    return all(abs(x * a[3] - y * b[3]) <= 12 * 255 for x, y in zip(a[:3], b[:3])) \
                        and abs(a[3] - b[3]) <= 12

                drawn = 0
                for index in range(count):
                    left = margin + (index % columns) * (tile + spacing)
                    top = margin + (index // columns) * (tile + spacing)
                    drawn += any(pixel(left + x, top + y)[3] for x in range(tile) for y in range(tile))
                    for k in range(1, margin + 1):
                        for i in range(-k, tile + k):
                            inside = min(max(i, 0), tile - 1)
                            for (x, y), (ex, ey) in (
                                    ((left + i, top - k), (left + inside, top)),
                                    ((left + i, top + tile - 1 + k), (left + inside, top + tile - 1)),
                                    ((left - k, top + i), (left, top + inside)),
                                    ((left + tile - 1 + k, top + i), (left + tile - 1, top + inside))):
                                self.assertTrue(alike(pixel(x, y), pixel(ex, ey)),
                                                f"tile {index} at {x - left},{y - top}: "
                                                f"{list(pixel(x, y))} beside {list(pixel(ex, ey))}")
                self.assertEqual(drawn, count, "every tile is drawn in its place")


if __name__ == "__main__":
    unittest.main()
