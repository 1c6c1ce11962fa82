"""Adventure maps and gesture-battle maps written as terrain lines and object lines (`*.level`).

The build writes the TMX map the stage reads and paints its ground: every cell that a terrain
region touches gets a tile cut from exactly that region, drawn into a tileset picture made for the
map, so the picture and the terrain the heroine stands on are the same shapes.
docs/resource-formats.md ("Level sources") describes the format.
"""

from . import SourceError
from . import _map_source as ms
from . import _obstacle_types
from ._map_source import Fault
from ._level_paint import paint

PATTERNS = ("*.level",)

KINDS = ("puzzle", "dispel")
PUZZLE_LAYERS = tuple(f"{depth}Block{n}" for depth in ("Back", "Mid", "Front") for n in (1, 2, 3))
PUZZLE_GROUPS = ("ColJiGuanObj", "SaveAndGuideObj", "FrontObj3", "FrontObj2", "FrontObj1", "MidObj3", "MidObj2",
                 "MidObj1", "StaticObj", "BackObj3", "BackObj2", "BackObj1")
DISPEL_GROUPS = ("Monster", "Key", "Role")
TERRAIN_GROUP = "DiXing"
DEFAULT_LAYER = {"puzzle": "MidBlock1", "dispel": "ground"}
GROUND_QUERY_TOP = 640  # the ground query casts its ray from the top of the design area down
PALETTE = {"ground": "#8a6f55", "top": "#9cbc6a", "edge": "#5e4a39"}
FLAGS = ("off", "unpainted", "scenery")
RESERVED = {"x", "y", "width", "height", "name", "id", "gid"}
LARGEST_SIDE = 65536


def outputs(path):
    stem = path[: -len(".level")]
    return [stem + ".tmx", stem + "_ground.png"]


class Region:
    """One terrain line: a ground line stands for the region below it down to the map's bottom, a
    shape for the inside of its outline. Points are pixels, y up from the map's bottom."""

    def __init__(self, keyword, name, points, flags, layer, palette, line):
        self.keyword = keyword
        self.name = name
        self.points = points
        self.flags = flags
        self.layer = layer
        self.palette = palette
        self.line = line

    @property
    def outline(self):
        if self.keyword == "ground":
            return self.points + [(self.points[-1][0], 0), (self.points[0][0], 0)]
        return list(self.points)

    def edges(self):
        outline = self.outline
        return list(zip(outline, outline[1:] + outline[:1]))


class Level:
    def __init__(self, text):
        self.kind = None
        self.columns = self.rows = None
        self.tile = None
        self.palettes = {"main": dict(PALETTE)}
        self.declared = set()
        self.properties = []
        self.regions = []
        self.groups = {}
        self.kind_line = 1
        self.layer_names = None  # a gesture-battle map's tile layers, back to front, when it names them
        self._read(text)

    @property
    def width(self):
        return self.columns * self.tile

    @property
    def height(self):
        return self.rows * self.tile

    def _read(self, text):
        group = None
        last = None  # the object a deeper line continues, with its indent
        for number, raw in enumerate(text.splitlines(), 1):
            found = ms.words(raw, number)
            if not found:
                continue
            indent = len(raw) - len(raw.lstrip())
            if self.kind is None:
                if indent or found[0] != "level" or len(found) != 2 or found[1] not in KINDS:
                    raise Fault(number, 'the first line must be "level puzzle" or "level dispel"')
                self.kind = found[0 + 1]
                self.kind_line = number
                continue
            if indent:
                if last is not None and indent > last[1]:
                    self._pairs(last[0], found, number)
                    continue
                if group is None:
                    raise Fault(number, 'an indented object line belongs under a "group NAME" line')
                obj = self._object(found, number)
                self.groups[group].append(obj)
                last = (obj, indent)
                continue
            last = None
            group = None
            keyword = found[0]
            if keyword == "group":
                group = self._group(found, number)
            elif keyword in ("ground", "shape"):
                self._terrain(keyword, found[1:], number)
            else:
                self._setting(keyword, found, number)
        if self.kind is None:
            raise Fault(1, 'the first line must be "level puzzle" or "level dispel"')
        if self.columns is None:
            raise Fault(self.kind_line, 'the map has no "size COLUMNSxROWS"')

    def _setting(self, keyword, found, line):
        if keyword == "size":
            if self.columns is not None or self.regions or self.groups:
                raise Fault(line, '"size" is given once, before terrain and groups')
            columns, _, rows = found[1].partition("x") if len(found) == 2 else ("", "", "")
            self.columns = ms.whole_in(columns, line, "the width in cells", 1, LARGEST_SIDE)
            self.rows = ms.whole_in(rows, line, "the height in cells", 1, LARGEST_SIDE)
            if self.columns * self.rows > 1 << 22:
                raise Fault(line, f"{self.columns} x {self.rows} cells is more than the game loads")
            self.tile = self.tile or 32
        elif keyword == "tile":
            if self.columns is not None or len(found) != 2:
                raise Fault(line, '"tile SIZE" is given once, before "size"')
            self.tile = ms.whole_in(found[1], line, "the tile size", 4, 256)
        elif keyword == "palette":
            name = "main"
            rest = found[1:]
            if rest and ms.split_pair(rest[0], line) is None:
                name, rest = rest[0], rest[1:]
            if name in self.declared:
                raise Fault(line, f'the palette "{name}" is given twice')
            self.declared.add(name)
            colours = dict(self.palettes["main"])
            for word in rest:
                pair = ms.split_pair(word, line)
                if pair is None or pair[0] not in PALETTE:
                    raise Fault(line, f'"{word}": a palette sets {", ".join(PALETTE)} (as key=#rrggbb)')
                colours[pair[0]] = ms.colour(pair[1], line, pair[0])
            self.palettes[name] = colours
        elif keyword == "layers":
            if self.kind != "dispel":
                raise Fault(line, "an adventure map has its nine layers: name one with layer= on a terrain line")
            if self.layer_names is not None or self.regions or len(found) < 2:
                raise Fault(line, '"layers NAME ..." is given once, before the terrain')
            names = [self._layer_name(word, line) for word in found[1:]]
            if len(set(names)) != len(names):
                raise Fault(line, "a layer is named twice")
            self.layer_names = names
        elif keyword == "property":
            ms.add_properties(found[1:], line, self.properties)
        elif keyword == "level":
            raise Fault(line, '"level" is the first line, and only it')
        else:
            raise Fault(line, f'"{keyword}" is not a line of a level: size, tile, palette, layers, property, '
                        "ground, shape, group, or an indented object")

    def _need_size(self, line):
        if self.columns is None:
            raise Fault(line, '"size COLUMNSxROWS" comes before terrain and objects')

    def _group(self, found, line):
        self._need_size(line)
        names = PUZZLE_GROUPS if self.kind == "puzzle" else DISPEL_GROUPS
        if len(found) != 2 or found[1] not in names:
            raise Fault(line, f'"group" names one of the groups the stage reads: {", ".join(names)}')
        self.groups.setdefault(found[1], [])
        return found[1]

    def _terrain(self, keyword, found, line):
        self._need_size(line)
        name = ""
        if found and "," not in found[0] and "=" not in found[0] and found[0] not in FLAGS:
            name, found = found[0], found[1:]
        points, flags = [], set()
        layer, palette = DEFAULT_LAYER[self.kind], "main"
        if self.layer_names is not None:
            layer = self.layer_names[-1]
        for word in found:
            pair = ms.split_pair(word, line)
            if pair is not None:
                if pair[0] == "layer":
                    layer = self._layer_name(pair[1], line)
                elif pair[0] == "palette":
                    if pair[1] not in self.palettes:
                        raise Fault(line, f'no palette "{pair[1]}" is given above this line')
                    palette = str(pair[1])
                else:
                    raise Fault(line, f'"{word}": terrain takes layer=, palette= and the flags {", ".join(FLAGS)}')
            elif word in FLAGS:
                flags.add(str(word))
            else:
                points.append(self._terrain_point(word, line))
        if self.kind == "dispel" and flags & {"off", "unpainted"}:
            raise Fault(line, "a gesture-battle map has no terrain to switch: its ground is only drawn")
        if {"unpainted", "scenery"} <= flags:
            raise Fault(line, "unpainted scenery would be nothing at all")
        self._check_outline(keyword, points, line)
        self.regions.append(Region(keyword, name, points, flags, layer, palette, line))

    def _layer_name(self, value, line):
        if self.kind == "puzzle" and value not in PUZZLE_LAYERS:
            raise Fault(line, f'layer={value}: an adventure map paints one of {", ".join(PUZZLE_LAYERS)}')
        if not ms.NAME.match(value):
            raise Fault(line, f"layer={value} is not a layer name")
        if self.layer_names is not None and value not in self.layer_names:
            raise Fault(line, f'layer={value} is not one of the layers: {", ".join(self.layer_names)}')
        return str(value)

    def _terrain_point(self, word, line):
        x, y = ms.point(word, line, "the terrain point", whole=True)
        if not (0 <= x <= self.width and 0 <= y <= self.height):
            raise Fault(line, f"the point {x},{y} lies outside the map (0,0 to {self.width},{self.height})")
        return x, y

    def _check_outline(self, keyword, points, line):
        if keyword == "ground":
            if len(points) < 2:
                raise Fault(line, "a ground line has at least two points")
            for (x1, _), (x2, _) in zip(points, points[1:]):
                if x2 < x1:
                    raise Fault(line, f"a ground line runs left to right; it turns back at x={x2}")
            if points[0][0] == points[-1][0]:
                raise Fault(line, "a ground line must span some width")
        else:
            if len(points) < 3 or abs(_area(points)) < 1:
                raise Fault(line, "a shape is an outline of at least three points around some area")
            if _crosses_itself(points):
                raise Fault(line, "the outline crosses itself")

    def _object(self, found, line):
        self._need_size(line)
        obj = {"line": line, "type": "", "name": "", "base": None, "size": None, "pairs": []}
        words = list(found)
        if self.kind == "puzzle":
            obj["base"] = str(words.pop(0))
        if words and "," not in words[0] and "=" not in words[0]:
            name = str(words.pop(0))
            obj["name"] = "" if name == "-" else name
        if not words or "," not in words[0] or "=" in words[0]:
            raise Fault(line, "an object line is " + ("TYPE [NAME] X,Y" if self.kind == "puzzle" else "NAME X,Y")
                        + " [WxH] key=value ...")
        obj["x"], obj["y"] = ms.point(words.pop(0), line, "the position")
        if words and "x" in words[0] and "=" not in words[0]:
            width, _, height = words.pop(0).partition("x")
            obj["size"] = (ms.number(width, line, "the width"), ms.number(height, line, "the height"))
            if min(obj["size"]) < 0:
                raise Fault(line, "a size is not negative")
        self._pairs(obj, words, line)
        return obj

    def _pairs(self, obj, words, line):
        for word in words:
            pair = ms.split_pair(word, line)
            if pair is None:
                raise Fault(line, f'"{word}" is not key=value')
            key, value = pair
            if key in RESERVED or (key == "baseType" and self.kind == "puzzle"):
                raise Fault(line, f'"{key}" is written in place: ' + ("TYPE [NAME] X,Y WxH" if self.kind == "puzzle"
                                                                     else "NAME X,Y WxH"))
            if key == "type":
                obj["type"] = str(value)
                continue
            if any(k == key or {k, key} == {"path", "points"} for k, _ in obj["pairs"]):
                twice = key in dict(obj["pairs"])
                raise Fault(line, f'"{key}" is given twice' if twice else "path and points both give the path")
            if key == "path":
                for item in str(value).split("|"):
                    ms.point(item, line, "the path point")
                if obj["size"] is None:
                    raise Fault(line, "an object with a path needs its size: the path is of its corner")
            obj["pairs"].append((key, value))


def _area(points):
    return sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1])) / 2


def _crosses_itself(points):
    edges = list(zip(points, points[1:] + points[:1]))
    for i, (a, b) in enumerate(edges):
        for j in range(i + 2, len(edges)):
            if i == 0 and j == len(edges) - 1:
                continue
            c, d = edges[j]
            if _side(a, b, c) * _side(a, b, d) < 0 and _side(c, d, a) * _side(c, d, b) < 0:
                return True
    return False


def _side(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def height_at(regions, x):
    """The highest ground edge at x that a ray from the top of the design area meets, or None."""
    best = None
    for region in regions:
        for (x1, y1), (x2, y2) in region.edges():
            if x1 == x2 or not min(x1, x2) <= x <= max(x1, x2):
                continue
            y = y1 + (y2 - y1) * (x - x1) / (x2 - x1)
            if y <= GROUND_QUERY_TOP and (best is None or y > best):
                best = y
    return best


def _category(obj):
    """The object's "returnNum" as a whole number, or None."""
    value = dict(obj["pairs"]).get("returnNum")
    try:
        return int(str(value))
    except ValueError:
        return None


class _Checks:
    """What the stage needs of the map beyond its syntax."""

    def __init__(self, level, path):
        self.level = level
        objects = [obj for group in level.groups.values() for obj in group]
        if level.kind == "puzzle":
            self._puzzle(objects)
            self._types(objects, path)
        else:
            self._dispel()

    def _types(self, objects, path):
        """A stage part's objects are of types its game level knows, by the game's own tables."""
        tables = _obstacle_types.TABLES
        game_level = tables.level_of(path) if tables else None
        if game_level is None:
            return
        for obj in objects:
            if not tables.knows(game_level, obj["base"]):
                raise Fault(obj["line"], f'"{obj["base"]}" is not a type that game level {game_level} knows: '
                            f"neither its table (Level{game_level}ObsTypes.cpp) nor the common one names it")
            # The common names (the heroine's among them) go by their table on every level.
            if (tables.names_own_category(game_level) and obj["base"] not in tables.common
                    and _category(obj) not in tables.obstacle_categories):
                wanted = " or ".join(str(c) for c in sorted(tables.obstacle_categories))
                raise Fault(obj["line"], f"on game level {game_level} an object says what it is in returnNum "
                            f"({wanted}): without it the stage leaves it out, and 1 would make it a second heroine")

    def _puzzle(self, objects):
        level = self.level
        for region in level.regions:
            top = max(y for _, y in region.points)
            if "scenery" not in region.flags and top > GROUND_QUERY_TOP:
                raise Fault(region.line, f"the terrain reaches y={top}, above {GROUND_QUERY_TOP} where the ground "
                            "query starts: she could never stand there")
        roles = [obj for obj in objects if obj["base"] == "role"]
        if len(roles) != 1:
            raise Fault(roles[1]["line"] if roles else level.kind_line,
                        "the map holds one heroine (an object of type role)" + ("; this is a second" if roles else ""))
        role = roles[0]
        if role["size"] is None or min(role["size"]) <= 0:
            raise Fault(role["line"], "the heroine needs her collision size, WxH")
        ground = [r for r in level.regions if not r.flags & {"off", "scenery"}]
        if height_at(ground, role["x"]) is None:
            raise Fault(role["line"], f"no terrain that starts on lies under the heroine at x={role['x']:g}: she would "
                        "start at height 0")
        terrain = {}
        for region in level.regions:
            if region.name and "scenery" not in region.flags:
                if region.name in terrain:
                    raise Fault(region.line, f'a second terrain named "{region.name}" (the first at line '
                                f'{terrain[region.name]}): the stage finds only the first')
                terrain[region.name] = region.line
        names = {}
        for obj in objects:
            if obj["name"] and obj["name"] in names:
                raise Fault(obj["line"], f'a second object named "{obj["name"]}" (the first at line '
                            f'{names[obj["name"]]}): the stage finds only the first')
            names.setdefault(obj["name"], obj["line"])

    def _dispel(self):
        level = self.level
        groups = {name: level.groups.get(name, []) for name in DISPEL_GROUPS}
        roles = {obj["name"]: obj for obj in groups["Role"]}
        for obj in groups["Role"]:
            if obj["name"] not in ("Player", "Elf") or sum(o["name"] == obj["name"] for o in groups["Role"]) > 1:
                raise Fault(obj["line"], "the Role group holds one Player and one Elf")
        for name in ("Player", "Elf"):
            if name not in roles:
                raise Fault(level.kind_line, f'the map has no "{name}" in the Role group')
        for obj in groups["Monster"]:
            ms.whole_in(obj["type"] or "none", obj["line"], "a start point's type", 0, 7)
        for obj in groups["Key"]:
            kind = ms.whole_in(obj["type"] or "none", obj["line"], "an item's type (1 battle point, 2 talk)", 1, 2)
            if obj["name"]:
                ms.number(obj["name"], obj["line"], "an item's name", whole=True)
            if obj["size"] is None:
                raise Fault(obj["line"], "an item needs its box, WxH: she sets it off by running into it")
            if kind == 2 and not any(k == "talk" and v for k, v in obj["pairs"]):
                raise Fault(obj["line"], "a talk item (type 2) needs talk=SECTION")
        self._runs_level(roles["Player"], groups["Key"])

    def _runs_level(self, player, keys):
        """She runs straight across to her battle point at the height she starts at, so the ground
        drawn under that run must be level with her feet."""
        ground = [r for r in self.level.regions if "scenery" not in r.flags]
        battles = [obj["x"] for obj in keys if obj["type"] == "1" and obj["x"] >= player["x"]]
        if not ground or not battles:
            return
        x, end, step = player["x"], min(battles), self.level.tile / 4
        while x <= end:
            y = height_at(ground, x)
            if y is None or abs(y - player["y"]) > 0.5:
                at = "no ground" if y is None else f"the ground at y={round(y, 2):g}"
                raise Fault(player["line"], f"she runs level at y={player['y']:g} to her battle point, but at "
                            f"x={x:g} there is {at}")
            x += step


def _build(path, text):
    level = Level(text)
    _Checks(level, path)
    return level


def validate(path, text):
    try:
        _build(path, text)
    except Fault as fault:
        return [(fault.line, fault.message)]
    return []


def convert(path, text):
    try:
        level = _build(path, text)
        tmx_path, picture_path = outputs(path)
        document = ms.TmxMap(level.columns, level.rows, level.tile)
        document.properties = level.properties
        layers = PUZZLE_LAYERS if level.kind == "puzzle" else _dispel_layers(level)
        cells, svg, width, height, count, columns = paint(level, layers)
    except Fault as fault:
        raise SourceError(fault.message, fault.line) from None
    first = document.add_tileset("ground", picture_path.rsplit("/", 1)[-1], width, height, count, columns,
                                 border=ms.TILE_BORDER)
    for layer in layers:
        document.add_layer(layer, [first + gid - 1 if gid else 0 for gid in cells[layer]])
    if level.kind == "puzzle":
        document.add_group(TERRAIN_GROUP, [_terrain_object(level, r) for r in level.regions
                                           if "scenery" not in r.flags])
    for group in PUZZLE_GROUPS if level.kind == "puzzle" else DISPEL_GROUPS:
        document.add_group(group, [_tmx_object(level, obj) for obj in level.groups.get(group, [])])
    return {tmx_path: document.text().encode("utf-8"), picture_path: ms.picture_png(svg)}


def _dispel_layers(level):
    if level.layer_names is not None:
        return level.layer_names
    names = [DEFAULT_LAYER["dispel"]]
    for region in level.regions:
        if region.layer not in names:
            names.append(region.layer)
    return names


def _terrain_object(level, region):
    """The game builds a closed edge chain from the object's corner and its points (y down), so the
    outline is written whole: a ground line goes on down to the bottom and back."""
    x0, y0 = region.outline[0]
    return {"name": region.name, "x": x0, "y": level.height - y0,
            "shape": [(x - x0, y0 - y) for x, y in region.outline],
            "properties": [("iseffect", "int", "0" if "off" in region.flags else "1")]}


def _tmx_object(level, obj):
    width, height = obj["size"] or (0, 0)
    made = {"name": obj["name"], "type": obj["type"], "x": obj["x"], "y": level.height - obj["y"] - height,
            "width": width, "height": height, "shape": "rect" if obj["size"] else "point", "properties": []}
    if obj["base"] is not None:
        made["properties"].append(("baseType", "string", obj["base"]))
    for key, value in obj["pairs"]:
        if key == "path":
            # The mover reads the editor's corner: left edge and top edge, y down from the map's top.
            items = [ms.point(item, obj["line"], "the path point") for item in str(value).split("|")]
            value = ms.Word("|".join("{%s,%s}" % (ms.fmt(float(x)), ms.fmt(float(level.height - height - y)))
                                     for x, y in items))
            value.quoted = True
            key = "points"
        made["properties"].append((key, *ms.typed_value(value)))
    return made
