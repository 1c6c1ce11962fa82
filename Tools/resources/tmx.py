"""Tile maps (`*.tmx`) and their tileset files (`*.tsx`), checked as the game's map reader checks
them and copied. docs/resource-formats.md ("Maps") describes what the game takes.

The reader refuses the whole map for any fault; the build refuses it too, and also what the reader
would take but a writer surely did not mean: two layers or object groups of one name (the game finds
only the first), a property given twice, a layer of another size than its map. A tileset file is
checked on its own; a map that names one is checked against the tile ids the other tilesets leave it.
"""

import base64
import binascii
import math
import re
import xml.parsers.expat
import zlib

PATTERNS = ("*.tmx", "*.tsx")

LARGEST_TILE = 4096
LARGEST_SIDE = 1 << 16
MOST_CELLS = 1 << 22  # in one layer
MOST_TILES = 1 << 20  # in one tileset
LARGEST_PICTURE = 8192
DEEPEST_GROUP = 16
GID_MASK = 0x0FFFFFFF  # the top four bits are flip flags

PROPERTY_TYPES = {"string", "int", "float", "bool", "color", "file", "object", "class"}
RENDER_ORDERS = {"right-down", "right-up", "left-down", "left-up"}
_INT = re.compile(r"^[+-]?\d+$")
_POINT = re.compile(r"^\s*([^,\s]+),([^,\s]+)\s*$")


class _Node:
    def __init__(self, name, attributes, line):
        self.name = name
        self.attributes = attributes
        self.line = line
        self.children = []
        self.text = []

    def get(self, name, default=None):
        return self.attributes.get(name, default)

    def all(self, name):
        return [child for child in self.children if child.name == name]

    def first(self, name):
        found = self.all(name)
        return found[0] if found else None


class _Fault(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


def _tree(text):
    parser = xml.parsers.expat.ParserCreate()
    stack = []
    roots = []

    def start(name, attributes):
        node = _Node(name, attributes, parser.CurrentLineNumber)
        (stack[-1].children if stack else roots).append(node)
        stack.append(node)

    def end(_name):
        stack.pop()

    def data(chunk):
        if stack:
            stack[-1].text.append(chunk)

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = data
    try:
        parser.Parse(text, True)
    except xml.parsers.expat.ExpatError as error:
        raise _Fault(error.lineno, xml.parsers.expat.ErrorString(error.code)) from None
    return roots[0]


def _whole(node, name, lowest, highest, required=True, default=0):
    value = node.get(name)
    if value is None:
        if required:
            raise _Fault(node.line, f"<{node.name}> has no {name}")
        return default
    try:
        number = float(value)
    except ValueError:
        number = math.nan
    if not math.isfinite(number) or number != int(number):
        raise _Fault(node.line, f'<{node.name}> {name}="{value}" is not a whole number')
    if not lowest <= number <= highest:
        raise _Fault(node.line, f'<{node.name}> {name}="{value}" is outside {lowest}..{highest}')
    return int(number)


def _decimal(node, name, default=0.0):
    value = node.get(name)
    if value is None:
        return default
    try:
        number = float(value)
    except ValueError:
        number = math.nan
    if not math.isfinite(number):
        raise _Fault(node.line, f'<{node.name}> {name}="{value}" is not a number')
    return number


def _properties(owner, depth=0):
    if depth > DEEPEST_GROUP:
        raise _Fault(owner.line, "properties are nested too deeply")
    seen = set()
    for block in owner.all("properties"):
        for prop in block.all("property"):
            name = prop.get("name", "")
            if not name:
                raise _Fault(prop.line, "a property has no name")
            if name in seen:
                raise _Fault(prop.line, f'property "{name}" is given twice')
            seen.add(name)
            kind = prop.get("type", "string")
            value = prop.get("value", "".join(prop.text))
            if kind not in PROPERTY_TYPES:
                raise _Fault(prop.line, f'property "{name}" has the unknown type "{kind}"')
            if kind in ("int", "object") and not (_INT.match(value) and -(2**31) <= int(value) < 2**31):
                raise _Fault(prop.line, f'property "{name}" is not an int: "{value}"')
            if kind == "float":
                try:
                    ok = math.isfinite(float(value))
                except ValueError:
                    ok = False
                if not ok:
                    raise _Fault(prop.line, f'property "{name}" is not a float: "{value}"')
            if kind == "bool" and value not in ("true", "false", "1", "0"):
                raise _Fault(prop.line, f'property "{name}" is not a bool: "{value}"')
            if kind == "class":
                _properties(prop, depth + 1)


def _relative(node, value, suffix):
    if not value:
        raise _Fault(node.line, f"<{node.name}> names no file")
    if value.startswith("/") or "\\" in value or ":" in value:
        raise _Fault(node.line, f'"{value}" must be a path relative to this file, with "/"')
    if not value.endswith(suffix):
        raise _Fault(node.line, f'"{value}" is not a {suffix} file')


def _tileset(node):
    """Checks a <tileset> with its own content; returns its tile count, or None when it cannot tell."""
    tile_width = _whole(node, "tilewidth", 1, LARGEST_TILE)
    tile_height = _whole(node, "tileheight", 1, LARGEST_TILE)
    margin = _whole(node, "margin", 0, LARGEST_TILE, required=False)
    spacing = _whole(node, "spacing", 0, LARGEST_TILE, required=False)
    columns = _whole(node, "columns", 0, MOST_TILES, required=False)
    count = _whole(node, "tilecount", 0, MOST_TILES, required=False)
    offset = node.first("tileoffset")
    if offset is not None:
        _decimal(offset, "x")
        _decimal(offset, "y")
    image = node.first("image")
    if image is None:
        raise _Fault(node.line, "the tileset has no <image>: sets of one picture a tile are not supported")
    _relative(image, image.get("source", ""), ".png")
    width = _whole(image, "width", 1, LARGEST_PICTURE, required=False)
    height = _whole(image, "height", 1, LARGEST_PICTURE, required=False)
    if width and height:
        fit_columns = max(0, (width - margin + spacing) // (tile_width + spacing))
        fit_rows = max(0, (height - margin + spacing) // (tile_height + spacing))
        if columns and columns != fit_columns:
            raise _Fault(node.line, f"columns={columns}, but {fit_columns} tiles fit across the picture")
        if count > fit_columns * fit_rows:
            raise _Fault(node.line, f"tilecount={count}, but only {fit_columns * fit_rows} tiles fit the picture")
        count = count or fit_columns * fit_rows
        if count == 0:
            raise _Fault(node.line, "no tile fits the picture")
    for tile in node.all("tile"):
        _whole(tile, "id", 0, (count - 1) if count else MOST_TILES - 1)
        _properties(tile)
    _properties(node)
    return count or None


class _Map:
    def __init__(self, root):
        self.root = root
        if root.name != "map":
            raise _Fault(root.line, f"the root element is <{root.name}>, not <map>")
        orientation = root.get("orientation", "orthogonal")
        if orientation != "orthogonal":
            raise _Fault(root.line, f'orientation "{orientation}" is not supported: the game draws orthogonal maps')
        if root.get("infinite", "0") != "0":
            raise _Fault(root.line, "infinite maps are not supported")
        if root.get("renderorder", "right-down") not in RENDER_ORDERS:
            raise _Fault(root.line, f'unknown renderorder "{root.get("renderorder")}"')
        self.width = _whole(root, "width", 1, LARGEST_SIDE)
        self.height = _whole(root, "height", 1, LARGEST_SIDE)
        _whole(root, "tilewidth", 1, LARGEST_TILE)
        _whole(root, "tileheight", 1, LARGEST_TILE)
        if self.width * self.height > MOST_CELLS:
            raise _Fault(root.line, f"{self.width} x {self.height} cells is more than the game loads")
        _properties(root)
        self.ranges = self._tilesets()
        self.layer_names = set()
        self.group_names = set()
        self._layers(root, 0)

    def _tilesets(self):
        """(first gid, last gid or None when unknown, line) of each tileset, in order."""
        sets = []
        for node in self.root.all("tileset"):
            first = _whole(node, "firstgid", 1, GID_MASK)
            if sets and first <= sets[-1][0]:
                raise _Fault(node.line, "tilesets must come in order of firstgid")
            if "source" in node.attributes:
                _relative(node, node.get("source"), ".tsx")
                count = None
            else:
                count = _tileset(node)
            sets.append([first, None if count is None else first + count - 1, node.line])
        for before, after in zip(sets, sets[1:]):
            if before[1] is not None and before[1] >= after[0]:
                raise _Fault(after[2], f"its tile ids overlap the tileset before it (up to {before[1]})")
            if before[1] is None:
                before[1] = after[0] - 1  # An external set may use every id up to the next one.
        if sets and sets[-1][1] is None:
            sets[-1][1] = GID_MASK
        return sets

    def _layers(self, parent, depth):
        if depth > DEEPEST_GROUP:
            raise _Fault(parent.line, "layer groups are nested too deeply")
        for node in parent.children:
            if node.name in ("layer", "objectgroup", "group"):
                _decimal(node, "offsetx")
                _decimal(node, "offsety")
                opacity = _decimal(node, "opacity", 1.0)
                if not 0 <= opacity <= 1:
                    raise _Fault(node.line, f"opacity {opacity:g} is outside 0..1")
                if node.get("visible", "1") not in ("0", "1"):
                    raise _Fault(node.line, 'visible is "0" or "1"')
                _properties(node)
            if node.name == "layer":
                self._tile_layer(node)
            elif node.name == "objectgroup":
                self._object_group(node)
            elif node.name == "group":
                self._layers(node, depth + 1)

    def _tile_layer(self, node):
        name = node.get("name", "")
        if name in self.layer_names:
            raise _Fault(node.line, f'a second layer "{name}": the game only finds the first')
        self.layer_names.add(name)
        width = _whole(node, "width", 1, LARGEST_SIDE, required=False, default=self.width)
        height = _whole(node, "height", 1, LARGEST_SIDE, required=False, default=self.height)
        if (width, height) != (self.width, self.height):
            raise _Fault(node.line, f"layer \"{name}\" is {width} x {height}, its map {self.width} x {self.height}")
        data = node.first("data")
        if data is None:
            raise _Fault(node.line, f'layer "{name}" has no <data>')
        if data.first("chunk") is not None:
            raise _Fault(data.line, "infinite maps are not supported")
        for gid in self._cells(data, width * height):
            tile = gid & GID_MASK
            if tile and not any(first <= tile <= last for first, last, _ in self.ranges):
                raise _Fault(data.line, f'layer "{name}" uses the tile id {tile}, which no tileset holds')

    def _cells(self, data, count):
        encoding = data.get("encoding")
        compression = data.get("compression")
        text = "".join(data.text)
        if encoding is None:
            cells = [_whole(tile, "gid", 0, 2**32 - 1, required=False) for tile in data.all("tile")]
        elif encoding == "csv":
            if compression:
                raise _Fault(data.line, "CSV data cannot be compressed")
            items = [item.strip() for item in text.strip().rstrip(",").split(",")] if text.strip() else []
            if not all(item.isdigit() and int(item) < 2**32 for item in items):
                raise _Fault(data.line, "the CSV data holds something that is not a tile id")
            cells = [int(item) for item in items]
        elif encoding == "base64":
            try:
                raw = base64.b64decode("".join(text.split()), validate=True)
            except (binascii.Error, ValueError):
                raise _Fault(data.line, "the data is not base64") from None
            raw = self._inflate(data, raw, compression, count * 4)
            if len(raw) % 4:
                raise _Fault(data.line, "the data is not a whole number of cells")
            cells = [int.from_bytes(raw[i : i + 4], "little") for i in range(0, len(raw), 4)]
        else:
            raise _Fault(data.line, f'encoding "{encoding}" is not supported: use csv or base64')
        if len(cells) != count:
            raise _Fault(data.line, f"the data holds {len(cells)} cells, the layer {count}")
        return cells

    @staticmethod
    def _inflate(data, raw, compression, limit):
        if compression is None:
            return raw
        if compression not in ("zlib", "gzip"):
            raise _Fault(data.line, f'compression "{compression}" is not supported: use zlib or gzip')
        inflater = zlib.decompressobj(15 if compression == "zlib" else 31)
        try:
            plain = inflater.decompress(raw, limit + 1)
        except zlib.error:
            raise _Fault(data.line, f"the {compression} data is damaged") from None
        if len(plain) > limit:
            raise _Fault(data.line, "the data inflates beyond its layer")
        if not inflater.eof:
            raise _Fault(data.line, f"the {compression} data is cut short")
        return plain

    def _object_group(self, node):
        name = node.get("name", "")
        if name in self.group_names:
            raise _Fault(node.line, f'a second object group "{name}": the game only finds the first')
        self.group_names.add(name)
        for obj in node.all("object"):
            if "template" in obj.attributes:
                raise _Fault(obj.line, "objects made from templates are not supported")
            for attribute in ("x", "y", "width", "height", "rotation"):
                _decimal(obj, attribute)
            if "gid" in obj.attributes:
                _whole(obj, "gid", 1, 2**32 - 1)
            for outline in ("polyline", "polygon"):
                shape = obj.first(outline)
                if shape is not None:
                    points = shape.get("points", "").split()
                    if not points or not all(_is_point(p) for p in points):
                        raise _Fault(shape.line, f'<{outline}> points must be "x,y x,y ..."')
            _properties(obj)


def _is_point(text):
    match = _POINT.match(text)
    if not match:
        return False
    try:
        return all(math.isfinite(float(v)) for v in match.groups())
    except ValueError:
        return False


def validate(path, text):
    try:
        root = _tree(text)
        if path.endswith(".tsx"):
            if root.name != "tileset":
                raise _Fault(root.line, f"the root element is <{root.name}>, not <tileset>")
            _tileset(root)
        else:
            _Map(root)
    except _Fault as fault:
        return [(fault.line, fault.message)]
    return []
