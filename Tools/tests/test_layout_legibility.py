"""The words of the sample layouts read on a phone at arm's length: no text smaller than the least size, and ink
that stands out from the paper behind it.

The paper behind a text is its nearest ancestor that is a panel filled with a colour, or a picture or button drawn
from an SVG source, whose first fully opaque fill is taken as its paper. A text with nothing like that behind it
stands on the stage or a screen's art, which this check cannot see; the screenshots of the screen tests show those.
"""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from resources import layout  # noqa: E402

RESOURCES = Path(__file__).resolve().parents[2] / "Resources"
# In design points of the 1136 x 640 screen: about 10 points on a phone of that size.
LEAST_FONT_SIZE = 20
LEAST_CONTRAST = 4.5
# A panel at least this opaque hides what lies behind it well enough to be the paper.
OPAQUE_PANEL = 200
# A picture's shape at least this opaque is its paper, whatever shows through it.
VEIL = 0.75


def parse(text):
    tree = layout.Tree()
    for number, line in enumerate(text.split("\n"), start=1):
        indent = len(line) - len(line.lstrip(" "))
        tokens = layout.tokenize(line, indent) if indent < len(line) else []
        if not tokens:
            continue
        if indent == 0 and tokens[0].text == "timeline":
            break
        tree.line(indent, tokens, number)
    return tree.root


def number(value):
    # The layout reader gives every number as a list of its parts.
    return value[0] if isinstance(value, list) else value


def rgb(colour):
    if isinstance(colour, str):
        return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return tuple(colour)


def luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def svg_source(picture):
    name = picture[len("res/"):] if picture.startswith("res/") else picture
    source = RESOURCES / "res" / Path(name).with_suffix(".svg")
    return source if source.is_file() else None


def paper_of_svg(source):
    """The first fill that hides most of what lies below it; a veil is taken over the worst ground for the ink."""
    for shape in re.finditer(r"<(?:path|rect|circle|ellipse|polygon)\b([^>]*)>", source.read_text(encoding="utf-8")):
        attributes = shape.group(1)
        fill = re.search(r'\bfill="(#[0-9a-fA-F]{6})"', attributes)
        opacity = re.search(r'\b(?:fill-)?opacity="([0-9.]+)"', attributes)
        alpha = float(opacity.group(1)) if opacity else 1.0
        if fill and alpha >= VEIL:
            return [over(fill.group(1), alpha, ground) for ground in ("#ffffff", "#000000")] if alpha < 1 \
                else [fill.group(1)]
    return None


def over(colour, alpha, ground):
    return tuple(round(alpha * c + (1 - alpha) * g) for c, g in zip(rgb(colour), rgb(ground)))


def paper_of(node):
    if node.kind in ("panel", "scroll", "list", "page") and "bg" in node.keys:
        return [node.keys["bg"]] if number(node.keys.get("bgopacity", 255)) >= OPAQUE_PANEL else None
    picture = node.keys.get("normal") or node.keys.get("picture")
    if node.kind in ("image", "sprite", "button") and picture:
        source = svg_source(picture)
        return paper_of_svg(source) if source else None
    return None


def words(node, papers=()):
    """(node, the colour of its letters, the paper behind them or None) for each text and button title."""
    own = paper_of(node)
    papers = papers + ((own,) if own else ())
    behind = papers[-1] if papers else None
    if node.kind == "text":
        yield node, node.keys.get("color", "#ffffff"), number(node.keys.get("fontsize")), behind
    if node.kind == "button" and "title" in node.keys:
        yield node, node.keys.get("titlecolor", "#ffffff"), number(node.keys.get("titlesize")), own
    for child in node.children:
        yield from words(child, papers)


def layouts():
    for path in sorted(RESOURCES.rglob("*.csb")):
        yield path.relative_to(RESOURCES), parse(path.read_text(encoding="utf-8"))


class LayoutLegibilityTest(unittest.TestCase):
    def test_every_text_is_large_enough(self):
        for path, root in layouts():
            for node, _, size, _ in words(root):
                if size is not None:
                    with self.subTest(layout=str(path), node=node.name):
                        self.assertGreaterEqual(size, LEAST_FONT_SIZE, f"line {node.line}")

    def test_every_text_stands_out_from_its_paper(self):
        checked = 0
        for path, root in layouts():
            for node, ink, _, paper in words(root):
                if paper is None:
                    continue
                checked += 1
                with self.subTest(layout=str(path), node=node.name):
                    worst = min(contrast(ink, ground) for ground in paper)
                    self.assertGreaterEqual(round(worst, 2), LEAST_CONTRAST, f"line {node.line}: {ink} on {paper}")
        self.assertGreater(checked, 20, "the check finds the paper behind most of the menus' words")

    def test_the_measure_tells_good_ink_from_bad(self):
        rows = [
            ("#000000", "#ffffff", 21.0),
            ("#ffffff", "#ffffff", 1.0),
            ("#3b2a1f", "#fff4dc", 12.51),  # ink on cream paper
            ("#3b2a1f", "#8a6f55", 2.92),  # ink on the brown groove: too faint
        ]
        for ink, paper, ratio in rows:
            with self.subTest(ink=ink, paper=paper):
                self.assertAlmostEqual(contrast(ink, paper), ratio, places=2)
        self.assertEqual(paper_of_svg_text('<path fill="#3b2a1f" fill-opacity="0.3" d=""/><path fill="#fff4dc" d=""/>'),
                         ["#fff4dc"], "a shadow under the sheet is not the paper")
        self.assertEqual(paper_of_svg_text('<path fill="#000000" fill-opacity="0.8" d=""/>'),
                         [(51, 51, 51), (0, 0, 0)], "a veil is seen over white and over black")


def paper_of_svg_text(text):
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "sheet.svg"
        source.write_text(text, encoding="utf-8")
        return paper_of_svg(source)


if __name__ == "__main__":
    unittest.main()
