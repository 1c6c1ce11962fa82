"""The layout check refuses what the game's layout reader refuses, at the same line, for the same reason."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import resources  # noqa: E402
from resources import layout  # noqa: E402

GOOD = """# The revive dialog.
layout size=1136,640
  panel stopTouchLayer size=1136,640 bg=#000000 bgopacity=0 touch
  panel bg touch
  image bgImag pos=568,320 picture=Play/ditu.png size=400,300 slice=12
    text title pos=200,260 text="Come back?" fontsize=30 color=#ffcc00 align=center
    button reviveBtn pos=200,60 normal=Play/btn.png pressed=Play/btn_p.png title="Revive \\"now\\"" zoom
    loadingbar bar pos=200,120 picture=Play/bar.png percent=100 direction=left
  list rows pos=20,20 size=200,300 gap=4 bar=false
    panel row size=200,40
  include tip file=res/Tip.csb pos=100,0 hidden

timeline
  animation showAnim 0 20
  animation hideAnim 30 45
  event endShow 20
  event endHide 45
  track bgImag
    scale 0:0.2 14:1.1 20:1
    opacity 0:0 20:255 30:255 45:0
  track bgImag/reviveBtn
    visible 0:false 20:true
  track tip
    pos 0:100,0 20:100,40
"""

BAD = [
    ("", None, "empty"),
    ('layout\n  text t text="Hello wor', 2, "quoted text is not closed"),
    ("layout\n\0\0", None, "zero byte"),
    ("  node a\n", 1, "begins with its root line"),
    ("layout\nnode b\n", 2, "a second root"),
    ("layout\n  widget w\n", 2, '"widget" is no kind of node'),
    ("layout\n  image i colour=#fff000\n", 2, "takes no key 'colour'"),
    ("layout\n  node n pos=12a,3\n", 2, "not a number"),
    ("layout\n  node n rotation=0x10\n", 2, "not a number"),
    ("layout\n  node n opacity=300\n", 2, "outside 0 to 255"),
    ("layout\n  node n pos=4\n", 2, "wants 2 numbers"),
    ("layout\n  text t align=middle\n", 2, "one of left center right"),
    ("layout\n  node n z=1 z=2\n", 2, "given twice"),
    ("layout\n  button b title=Go\n", 2, "needs key 'normal'"),
    ("layout\n\tnode n\n", 2, "tab"),
    ("layout\n    node a\n  node b\n", 3, "indentation does not line up"),
    ("layout\n  include i file=x.csb\n    node n\n", 3, "none go under"),
    ("layout\n  node a\ntimeline\n  track b\n    pos 0:0,0\n", 4, "names no node"),
    ("layout\n  node a\n  node a\ntimeline\n  track a\n    pos 0:0,0\n", 5, "ambiguous"),
    ("layout\n  include i file=x.csb\ntimeline\n  track i/n\n", 4, "inside the nested layout"),
    ("layout\n  node a\ntimeline\n  track a\n    pos 5:0,0 3:1,1\n", 5, "key frames go up"),
    ("layout\ntimeline\n  event e 99999999\n", 3, "not a frame number"),
    ("layout\ntimeline\n  animation a 9 2\n", 3, "ends before it starts"),
    ("timeline\nlayout\n", 1, "comes after the node tree"),
    ("layout\n  node a\ntimeline\n  track a\n    color 0:1\n", 5, "cannot be keyed"),
    ("layout\n  node a\ntimeline\n  track a\n    visible 0:yes\n", 5, "true or false"),
]


class LayoutFormatTest(unittest.TestCase):
    def test_a_typical_layout_passes(self):
        self.assertEqual(layout.validate("res/UIRevive.csb", GOOD), [])

    def test_each_fault_is_found_at_its_line(self):
        for text, line, part in BAD:
            with self.subTest(text=text):
                problems = layout.validate("bad.csb", text)
                self.assertEqual(len(problems), 1, problems)
                self.assertEqual(problems[0][0], line)
                self.assertIn(part, problems[0][1])

    def test_the_registry_gives_layouts_to_this_module(self):
        self.assertEqual(resources.Registry().find("res/Puzzle/PuzzleLevel1_1.csb").name, "layout")


if __name__ == "__main__":
    unittest.main()
