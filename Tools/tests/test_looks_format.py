"""A looks file makes one checked layout a line, with the names the mechanisms look up, and refuses a
wrong line at that line."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from resources import layout, looks  # noqa: E402
from resources import SourceError  # noqa: E402

SOURCE = """# Two mechanisms of a level.
crank liftCrank picture=Map/map5/crank.png at=0,100 show=showJiGuanAnim shown=endShowAnim
lever gateLever picture=Map/map5/lever.png from=-30 to=30 pull=pullAnim pulled=endPull back=backAnim backed=endBack
piece gate picture=Map/map5/gate.png anim=shakeAnim motion=shake frames=12 event=endShake
piece sinker picture=Map/map5/gate.png node=body anim=sinkAnim motion=move by=0,-40
grid lamps picture=off.png name=BtnImag step=60,50 at=0,100 clue=1,3 clueat=200,100 cluepicture=on.png offpicture=off.png cluescale=0.5
"""


def made(text):
    return {item.path: item.text for item in looks.expand("res/Map/map5/looks.looks", text, None)}


class LooksFormatTest(unittest.TestCase):
    def test_each_line_makes_a_layout_beside_the_file_that_the_layout_check_takes(self):
        outputs = made(SOURCE)
        self.assertEqual(
            sorted(outputs),
            [f"res/Map/map5/{name}.csb" for name in ("gate", "gateLever", "lamps", "liftCrank", "sinker")],
        )
        for path, text in outputs.items():
            self.assertEqual(layout.validate(path, text), [], path)

    def test_the_made_layouts_hold_the_nodes_animations_and_events_asked_for(self):
        outputs = made(SOURCE)
        rows = [
            ("liftCrank", ["node ControlNode pos=0,100", "image controlImag", "animation showJiGuanAnim 0 30",
                           "event endShowAnim 30", "track ControlNode"]),
            ("gateLever", ["node leverNode pos=0,0 rotation=-30", "animation pullAnim 0 20", "event endPull 20",
                           "animation backAnim 30 50", "event endBack 50", "rotation 0:-30 20:30 30:30 50:-30"]),
            ("gate", ["image bgImag", "animation shakeAnim 0 12", "event endShake 12", "12:0,0"]),
            ("sinker", ["image body", "animation sinkAnim 0 30", "pos 0:0,0 30:0,-40"]),
            # Cell 1 at the top left, cell 9 at the bottom right; the clue at half the steps.
            ("lamps", ["image BtnImag1 picture=\"off.png\" pos=-60,150", "image BtnImag5 picture=\"off.png\" pos=0,100",
                       "image BtnImag9 picture=\"off.png\" pos=60,50", "node clue pos=200,100",
                       "image clue1 picture=\"on.png\" pos=-30,25 scale=0.5",
                       "image clue2 picture=\"off.png\" pos=0,25 scale=0.5",
                       "image clue3 picture=\"on.png\" pos=30,25 scale=0.5"]),
        ]
        for name, lines in rows:
            text = outputs[f"res/Map/map5/{name}.csb"]
            for expected in lines:
                self.assertIn(expected, text, name)

    def test_a_look_without_animation_has_no_timeline(self):
        text = made("crank still picture=a.png\n")["res/Map/map5/still.csb"]
        self.assertNotIn("timeline", text)
        self.assertNotIn("hidden", text)

    def test_a_wrong_line_is_refused_at_its_line(self):
        bad = [
            ("door d picture=a.png", "unknown kind 'door'"),
            ("crank picture=a.png", "takes a name"),
            ("crank c", "needs 'picture'"),
            ("crank c picture=a.png spin=3", "has no key 'spin'"),
            ("crank c picture=a.png at=0", "'at' must be two numbers"),
            ("crank c picture=a.png frames=0 show=s", "at least one frame"),
            ("crank c picture=a.png hub=a/b", "'hub' must be a node"),
            ("piece p picture=a.png anim=x motion=spin", "'motion' must be"),
            ("piece p picture=a.png\npiece p picture=b.png", "made twice"),
            ("lever l picture=a.png pull=p pull=q", "'pull' twice"),
            ("grid g picture=a.png clue=1,10 cluepicture=a.png offpicture=b.png", "the clue names cell 10 of 9"),
            ("grid g picture=a.png clue=1,2", "a clue needs"),
            ("grid g picture=a.png count=0", "'count' must be a whole number"),
            ("# nothing", "no look to make"),
        ]
        for text, message in bad:
            with self.subTest(text=text):
                with self.assertRaises(SourceError) as raised:
                    made("# A level's looks.\n" + text)
                self.assertIn(message, raised.exception.message)
                if message != "no look to make":
                    self.assertEqual(raised.exception.line, text.count("\n") + 2)
                self.assertEqual(looks.validate("a.looks", "# A level's looks.\n" + text)[0][1],
                                 raised.exception.message)


if __name__ == "__main__":
    unittest.main()
