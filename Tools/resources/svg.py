"""SVG pictures, drawn to PNG at the size the SVG gives.

The picture is drawn from its text alone, so it may not point at other files: an href is either
a fragment of the same document (#id) or inline data."""

import re

from . import _xml, run_tool

PATTERNS = ("*.svg",)

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
LARGEST_SIDE = 4096  # Textures beyond this fail on the phones we ship to.
_PIXELS = re.compile(r"\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$")


def _side(root, name, view_box_side):
    value = root.attributes.get(name)
    if value is None:
        return view_box_side, None
    match = _PIXELS.match(value)
    if not match:
        return None, f'{name}="{value}" is not a length in pixels'
    return float(match.group(1)), None


def validate(path, text):
    elements, problems = _xml.parse(text)
    if problems:
        return problems
    root = elements[0]
    if root.name != "svg":
        return [(root.line, f"the root element is <{root.name}>, not <svg>")]
    if root.attributes.get("xmlns") != SVG_NAMESPACE:
        problems.append((root.line, f'<svg> needs xmlns="{SVG_NAMESPACE}"'))

    view_box = root.attributes.get("viewBox", "").replace(",", " ").split()
    box_width = box_height = None
    if view_box:
        try:
            box_width, box_height = float(view_box[2]), float(view_box[3])
        except (IndexError, ValueError):
            problems.append((root.line, f'viewBox="{root.attributes["viewBox"]}" is not four numbers'))
    width, fault = _side(root, "width", box_width)
    if fault:
        problems.append((root.line, fault))
    height, fault = _side(root, "height", box_height)
    if fault:
        problems.append((root.line, fault))
    if not problems:
        if width is None or height is None:
            problems.append((root.line, "<svg> gives no size: set width and height, or a viewBox"))
        elif not (0 < width <= LARGEST_SIDE and 0 < height <= LARGEST_SIDE):
            problems.append((root.line, f"size {width:g}x{height:g} is outside 1..{LARGEST_SIDE} pixels"))

    for element in elements:
        for name, value in element.attributes.items():
            if name in ("href", "xlink:href") and not value.startswith(("#", "data:")):
                problems.append((element.line, f'{name}="{value}" points outside the picture'))
    return problems


def outputs(path):
    return [path[: -len(".svg")] + ".png"]


def convert(path, text):
    png = run_tool(["rsvg-convert", "--format", "png"], text.encode("utf-8"))
    return {outputs(path)[0]: png}
