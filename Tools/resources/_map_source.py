"""Shared by the hand-written map sources (`strip.py`, `level.py`): reading their lines, typing
their values, writing the TMX they become and drawing its tileset picture.

Both formats read as the other sources do: `#` at the start of a word begins a comment, a value
with spaces or `#` is quoted ("...", with \\", \\\\ and \\n), `key=value` pairs follow the words.
"""

import math
import re
from xml.sax.saxutils import quoteattr

from . import run_tool

LARGEST_PICTURE = 4096  # a texture side the phones take
_INT = re.compile(r"^[+-]?\d+$")
_FLOAT = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")
_COLOUR = re.compile(r"^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$")
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_.-]*$")


class Fault(Exception):
    """A fault of the source at a line; the formats turn it into the build's (line, message)."""

    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


class Word(str):
    """A word of a line; `quoted` tells "12" (text) from 12 (a number)."""

    quoted = False


def words(text, line):
    """The words of one line, without its comment."""
    found = []
    i = 0
    while i < len(text):
        if text[i].isspace():
            i += 1
            continue
        if text[i] == "#":
            break
        start = i
        chunk = []
        quoted = False
        while i < len(text) and not text[i].isspace():
            if text[i] == '"':
                quoted = True
                i += 1
                while i < len(text) and text[i] != '"':
                    if text[i] == "\\" and i + 1 < len(text):
                        i += 1
                        chunk.append({"n": "\n"}.get(text[i], text[i]))
                    else:
                        chunk.append(text[i])
                    i += 1
                if i >= len(text):
                    raise Fault(line, f"the quote opened at column {start + 1} is not closed")
                i += 1
            else:
                chunk.append(text[i])
                i += 1
        word = Word("".join(chunk))
        word.quoted = quoted
        found.append(word)
    return found


def split_pair(word, line):
    """`key=value` as (key, value Word), or None for a word without `=`."""
    if word.quoted and "=" not in word.split('"')[0]:
        return None
    key, equals, value = word.partition("=")
    if not equals:
        return None
    if not NAME.match(key):
        raise Fault(line, f'"{key}" is not a key: keys are letters, digits and _')
    typed = Word(value)
    typed.quoted = word.quoted
    return key, typed


def typed_value(value):
    """(TMX property type, text) of a value: whole numbers are int, other numbers float, true and
    false bool, everything else and anything quoted a string."""
    if not getattr(value, "quoted", False):
        if _INT.match(value) and -(2**31) <= int(value) < 2**31:
            return "int", str(int(value))
        if _FLOAT.match(value) and math.isfinite(float(value)):
            return "float", value
        if value in ("true", "false"):
            return "bool", value
    return "string", str(value)


def add_properties(words, line, properties):
    """Adds the NAME=VALUE words of a `property` line to `properties`, as (name, type, text)."""
    for word in words:
        pair = split_pair(word, line)
        if pair is None:
            raise Fault(line, f'"{word}" is not NAME=VALUE')
        if any(name == pair[0] for name, _, _ in properties):
            raise Fault(line, f'the map property "{pair[0]}" is given twice')
        properties.append((pair[0], *typed_value(pair[1])))


def number(text, line, what, whole=False):
    try:
        value = float(text)
    except ValueError:
        value = math.nan
    if not math.isfinite(value) or (whole and value != int(value)) or not _FLOAT.match(text.strip()):
        kind = "a whole number" if whole else "a number"
        raise Fault(line, f'{what} "{text}" is not {kind}')
    return int(value) if whole else value


def whole_in(text, line, what, lowest, highest):
    value = number(text, line, what, whole=True)
    if not lowest <= value <= highest:
        raise Fault(line, f"{what} {value} is outside {lowest}..{highest}")
    return value


def point(text, line, what, whole=False):
    """`X,Y` as two numbers."""
    parts = text.split(",")
    try:
        if len(parts) != 2:
            raise Fault(line, "")
        return number(parts[0], line, what, whole), number(parts[1], line, what, whole)
    except Fault:
        raise Fault(line, f'{what} "{text}" is not X,Y in ' + ("whole numbers" if whole else "numbers")) from None


def colour(text, line, key):
    if not _COLOUR.match(text):
        raise Fault(line, f'{key}={text} is not a colour: write #rgb or #rrggbb')
    digits = text[1:]
    if len(digits) == 3:
        digits = "".join(d * 2 for d in digits)
    return "#" + digits.lower()


def shade(hex_colour, factor):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    channels = [int(hex_colour[i : i + 2], 16) for i in (1, 3, 5)]
    if factor <= 1:
        channels = [round(c * factor) for c in channels]
    else:
        channels = [round(c + (255 - c) * (factor - 1)) for c in channels]
    return "#" + "".join(f"{max(0, min(255, c)):02x}" for c in channels)


def check_map_file(value, line, key):
    """A picture map named relative to res/Map/, as the game opens it."""
    if not value.endswith(".tmx") or value.startswith("/") or "\\" in value or ".." in value.split("/"):
        raise Fault(line, f'{key}={value} must name a .tmx file relative to res/Map/, with "/"')


def fmt(value):
    """A number as a map file writes it: no trailing zeros."""
    if isinstance(value, float):
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


class TmxMap:
    """A TMX document being written: tilesets, tile layers and object groups, in file order."""

    def __init__(self, columns, rows, tile):
        self.columns = columns
        self.rows = rows
        self.tile = tile
        self.properties = []
        self.tilesets = []
        self.layers = []  # ("layer", name, cells) or ("group", name, objects)
        self.next_id = 1

    def add_tileset(self, name, picture, width, height, count, columns, tile_properties=None, border=0):
        """`border`: the pixels of edge repeated round each tile (see `tileset_svg`)."""
        first = 1 + sum(t[4] for t in self.tilesets)
        self.tilesets.append((name, picture, width, height, count, columns, tile_properties or {}, first, border))
        return first

    def add_layer(self, name, cells):
        """`cells`: row by row from the top, gids (0 empty)."""
        self.layers.append(("layer", name, cells))

    def add_group(self, name, objects):
        """`objects`: dicts with name, type, x, y (the editor's, top left, y down), width, height, shape
        ("rect", "point" or a list of (x, y) polyline points relative to x, y) and properties, a list
        of (name, type, text)."""
        self.layers.append(("group", name, objects))

    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        out.append(
            f'<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
            f'width="{self.columns}" height="{self.rows}" tilewidth="{self.tile}" tileheight="{self.tile}" '
            f'infinite="0" nextlayerid="{len(self.layers) + 1}" nextobjectid="{self._count_objects() + 1}">'
        )
        out += _properties(self.properties, " ")
        for name, picture, width, height, count, columns, tile_properties, first, border in self.tilesets:
            spread = f' spacing="{2 * border}" margin="{border}"' if border else ""
            out.append(
                f' <tileset firstgid="{first}" name={quoteattr(name)} tilewidth="{self.tile}" '
                f'tileheight="{self.tile}"{spread} tilecount="{count}" columns="{columns}">'
            )
            out.append(f"  <image source={quoteattr(picture)} width=\"{width}\" height=\"{height}\"/>")
            for tile_id in sorted(tile_properties):
                out.append(f'  <tile id="{tile_id}">')
                out += _properties(tile_properties[tile_id], "   ")
                out.append("  </tile>")
            out.append(" </tileset>")
        object_id = 1
        for layer_id, (kind, name, content) in enumerate(self.layers, 1):
            if kind == "layer":
                size = f'width="{self.columns}" height="{self.rows}"'
                out.append(f' <layer id="{layer_id}" name={quoteattr(name)} {size}>')
                rows = [",".join(str(g) for g in content[r * self.columns : (r + 1) * self.columns])
                        for r in range(self.rows)]
                out.append('  <data encoding="csv">\n' + ",\n".join(rows) + "\n</data>")
                out.append(" </layer>")
                continue
            out.append(f' <objectgroup id="{layer_id}" name={quoteattr(name)}>')
            for obj in content:
                out += _object(obj, object_id)
                object_id += 1
            out.append(" </objectgroup>")
        out.append("</map>")
        return "\n".join(out) + "\n"

    def _count_objects(self):
        return sum(len(content) for kind, _, content in self.layers if kind == "group")


def _properties(properties, indent):
    if not properties:
        return []
    lines = [f"{indent}<properties>"]
    for name, kind, value in properties:
        kind_attribute = "" if kind == "string" else f' type="{kind}"'
        lines.append(f"{indent} <property name={quoteattr(name)}{kind_attribute} value={quoteattr(value)}/>")
    lines.append(f"{indent}</properties>")
    return lines


def _object(obj, object_id):
    attributes = f'id="{object_id}"'
    if obj.get("name"):
        attributes += f" name={quoteattr(obj['name'])}"
    if obj.get("type"):
        attributes += f" type={quoteattr(obj['type'])}"
    attributes += f' x="{fmt(obj["x"])}" y="{fmt(obj["y"])}"'
    shape = obj.get("shape", "rect")
    if shape == "rect":
        attributes += f' width="{fmt(obj["width"])}" height="{fmt(obj["height"])}"'
    inner = _properties(obj.get("properties", []), "   ")
    if shape == "point":
        inner.append("   <point/>")
    elif isinstance(shape, list):
        inner.append("   <polyline points=\"" + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in shape) + '"/>')
    if not inner:
        return [f"  <object {attributes}/>"]
    return [f"  <object {attributes}>"] + inner + ["  </object>"]


# Pixels of its own edge repeated round every tile of a tileset. A map drawn smoothly, scaled or part-way
# through a pixel, samples a little beyond a tile's edge; there it must find the tile's own colour, not its
# neighbour's in the picture, or faint lines show between the tiles.
TILE_BORDER = 2


def tileset_side(count, tile, border=TILE_BORDER):
    """The side in pixels of `count` tiles in a row, each with its border."""
    return count * (tile + 2 * border)


def tileset_svg(tile, columns, drawings, border=TILE_BORDER):
    """A tileset picture: `drawings` (SVG elements of each tile, in its own square from 0 to `tile`) in rows of
    `columns`, each tile cut to its square and framed by `border` pixels that repeat its edge. The frame is
    the tile drawn again a whole number of pixels aside and cut to one row or column of the frame, so it
    holds exactly the tile's outermost pixels. Returns (svg, width, height)."""
    rows = max(1, -(-len(drawings) // columns))
    width, height = tileset_side(columns, tile, border), tileset_side(rows, tile, border)
    shifts = [(dx, dy) for dy in range(-border, border + 1) for dx in range(-border, border + 1)]
    body = ["<defs>"]
    for dx, dy in shifts:
        # A copy moved by (dx, dy) is cut to the one column (row) of the frame where its edge lands; unmoved
        # along an axis, it keeps the tile's own width (height).
        x, w = _frame_band(dx, tile)
        y, h = _frame_band(dy, tile)
        body.append(f'<clipPath id="frame{dx}_{dy}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>')
    for index, shapes in enumerate(drawings):
        body.append(f'<g id="tile{index}">')
        body += shapes
        body.append("</g>")
    body.append("</defs>")
    for index in range(len(drawings)):
        left = border + (index % columns) * (tile + 2 * border)
        top = border + (index // columns) * (tile + 2 * border)
        body.append(f'<g transform="translate({left} {top})">')
        for dx, dy in shifts:
            body.append(f'<g clip-path="url(#frame{dx}_{dy})"><use href="#tile{index}" '
                        f'transform="translate({dx} {dy})"/></g>')
        body.append("</g>")
    return svg_document(width, height, body), width, height


def _frame_band(shift, tile):
    if shift < 0:
        return shift, 1
    if shift > 0:
        return tile - 1 + shift, 1
    return 0, tile


def picture_png(svg_text):
    return run_tool(["rsvg-convert", "--format", "png"], svg_text.encode("utf-8"))


def svg_document(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n' + "\n".join(body) + "\n</svg>\n"
    )


def svg_path(points, closed=True):
    if not points:
        return ""
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
    return d + ("Z" if closed else "")

