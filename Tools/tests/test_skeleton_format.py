"""The skeleton and atlas checks refuse what the game's reader refuses, with the reason."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import resources  # noqa: E402
from resources import skeleton  # noqa: E402

GOOD_SKELETON = """{
  "width": 40, "height": 100,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 20},
    {"name": "arm", "parent": "body", "x": 10, "y": 30, "rotation": 90, "length": 20}
  ],
  "slots": [
    {"name": "body", "width": 40, "height": 60},
    {"name": "eyes", "bone": "body", "attachment": "open", "color": "ffffff80", "blend": "additive",
     "attachments": {"open": {"region": "eyes_open"}, "shut": {"region": "eyes_shut", "x": 2}}}
  ],
  "animations": {
    "walk": {
      "duration": 1,
      "bones": {"body": {"translate": [[0, 0, 0], [0.5, 0, 10, "step"], [1, 0, 0]],
                         "scale": [[0, 1], [1, 1.2, 0.9]]}},
      "slots": {"eyes": {"attachment": [[0.4, "shut"], [0.5, null]], "color": [[0, "ffffffff", "step"]]}},
      "events": [[0, "step"], [1, "hit", 3], [1, "say", "ouch"]]
    }
  }
}
"""

GOOD_ATLAS = """# the test figure
page hero.png 64 32
body 0 0 32 32
arm 48 0 8 16 rotate   # covers 16 x 8
eyes_open 32 0 8 4 offset 1 2 10 8
eyes_shut 32 8 8 4
"""


def problems(path, text):
    return skeleton.validate(path, text)


class SkeletonFormatTest(unittest.TestCase):
    def test_good_files_pass_and_the_longer_pattern_claims_skeletons(self):
        self.assertEqual(problems("SpineAni/hero.json", GOOD_SKELETON), [])
        self.assertEqual(problems("SpineAni/hero.atlas", GOOD_ATLAS), [])
        registry = resources.Registry()
        self.assertEqual(registry.find("res/SpineAni/zhujue_nv.json").name, "skeleton")
        self.assertEqual(registry.find("SpineAni/fox.json").name, "skeleton")
        self.assertEqual(registry.find("SpineAni/hero.atlas").name, "skeleton")
        self.assertNotEqual(registry.find("Config/TabRole.json").name, "skeleton")

    def test_faulty_skeleton_is_refused_with_the_reason(self):
        def with_animation(body):
            return '{"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}], "animations": {"a": %s}}' % body

        rows = [
            ("", "empty file"),
            ('{"bones": [{"name": "b"}]', "Expecting"),
            ('{"bones": [{"name": "b", "x": NaN}]}', "NaN is not JSON"),
            ('{"bones": [{"name": "b", "x": 1, "x": 2}]}', 'key "x" appears twice'),
            ("[1]", "the skeleton is not an object"),
            ('{"bones": []}', "at least one bone"),
            ('{"bones": [{"name": "b"}], "width": -3}', '"width" is out of range'),
            ('{"bones": [{"name": "b", "x": true}]}', '"x" is not a number'),
            ('{"bones": [{"name": "b", "x": 1e300}]}', '"x" is out of range'),
            ('{"bones": [{"name": "b", "rotaton": 3}]}', 'unknown key "rotaton"'),
            ('{"bones": [{"name": "b"}, {"name": "b"}]}', "bone b appears twice"),
            ('{"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]}', "parent b is not a bone listed"),
            ('{"bones": [{"name": "b"}], "slots": [{"name": "s"}]}', "slot s: no bone named s"),
            ('{"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "color": "12345"}]}', "rrggbb"),
            ('{"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "hat"}]}',
             "no attachment named hat"),
            (with_animation('{"duration": -1}'), '"duration" is out of range'),
            (with_animation('{"duration": 0.5, "events": [[1, "hit"]]}'), "after its duration"),
            (with_animation('{"bones": {"b": {"rotate": [[1, 0], [0.5, 9]]}}}'), "not in time order"),
            (with_animation('{"bones": {"b": {"rotate": [[0, 1, 2]]}}}'), "a rotate key is [time, degrees]"),
            (with_animation('{"bones": {"b": {"rotate": [[0, 1, "smooth"]]}}}'), 'ends with "step"'),
            (with_animation('{"bones": {"b": {"spin": [[0, 1]]}}}'), "not spin"),
            (with_animation('{"bones": {"ghost": {"rotate": [[0, 1]]}}}'), "no bone named ghost"),
            (with_animation('{"slots": {"s": {"attachment": [[0, "hat"]]}}}'), "no attachment named hat"),
            (with_animation('{"events": [[0]]}'), "an event is [time, name]"),
        ]
        for text, why in rows:
            with self.subTest(text=text):
                found = problems("SpineAni/bad.json", text)
                self.assertEqual(len(found), 1, found)
                self.assertIn(why, found[0][1])

    def test_a_fault_points_at_the_line_of_what_it_is_about(self):
        text = GOOD_SKELETON.replace('"parent": "body", "x": 10', '"parent": "hand", "x": 10')
        [(line, message)] = problems("SpineAni/hero.json", text)
        self.assertIn("bone arm: parent hand", message)
        self.assertEqual(line, 6)

    def test_faulty_atlas_lines_are_refused_with_their_numbers(self):
        rows = [
            ("", None, "no regions"),
            ("body 0 0 4 4", 1, "a region before the first page"),
            ("page p.png\nbody 0 0 4", 2, "a region is"),
            ("page p.png\nbody 0 -1 4 4", 2, "position or size out of range"),
            ("page p.png\nbody 0 0 4 4.5", 2, "position or size out of range"),
            ("page p.png\nbody 0 0 0 4", 2, "empty"),
            ("page p.png\nbody 0 0 4 4\nbody 4 0 4 4", 3, "body appears twice"),
            ("page p.png 8 8\nbody 6 0 4 4", 2, "lies outside its page"),
            ("page p.png 4 8\nbody 0 0 2 6 rotate", 2, "lies outside its page"),
            ("page p.png\nbody 0 0 4 4 offset 1 1 4 4", 2, "does not fit its original size"),
            ("page p.png\nbody 0 0 4 4 flip", 2, "unknown option flip"),
            ("page p.png 8\nbody 0 0 4 4", 1, "a page is"),
        ]
        for text, line, why in rows:
            with self.subTest(text=text):
                found = problems("SpineAni/bad.atlas", text)
                self.assertEqual(found[0][0], line, found)
                self.assertIn(why, found[0][1])


if __name__ == "__main__":
    unittest.main()
