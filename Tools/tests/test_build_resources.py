"""The resource build, run as the build runs it, on small source trees of its own."""

import ctypes
import ctypes.util
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[1] / "build_resources.py"

BADGE_TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="${n}" height="12">
  <rect width="${n}" height="12" fill="${colour}"/>
</svg>
"""
CLICK = "tone sine 1800 25ms env 0 20ms vol 0.6\nwith noise white 8ms highpass 3000 vol 0.2\n"


def png_size(path):
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", data[16:24])


def samples_of(path):
    return int(subprocess.run(["soxi", "-s", str(path)], capture_output=True, text=True, check=True).stdout)


class Sodium:
    def __init__(self):
        self.lib = ctypes.CDLL(ctypes.util.find_library("sodium"))
        self.lib.sodium_init()

    def key(self, text):
        key = ctypes.create_string_buffer(32)
        data = text.encode()
        self.lib.crypto_generichash(
            key, ctypes.c_size_t(32), data, ctypes.c_ulonglong(len(data)), None, ctypes.c_size_t(0))
        return key.raw

    def open(self, data, key):
        """The plain bytes of an enciphered file, or None when it fails to authenticate."""
        sign, nonce, sealed = data[:6], data[6:30], data[30:]
        plain = ctypes.create_string_buffer(max(1, len(sealed)))
        length = ctypes.c_ulonglong(0)
        failed = self.lib.crypto_aead_xchacha20poly1305_ietf_decrypt(
            plain, ctypes.byref(length), None, sealed, ctypes.c_ulonglong(len(sealed)),
            sign, ctypes.c_ulonglong(len(sign)), nonce, key)
        return None if failed else plain.raw[: length.value]


class ResourceBuildTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.src = Path(scratch.name, "Resources")
        self.out = Path(scratch.name, "out")
        self.src.mkdir()

    def write(self, path, text):
        target = self.src / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, "utf-8")

    def build(self, *options):
        command = [sys.executable, "-B", str(TOOL), str(self.src), str(self.out), "--jobs", "2", *options]
        return subprocess.run(command, capture_output=True, text=True)

    def built(self, *options):
        run = self.build(*options)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def test_a_fault_stops_the_build_naming_the_file_line_and_reason(self):
        svg = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">'
        badge = "template Pass.svg.tmpl\noutput {}_${{n}}.svg\nfor n in {}\n"
        cases = [
            ({"Config/TabPass.json": '{"1.0": {"id": 1},\n "2.0": {"id": 2,}}'}, "Config/TabPass.json:2:"),
            ({"Config/TabRole.json": '{"1.0": {"id": 1},\n "1.0": {"id": 2}}'}, "Config/TabRole.json:1: key"),
            ({"res/Common/leaf.svg": svg + "\n<g>\n</svg>\n"}, "res/Common/leaf.svg:3: mismatched tag"),
            ({"res/Common/huge.svg": svg.replace('"8"', '"9000"', 1) + "</svg>"}, "res/Common/huge.svg:1:"),
            ({"Sound/thud.sound": "tempo 90\nnoise brown 0.2\nwith noise purple 0.1\n"},
             "Sound/thud.sound:3: unknown noise colour"),
            ({"Sound/tick.sound": "tone sine 440 2b\n"}, "Sound/tick.sound:1:"),
            ({"res/Select/Pass.series": badge.format("Pass", "3..1") + "row colour=red\n"},
             "res/Select/Pass.series:3: the range 3..1 runs backwards"),
            ({"res/Select/Stamp.series": badge.format("Stamp", "1 2")},
             "res/Select/Pass.svg.tmpl:2: '${colour}' has no value"),
            ({"res/Select/Torn.series": "template Torn.svg.tmpl\noutput Torn_${n}.svg\nfor n in 1\n",
              "res/Select/Torn.svg.tmpl": svg + "\n<g id='${n}'>\n</svg>\n"},
             "res/Select/Torn.svg.tmpl:3: mismatched tag (in res/Select/Torn_1.svg, made by res/Select/Torn.series)"),
            ({"res/Select/odd.bmp": "BM"}, "res/Select/odd.bmp: no format"),
        ]
        for files, expected in cases:
            with self.subTest(expected):
                self.setUp()
                self.write("Sound/click.sound", CLICK)
                self.write("res/Select/Pass.svg.tmpl", BADGE_TEMPLATE)
                for path, text in files.items():
                    self.write(path, text)
                run = self.build()
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(expected, run.stderr)
                self.assertEqual(len(run.stderr.strip().splitlines()), 2, run.stderr)  # the fault and the verdict
                stem = next(iter(files)).rsplit(".", 1)[0]
                self.assertEqual(list(self.out.glob(stem + "*")), [])
                self.assertTrue((self.out / "Sound/click.ogg").exists())

    def test_a_map_part_of_a_type_its_level_does_not_know_stops_the_build_with_the_obstacle_tables(self):
        tables = self.src.parent / "Puzzle"
        for path, text in {
            "PuzzleFactory.cpp": 'constexpr const char* kRoleType = "role";\n',
            "Obstacles/CommonObsTypes.cpp": 'obsRow<GrondObsControl>("Grond", OBJECT_SOLID),\n',
            "PuzzleObses1/Level1ObsTypes.cpp": 'obsRow<TreeBridgeObsInLevel1Control>(\n    "TreeBridgeInLevel1", OBJECT_SOLID),\n',
            "PuzzleObses2/Level2ObsTypes.cpp": 'obsRow<ZiFuGameInLevel2>("ZiFuGameInLvel2", OBJECT_TRIGGER),\n',
            "PuzzleObses11/Level11ObsTypes.cpp": 'obsRow<LongInLevel11>("LongInLevel11", OBJECT_SOLID),\n',
            "PuzzlePublic.h": "    OBJECT_ROLE = 1,\n    OBJECT_SOLID = 2,\n    OBJECT_TRIGGER = 3,\n"
                              "    static constexpr int kLastFixedCategoryLevel = 10;\n",
        }.items():
            (tables / path).parent.mkdir(parents=True, exist_ok=True)
            (tables / path).write_text(text, "utf-8")
        part = ("level puzzle\nsize 40x25\nground start 0,360 1280,360\ngroup MidObj1\n"
                "  role heroine 100,360 60x150\n  Grond ground1 300,360 40x40\n  {} bridge 600,360 40x300 {}\n")
        own_category = "on game level 11 an object says what it is in returnNum (2 or 3)"
        # The map part, its third object's type and keys, and the fault the build gives at that object's line.
        cases = [
            ("res/Map/Puzzle_map_01_1.level", "TreeBridgeInLevel1", None),
            ("res/Map/Puzzle_map_01_2.level", "TreeBrigeInLevel1",
             '"TreeBrigeInLevel1" is not a type that game level 1 knows'),
            # Another level's name is not this level's.
            ("res/Map/Puzzle_map_02_1.level", "TreeBridgeInLevel1",
             '"TreeBridgeInLevel1" is not a type that game level 2 knows'),
            # A map that is no stage part has no level to check against.
            ("res/PuzzleTest/Bridge.level", "TreeBrigeInLevel1", None),
            # Past game level 10 each object says what it is; the common ground and the heroine go by their table.
            ("res/Map/Puzzle_map_11_1.level", "LongInLevel11 returnNum=2", None),
            ("res/Map/Puzzle_map_11_2.level", "LongInLevel11 returnNum=1", own_category),
            ("res/Map/Puzzle_map_11_3.level", "LongInLevel11", own_category),
            # Before it the table says, whatever the object holds.
            ("res/Map/Puzzle_map_01_3.level", "TreeBridgeInLevel1 returnNum=1", None),
        ]
        for path, type_name, fault in cases:
            with self.subTest(path=path, type_name=type_name):
                self.setUp()
                self.write(path, part.format(*type_name.partition(" ")[::2]))
                run = self.build("--obstacle-tables", str(tables))
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(f"{path}:7: {fault}", run.stderr)
                # Without the tables nothing is checked.
                self.assertEqual(self.build().returncode, 0)

    def test_a_second_build_does_nothing_and_a_change_rebuilds_only_its_outputs(self):
        self.write("Config/TabText.json", '{"1.0": {"text": "Hello"}}\n')
        self.write("Sound/click.sound", CLICK)
        self.write("res/Common/dot.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"/>\n')
        self.assertIn("3 built, 0 up to date", self.built())
        outputs = ["Config/TabText.json", "Sound/click.ogg", "res/Common/dot.png", "fonts/wqy-microhei.ttc"]
        stamps = {o: (self.out / o).stat().st_mtime_ns for o in outputs}

        self.assertIn("0 built, 3 up to date", self.built())
        self.assertEqual(stamps, {o: (self.out / o).stat().st_mtime_ns for o in outputs})

        self.write("Config/TabText.json", '{"1.0": {"text": "Hi"}}\n')
        (self.src / "res/Common/dot.svg").unlink()
        self.assertIn("1 built, 1 up to date, 1 removed", self.built())
        self.assertEqual((self.out / "Config/TabText.json").read_text(), '{"1.0": {"text": "Hi"}}\n')
        self.assertFalse((self.out / "res/Common").exists())
        self.assertEqual(stamps["Sound/click.ogg"], (self.out / "Sound/click.ogg").stat().st_mtime_ns)

        (self.out / "Sound/click.ogg").unlink()
        self.assertIn("1 built, 1 up to date", self.built())
        self.assertIn("2 built, 0 up to date", self.built("--encipher", "--key", "one"))
        self.assertIn("2 built, 0 up to date", self.built("--encipher", "--key", "two"))

    def test_enciphered_outputs_open_with_the_key_and_fail_when_a_byte_changes(self):
        table = '{"1.0": {"text": "\u4f60\u597d"}}'
        self.write("Config/TabText.json", table)
        self.write("Sound/click.sound", CLICK)
        self.built("--encipher", "--key", "Inkwel731")
        sodium = Sodium()
        key = sodium.key("Inkwel731")

        sealed = (self.out / "Config/TabText.json").read_bytes()
        self.assertEqual(sealed[:6], b"Dravik")
        self.assertEqual(sodium.open(sealed, key), table.encode())
        self.assertEqual(sodium.open((self.out / "Sound/click.ogg").read_bytes(), key)[:4], b"OggS")
        self.assertIsNone(sodium.open(sealed, sodium.key("Inkwel732")))
        for at in (0, 6, 29, 30, len(sealed) - 1):
            with self.subTest(changed_byte=at):
                changed = bytearray(sealed)
                changed[at] ^= 0x01
                self.assertIsNone(sodium.open(bytes(changed), key))
        font = (self.out / "fonts/wqy-microhei.ttc").read_bytes()
        self.assertEqual(font[:4], b"ttcf")
        # The name the game gives its tip font is the same file.
        self.assertTrue((self.out / "res/Dialogue/FZYTK.TTF").samefile(self.out / "fonts/wqy-microhei.ttc"))

    def test_a_series_makes_each_combination_through_the_rule_of_its_kind(self):
        self.write("res/Select/Pass.svg.tmpl", BADGE_TEMPLATE)
        self.write("res/Select/Pass.series",
                   "# badges\ntemplate Pass.svg.tmpl\noutput Pass_${n}.svg\nfor n in 08..10\nrow colour=#c84\n")
        self.write("Config/TabText.json.tmpl", '{"1.0": {"text": "${hello}", "price": "$$1", "ink": "${ink}"}}\n')
        self.write("Config/TabText.series", "template TabText.json.tmpl\noutput ${lang}TabText.json\n"
                   'row lang= hello="\u4f60\u597d" ink=#111\n'
                   'row lang=english/ hello="Hello there" ink=#c84  # the English table\n'
                   'row lang=korean/ hello=\uc548\ub155 ink=#222\n')
        self.built()
        self.assertEqual([png_size(self.out / f"res/Select/Pass_{n}.png") for n in ("08", "09", "10")],
                         [(8, 12), (9, 12), (10, 12)])
        self.assertEqual((self.out / "Config/english/TabText.json").read_text("utf-8"),
                         '{"1.0": {"text": "Hello there", "price": "$1", "ink": "#c84"}}\n')
        self.assertIn("\uc548\ub155", (self.out / "Config/korean/TabText.json").read_text("utf-8"))
        self.assertIn("\u4f60\u597d", (self.out / "Config/TabText.json").read_text("utf-8"))
        self.assertFalse(any(p.name.endswith((".tmpl", ".series")) for p in self.out.rglob("*")))

        self.write("res/Select/Pass.series", "template Pass.svg.tmpl\noutput Pass_${n}.svg\nfor n in 09..09\nrow colour=red\n")
        self.built()
        self.assertEqual(sorted(p.name for p in (self.out / "res/Select").iterdir()), ["Pass_09.png"])

    def test_a_sound_lasts_as_its_recipe_says(self):
        rate = 22050
        cases = [
            ("one after another", "tone sine 440 0.1\nrest 50ms\nnoise pink 0.15\n", 0.3),
            ("with starts together", "tone square 440 0.1\nwith tone saw A4 0.3\n", 0.3),
            ("the next waits for the longest", "tone sine 440 0.3\nwith tone sine 660 0.1\ntone sine 880 0.1\n", 0.4),
            ("at starts at a time", "tone sine 440 0.1\nat 0.5 chirp sine 200 900 0.2\n", 0.7),
            ("beats follow the tempo", "tempo 120\nnotes pluck C4 E4:2 -:.5 G4+C5:.5\n", 2.0),
            ("repeat plays again", "tone triangle 300 0.1 repeat 3\n", 0.3),
            ("a loop is exact even when a note overruns it", "tempo 90\nloop 3b\nnotes sine C4:4 decay 0.3\n", 2.0),
            ("length cuts", "length 0.25\nnoise white 1 lowpass 400-2000\n", 0.25),
        ]
        for name, recipe, seconds in cases:
            with self.subTest(name):
                self.write("Sound/s.sound", f"rate {rate}\n{recipe}")
                self.built()
                self.assertEqual(samples_of(self.out / "Sound/s.ogg"), round(seconds * rate))


if __name__ == "__main__":
    unittest.main()
