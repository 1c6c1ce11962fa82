"""Runner maps, and the small picture maps that traps and obstacles show, written as strips of
characters (`*.strip`): one character a tile, the top row first, a legend saying what each
character is. The build writes the TMX map the runner stage reads and its tileset picture, drawn in
the map's palette. docs/resource-formats.md ("Map strips") describes the format.

The checks are the runner stage's needs: one start and one altar, traps that can be roused and
pictured, revive points that stand on ground and lie beyond every hazard, no revive that skips a
guide item.
"""

from . import SourceError
from . import _map_source as ms
from ._map_source import Fault

PATTERNS = ("*.strip",)

KINDS = ("runner", "picture")
RUNNER_TILE = 32  # the runner's collision pass counts in 32-pixel cells
WINDOW_HEIGHT = 640  # nothing above the window is reachable: her rise stops there
BOX_CELLS = 3  # her running box is 96 × 96
EMPTY = ". "
LAYER_ORDER = ("block", "land", "trap", "coin")
# Object kinds, their group and the keys each takes: the types of the checks in _entry_keys.
OBJECTS = {
    "player": ("Role", {}),
    "prop": ("Prop", {"name": "index", "type": "int"}),
    "item": ("Item", {"name": "index", "type": "item", "talk": "text", "trap": "int"}),
    "dj": ("dj", {"name": "int", "type": "trap", "res": "map"}),
    "live": ("Live", {}),
    "chip": ("Chip", {"name": "int", "type": "int"}),
    "jitan": ("jitan", {}),
}
GROUP_ORDER = ("Role", "Prop", "Item", "dj", "Live", "Chip", "jitan")
RECTANGLES = {"item", "dj", "chip"}  # the cells of one character join into one box
DEFAULT_LEGEND = {
    "#": [("land", {})],
    "=": [("block", {})],
    "^": [("trap", {})],
    "o": [("coin", {})],
    "@": [("player", {})],
    "A": [("jitan", {})],
    "+": [("live", {})],
    "$": [("prop", {})],
    "*": [("chip", {})],
}
PALETTE = {"land": "#6f8f4e", "top": "#b5cf72", "block": "#7b6656", "trap": "#c8324b", "coin": "#f2b33d"}
TILE_KINDS = {"land": 0, "block": 1, "trap": 2, "coin": 3}  # the numbers the runner's tile query answers
# Land and block have a tile for each set of neighbours of their kind (up 1, right 2, down 4, left 8).
_TILES = [("land", m) for m in range(16)] + [("block", m) for m in range(16)] + [("trap", 0), ("coin", 0)]
TILE_IDS = {tile: i for i, tile in enumerate(_TILES)}
TILESET_COLUMNS = 8


def outputs(path):
    stem = path[: -len(".strip")]
    return [stem + ".tmx", stem + "_tiles.png"]


class _Strip:
    def __init__(self, text):
        self.kind = None
        self.tile = None
        self.palette = dict(PALETTE)
        self.properties = []
        self.legend = {char: (None, things) for char, things in DEFAULT_LEGEND.items()}
        self.custom = set()
        self.blocks = []  # [(lines, rows)]
        self.header_line = 1
        self.tile_line = None
        self._read(text)
        self._grid()

    # Reading the lines.

    def _read(self, text):
        block = None
        for number, raw in enumerate(text.splitlines(), 1):
            stripped = raw.strip()
            if stripped.startswith("|"):
                if self.kind is None:
                    raise Fault(number, 'the first line must be "strip runner" or "strip picture"')
                if "\t" in raw:
                    raise Fault(number, "a row holds a tab: write each tile as one character")
                row, closed, rest = stripped[1:].partition("|")
                if closed and rest.strip() and not rest.strip().startswith("#"):
                    raise Fault(number, "after a row's closing | only a comment may follow")
                if block is None:
                    block = ([], [])
                    self.blocks.append(block)
                block[0].append(number)
                block[1].append(row)
                continue
            block = None
            found = ms.words(raw, number)
            if found:
                self._header(found, number)
        if self.kind is None:
            raise Fault(1, 'the first line must be "strip runner" or "strip picture"')
        if not self.blocks:
            raise Fault(len(text.splitlines()) or 1, 'the map has no rows: write them as lines that begin with "|"')

    def _header(self, found, line):
        keyword = found[0]
        if self.kind is None:
            if keyword != "strip" or len(found) != 2 or found[1] not in KINDS:
                raise Fault(line, 'the first line must be "strip runner" or "strip picture"')
            self.kind = found[1]
            self.header_line = line
            return
        if keyword == "tile":
            if self.tile is not None or len(found) != 2:
                raise Fault(line, '"tile SIZE" is given once, with one number')
            self.tile = ms.whole_in(found[1], line, "the tile size", 4, 256)
            self.tile_line = line
        elif keyword == "palette":
            for word in found[1:]:
                pair = ms.split_pair(word, line)
                if pair is None or pair[0] not in PALETTE:
                    raise Fault(line, f'"{word}": the palette sets {", ".join(PALETTE)} (as key=#rrggbb)')
                self.palette[pair[0]] = ms.colour(pair[1], line, pair[0])
        elif keyword == "property":
            ms.add_properties(found[1:], line, self.properties)
        elif keyword == "legend":
            self._legend(found[1:], line)
        elif keyword == "strip":
            raise Fault(line, '"strip" is the first line, and only it')
        else:
            raise Fault(line, f'"{keyword}" is not a line of a strip: tile, palette, property, legend, or a row "|..."')

    def _legend(self, found, line):
        if not found or len(found[0]) != 1:
            raise Fault(line, "a legend line begins with one character")
        char = found[0]
        if char in EMPTY + "|":
            raise Fault(line, f'"{char}" cannot be given a meaning: "." and space are empty, "|" edges a row')
        if char in self.custom:
            raise Fault(line, f'the legend gives "{char}" twice')
        things = []
        for part in _split_plus(found[1:]):
            if not part:
                raise Fault(line, 'an empty part between "+"')
            thing = part[0]
            if thing in TILE_KINDS:
                keys = {}
            elif thing in OBJECTS:
                if self.kind == "picture":
                    raise Fault(line, f'"{thing}": a picture map holds tiles only')
                keys = OBJECTS[thing][1]
            else:
                known = ", ".join(list(TILE_KINDS) + list(OBJECTS))
                raise Fault(line, f'"{thing}" is not a tile or an object of the runner: {known}')
            if any(t == thing for t, _ in things):
                raise Fault(line, f'"{thing}" is given twice for "{char}"')
            values = {}
            for word in part[1:]:
                pair = ms.split_pair(word, line)
                if pair is None or pair[0] not in keys:
                    takes = ", ".join(keys) or "no keys"
                    raise Fault(line, f'"{word}": {thing} takes {takes}')
                if pair[0] in values:
                    raise Fault(line, f'"{pair[0]}" is given twice')
                values[pair[0]] = _entry_value(keys[pair[0]], pair[0], pair[1], line)
            _entry_needs(thing, values, line)
            things.append((thing, values))
        if not things:
            raise Fault(line, f'the legend gives "{char}" no meaning')
        self.custom.add(char)
        self.legend[char] = (line, things)

    # The grid.

    def _grid(self):
        if self.tile is None:
            self.tile = RUNNER_TILE
        if self.kind == "runner" and self.tile != RUNNER_TILE:
            raise Fault(self.tile_line, f"a runner map has tiles of {RUNNER_TILE}: the runner counts in them")
        first_lines, first_rows = self.blocks[0]
        self.rows = len(first_rows)
        self.grid = ["" for _ in range(self.rows)]
        self.cell_line = []  # per column: the line of each row
        for lines, rows in self.blocks:
            if len(rows) != self.rows:
                raise Fault(lines[0], f"this block has {len(rows)} rows, the first block {self.rows}")
            width = len(rows[0])
            for number, row in zip(lines, rows):
                if len(row) != width:
                    raise Fault(number, f"this row is {len(row)} wide, the first row of its block {width}")
            for r, row in enumerate(rows):
                self.grid[r] += row
            self.cell_line += [lines] * width
        self.columns = len(self.grid[0])
        if self.columns == 0:
            raise Fault(first_lines[0], "the map has no columns")
        if self.kind == "runner" and self.rows * self.tile > WINDOW_HEIGHT:
            raise Fault(first_lines[0], f"{self.rows} rows is higher than the window "
                        f"({WINDOW_HEIGHT // self.tile} rows): nothing above it can be reached")
        if self.columns * self.rows > 1 << 22:
            raise Fault(first_lines[0], "the map is larger than the game loads")
        for r, row in enumerate(self.grid):
            for c, char in enumerate(row):
                if char not in EMPTY and char not in self.legend:
                    raise Fault(self.cell_line[c][r], f'"{char}" (map column {c}) is not in the legend')

    def things_at(self, c, r):
        char = self.grid[r][c]
        return [] if char in EMPTY else self.legend[char][1]

    def tile_at(self, c, r):
        """The tile kinds of a cell; outside the map, none."""
        if not (0 <= c < self.columns and 0 <= r < self.rows):
            return set()
        return {thing for thing, _ in self.things_at(c, r) if thing in TILE_KINDS}


def _split_plus(found):
    parts = [[]]
    for word in found:
        if word == "+" and not word.quoted:
            parts.append([])
        else:
            parts[-1].append(word)
    return parts


def _entry_value(kind, key, value, line):
    if kind == "text":
        return str(value)
    if kind == "map":
        ms.check_map_file(value, line, key)
        return str(value)
    lowest, highest = {"index": (0, 10**6), "item": (1, 3), "trap": (0, 3)}.get(kind, (-(2**31), 2**31 - 1))
    return ms.whole_in(value, line, key, lowest, highest)


def _entry_needs(thing, values, line):
    if thing == "item" and "type" not in values:
        raise Fault(line, "an item needs type=1 (a guide step), 2 (the closing talk) or 3 (rouses traps)")
    if thing == "item" and values["type"] == 3 and "trap" not in values:
        raise Fault(line, "an item of type 3 rouses the traps of trap=ID; it has none")
    if thing == "dj":
        if "name" not in values or "type" not in values:
            raise Fault(line, "a dj trap needs name=ID (its trap id) and type=0..3")
        if values["type"] in (0, 2) and "res" not in values:
            raise Fault(line, f"a dj trap of type {values['type']} moves its picture: give res=FILE.tmx")


class _Objects:
    """The objects of the grid, group by group, in map order: column by column from the left, each
    column from the top."""

    def __init__(self, strip):
        self.strip = strip
        self.groups = {name: [] for name in GROUP_ORDER}
        seen = set()
        tile = strip.tile
        for c in range(strip.columns):
            for r in range(strip.rows):
                for thing, values in strip.things_at(c, r):
                    if thing not in OBJECTS:
                        continue
                    if thing in RECTANGLES:
                        if (c, r, thing) in seen:
                            continue
                        box = self._rectangle(c, r, thing, seen)
                    else:
                        box = (c, r, c, r)
                    self.groups[OBJECTS[thing][0]].append(
                        {"thing": thing, "values": values, "box": box, "line": strip.cell_line[c][r],
                         "char": strip.grid[r][c]})
        self._number("Prop", "prop")
        self._number("Item", "item")
        self.tile = tile

    def _rectangle(self, c, r, thing, seen):
        """The box of the cells joined to (c, r) that hold the same character; they must fill it."""
        strip = self.strip
        char = strip.grid[r][c]
        todo = [(c, r)]
        cells = set()
        while todo:
            x, y = todo.pop()
            if (x, y) in cells or not (0 <= x < strip.columns and 0 <= y < strip.rows) or strip.grid[y][x] != char:
                continue
            cells.add((x, y))
            todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
        left = min(x for x, _ in cells)
        right = max(x for x, _ in cells)
        top = min(y for _, y in cells)
        bottom = max(y for _, y in cells)
        if len(cells) != (right - left + 1) * (bottom - top + 1):
            raise Fault(strip.cell_line[c][r], f'the "{char}" cells from map column {left} do not form a rectangle: '
                        f"a {thing} is one box")
        seen.update((x, y, thing) for x, y in cells)
        return left, top, right, bottom

    def _number(self, group, thing):
        """Props and items without a name take the lowest numbers not given, in map order."""
        given = {}
        for obj in self.groups[group]:
            if "name" in obj["values"]:
                index = obj["values"]["name"]
                if thing == "prop" and index in given:
                    raise Fault(obj["line"], f"prop {index} is placed twice: each prop index is one prop")
                given[index] = obj
        free = (n for n in range(10**7) if n not in given)
        for obj in self.groups[group]:
            obj["index"] = obj["values"]["name"] if "name" in obj["values"] else next(free)

    def tmx_objects(self, group):
        tile = self.tile
        made = []
        for obj in self.groups[group]:
            left, top, right, bottom = obj["box"]
            values = obj["values"]
            item = {"name": "", "type": "", "properties": []}
            thing = obj["thing"]
            if thing in RECTANGLES:
                item.update(x=left * tile, y=top * tile, width=(right - left + 1) * tile,
                            height=(bottom - top + 1) * tile)
            else:
                # The editor's y of a point is measured down from the top; the game turns it up.
                across = {"player": 0.0, "live": 0.0, "jitan": 0.5, "prop": 0.5}[thing]
                down = 0.5 if thing == "prop" else 1.0
                item.update(x=(left + across) * tile, y=(top + down) * tile, shape="point")
            if thing == "player":
                item["name"] = "Player"
            elif thing == "jitan":
                item["name"] = "jitan"
            elif thing in ("prop", "item"):
                item["name"] = str(obj["index"])
                item["type"] = str(values.get("type", 0))
            elif thing in ("dj", "chip"):
                item["name"] = str(values.get("name", 0))
                item["type"] = str(values.get("type", 0))
            for key in ("talk", "res"):
                if key in values:
                    item["properties"].append((key, "string", values[key]))
            if "trap" in values:
                item["properties"].append(("trap", "int", str(values["trap"])))
            made.append(item)
        return made


class _RunnerChecks:
    """What would break a run: she must start, revive and finish where the stage expects her."""

    def __init__(self, strip, objects):
        self.strip = strip
        self.objects = objects
        groups = objects.groups
        for group, thing, char in (("Role", "player", "@"), ("jitan", "jitan", "A")):
            if not groups[group]:
                raise Fault(strip.blocks[0][0][0], f'the map has no {thing}: place one (by default "{char}")')
            if len(groups[group]) > 1:
                raise Fault(groups[group][1]["line"], f"a second {thing}: the stage uses one")
        for obj in groups["Role"] + groups["Live"]:
            self._stands(obj)
        traps = {obj["values"]["name"] for obj in groups["dj"]}
        for obj in groups["Item"]:
            trap = obj["values"].get("trap")
            if obj["values"]["type"] == 3 and trap not in traps:
                raise Fault(obj["line"], f"this item rouses trap {trap}, and no dj trap has that id")
        self._revives()

    def _stands(self, obj):
        strip = self.strip
        c, r = obj["box"][0], obj["box"][1]
        what = "she starts" if obj["thing"] == "player" else "she revives"
        for x in range(c, c + BOX_CELLS):
            for y in range(r - BOX_CELLS + 1, r + 1):
                if strip.tile_at(x, y) & {"land", "block", "trap"}:
                    raise Fault(obj["line"], f"{what} at map column {c} inside a tile (her box is "
                                f"{BOX_CELLS} by {BOX_CELLS} cells, up and right of her cell)")
        for y in range(r + 1, strip.rows):
            kinds = strip.tile_at(c, y)
            if kinds & {"land", "block"}:
                return
            if "trap" in kinds:
                break
        raise Fault(obj["line"], f"{what} at map column {c} with no land or block below her: she would fall")

    def _hazards(self):
        """Columns where she can die: trap tiles, dj traps and pits (no land or block at all)."""
        strip = self.strip
        start = self.objects.groups["Role"][0]["box"][0]
        goal = self.objects.groups["jitan"][0]["box"][0]
        found = set()
        for c in range(start, min(goal, strip.columns)):
            kinds = set().union(*(strip.tile_at(c, r) for r in range(strip.rows)))
            if "trap" in kinds or not kinds & {"land", "block"}:
                found.add(c)
        for obj in self.objects.groups["dj"]:
            found.update(range(obj["box"][0], obj["box"][2] + 1))
        return sorted(found)

    def _revives(self):
        hazards = self._hazards()
        lives = sorted(obj["box"][0] for obj in self.objects.groups["Live"])
        line = self.strip.blocks[-1][0][0]
        if hazards and not any(live > hazards[-1] for live in lives):
            raise Fault(line, f"no revive point (+) lies beyond the last hazard, at map column {hazards[-1]}: "
                        "she could not be revived there")
        for obj in self.objects.groups["Item"]:
            if obj["values"]["type"] != 1:
                continue
            left = obj["box"][0]
            before = [h for h in hazards if h < left]
            if before and not any(before[-1] < live <= left for live in lives):
                raise Fault(obj["line"], f"dying at the hazard of map column {before[-1]} revives her past this "
                            f"guide item (map column {left}): put a revive point between them")


def _build(path, text):
    strip = _Strip(text)
    objects = None
    if strip.kind == "runner":
        objects = _Objects(strip)
        _RunnerChecks(strip, objects)
    return strip, objects


def validate(path, text):
    try:
        _build(path, text)
    except Fault as fault:
        return [(fault.line, fault.message)]
    return []


def convert(path, text):
    try:
        strip, objects = _build(path, text)
    except Fault as fault:
        raise SourceError(fault.message, fault.line) from None
    tmx_path, picture_path = outputs(path)
    svg, width, height, columns = _tileset_svg(strip.tile, strip.palette)
    document = ms.TmxMap(strip.columns, strip.rows, strip.tile)
    document.properties = strip.properties
    first = document.add_tileset(
        "strip tiles", picture_path.rsplit("/", 1)[-1], width, height, len(TILE_IDS), columns,
        {tile_id: [("kind", "int", str(TILE_KINDS[kind]))] for (kind, _), tile_id in TILE_IDS.items()},
        border=ms.TILE_BORDER)
    for layer in LAYER_ORDER:
        if strip.kind == "picture" and not any(layer in strip.tile_at(c, r)
                                               for r in range(strip.rows) for c in range(strip.columns)):
            continue
        document.add_layer(layer, _cells(strip, layer, first))
    if objects is not None:
        for group in GROUP_ORDER:
            document.add_group(group, objects.tmx_objects(group))
    return {tmx_path: document.text().encode("utf-8"), picture_path: ms.picture_png(svg)}


def _cells(strip, layer, first):
    """The layer's gids, each tile chosen by which of its four neighbours hold the same kind, so
    that open edges are drawn as edges."""
    cells = []
    for r in range(strip.rows):
        for c in range(strip.columns):
            if layer not in strip.tile_at(c, r):
                cells.append(0)
                continue
            mask = 0
            if layer in ("land", "block"):
                for bit, (x, y) in enumerate(((c, r - 1), (c + 1, r), (c, r + 1), (c - 1, r))):
                    inside = 0 <= x < strip.columns and y < strip.rows
                    # Beside and below the map the ground goes on; above it, it is open.
                    if (layer in strip.tile_at(x, y)) or (not inside and y >= 0):
                        mask |= 1 << bit
            cells.append(first + TILE_IDS[(layer, mask)])
    return cells


# The tileset: layered paper sheets in the map's palette. Open edges are inset a little and show a
# darker sheet beneath, land wears a band of grass where it is open above, block is cut into slabs.


def _tileset_svg(tile, palette):
    drawings = [None] * len(TILE_IDS)
    for (kind, mask), index in TILE_IDS.items():
        drawings[index] = _draw_tile(kind, mask, tile, palette, index)
    svg, width, height = ms.tileset_svg(tile, TILESET_COLUMNS, drawings)
    return svg, width, height, TILESET_COLUMNS


def _f(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def _sheet(mask, t, top, side, bottom, index):
    """The outline of a tile whose open sides (neighbours of another kind) are inset and rounded
    where two meet, with a slight irregular bulge as cut paper has."""
    open_top, open_right, open_bottom, open_left = (not mask & bit for bit in (1, 2, 4, 8))
    left = side if open_left else 0
    right = t - side if open_right else t
    upper = top if open_top else 0
    lower = t - bottom if open_bottom else t
    r = t * 0.22
    tl, tr = open_top and open_left, open_top and open_right
    br, bl = open_bottom and open_right, open_bottom and open_left
    bulge = t / 40 * (1 + index % 3)
    d = [f"M{_f(left + (r if tl else 0))} {_f(upper)}"]
    if open_top:
        d.append(f"Q{_f(t / 2)} {_f(upper - bulge)} {_f(right - (r if tr else 0))} {_f(upper)}")
    d.append(f"L{_f(right - (r if tr else 0))} {_f(upper)}")
    if tr:
        d.append(f"Q{_f(right)} {_f(upper)} {_f(right)} {_f(upper + r)}")
    if open_right:
        d.append(f"Q{_f(right + bulge)} {_f(t / 2)} {_f(right)} {_f(lower - (r if br else 0))}")
    d.append(f"L{_f(right)} {_f(lower - (r if br else 0))}")
    if br:
        d.append(f"Q{_f(right)} {_f(lower)} {_f(right - r)} {_f(lower)}")
    if open_bottom:
        d.append(f"Q{_f(t / 2)} {_f(lower + bulge)} {_f(left + (r if bl else 0))} {_f(lower)}")
    d.append(f"L{_f(left + (r if bl else 0))} {_f(lower)}")
    if bl:
        d.append(f"Q{_f(left)} {_f(lower)} {_f(left)} {_f(lower - r)}")
    if open_left:
        d.append(f"Q{_f(left - bulge)} {_f(t / 2)} {_f(left)} {_f(upper + (r if tl else 0))}")
    d.append(f"L{_f(left)} {_f(upper + (r if tl else 0))}")
    if tl:
        d.append(f"Q{_f(left)} {_f(upper)} {_f(left + r)} {_f(upper)}")
    return " ".join(d) + "Z"


def _draw_tile(kind, mask, t, palette, index):
    if kind == "trap":
        colour = palette["trap"]
        shapes = []
        for k in range(3):
            a, b = k * t / 3 + t / 24, (k + 1) * t / 3 - t / 24
            mid, tip = (a + b) / 2, t * 0.18
            shapes.append(f'<path fill="{ms.shade(colour, 0.55)}" d="M{_f(a + t / 24)} {_f(t)} L{_f(mid + t / 24)} '
                          f'{_f(tip + t / 32)} L{_f(b + t / 24)} {_f(t)}Z"/>')
            shapes.append(f'<path fill="{colour}" d="M{_f(a)} {_f(t)} L{_f(mid)} {_f(tip)} L{_f(b)} {_f(t)}Z"/>')
            shapes.append(f'<path fill="{ms.shade(colour, 1.3)}" d="M{_f(a + t / 48)} {_f(t)} L{_f(mid)} '
                          f'{_f(tip + t / 16)} L{_f(mid)} {_f(t)}Z"/>')
        return shapes
    if kind == "coin":
        colour, c, r = palette["coin"], t / 2, t * 0.3
        return [
            f'<circle cx="{_f(c + t / 24)}" cy="{_f(c + t / 20)}" r="{_f(r)}" fill="#3b2a1f" fill-opacity="0.35"/>',
            f'<circle cx="{_f(c)}" cy="{_f(c)}" r="{_f(r)}" fill="{colour}"/>',
            f'<circle cx="{_f(c)}" cy="{_f(c)}" r="{_f(r * 0.62)}" fill="{ms.shade(colour, 1.3)}"/>',
            f'<ellipse cx="{_f(c - r * 0.3)}" cy="{_f(c - r * 0.35)}" rx="{_f(r * 0.22)}" ry="{_f(r * 0.14)}" '
            f'fill="#fff4dc"/>',
        ]
    colour = palette[kind]
    under = _sheet(mask, t, 1, 1, 1, index)
    over = _sheet(mask, t, 1, 1 + t / 10, 1 + t / 8, index)
    shapes = [f'<path fill="{ms.shade(colour, 0.7)}" d="{under}"/>', f'<path fill="{colour}" d="{over}"/>',
              f'<clipPath id="c{index}"><path d="{over}"/></clipPath>']
    if kind == "land":
        for x, y in ((0.3, 0.62), (0.72, 0.8), (0.55, 0.45)):
            shapes.append(f'<ellipse cx="{_f(x * t)}" cy="{_f(y * t)}" rx="{_f(t / 16)}" ry="{_f(t / 24)}" '
                          f'fill="{ms.shade(colour, 0.86)}"/>')
        if not mask & 1:
            shapes.append(f'<path clip-path="url(#c{index})" fill="{palette["top"]}" d="M0 0 H{t} V{_f(t * 0.26)} '
                          f'Q{_f(t * 0.75)} {_f(t * 0.38)} {_f(t * 0.5)} {_f(t * 0.27)} '
                          f'Q{_f(t * 0.25)} {_f(t * 0.16)} 0 {_f(t * 0.28)}Z"/>')
    else:
        inset = t * 0.16
        shapes.append(f'<rect clip-path="url(#c{index})" x="{_f(inset)}" y="{_f(inset)}" width="{_f(t - 2 * inset)}" '
                      f'height="{_f(t - 2 * inset)}" rx="{_f(t / 14)}" fill="{ms.shade(colour, 1.16)}"/>')
        if not mask & 1:
            shapes.append(f'<rect clip-path="url(#c{index})" x="0" y="0" width="{t}" height="{_f(t * 0.12)}" '
                          f'fill="{ms.shade(colour, 1.35)}"/>')
    return shapes
