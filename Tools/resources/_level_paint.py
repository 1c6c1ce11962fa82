"""The ground of a level source painted into tiles (used by `level.py`).

Every cell that a painted region touches gets a tile holding exactly the part of that region inside
the cell: its fill, a band of the palette's top colour along the edges that face up (the walking
surface) and a darker rim along the others (cliffs, the undersides of ledges). Tiles that come out
the same, such as the inside of the ground, are drawn once. The tiles are laid out in a picture made
for the map, so no other file has to agree with the terrain.
"""

import math

from . import _map_source as ms
from ._map_source import Fault

MOST_TILES = 8192
MOST_COLUMNS = 32
FACING_UP = 0.25  # the least upward part of an edge's outward normal that makes it walkable ground
TOP_BAND = 0.25  # how deep the walking surface's band reaches into the ground, in tiles
RIM = 0.12


def paint(level, layers):
    """Returns (cells by layer: tile numbers from 1, 0 empty, row by row from the top; the tileset's
    SVG, its width and height, tile count and columns)."""
    t = level.tile
    pieces = {layer: {} for layer in layers}
    for region in level.regions:
        if "unpainted" in region.flags:
            continue
        for cell, piece in _pieces(level, region):
            pieces[region.layer].setdefault(cell, []).append(piece)

    tiles = {}
    cells = {layer: [0] * (level.columns * level.rows) for layer in layers}
    for layer, by_cell in pieces.items():
        for (c, r), found in sorted(by_cell.items()):
            cells[layer][r * level.columns + c] = tiles.setdefault(tuple(found), len(tiles)) + 1
    if len(tiles) > MOST_TILES:
        raise Fault(level.kind_line, f"the ground needs {len(tiles)} different tiles, more than {MOST_TILES}: "
                    "use a larger tile or fewer bends")
    count = max(1, len(tiles))
    columns = max(1, min(count, MOST_COLUMNS, ms.LARGEST_PICTURE // ms.tileset_side(1, t)))
    rows = -(-count // columns)
    if ms.tileset_side(rows, t) > ms.LARGEST_PICTURE:
        raise Fault(level.kind_line, "the ground's tiles do not fit one picture: use a smaller tile or fewer bends")
    drawings = [[] for _ in range(count)]
    for key, index in tiles.items():
        for k, piece in enumerate(key):
            drawings[index] += _draw(piece, level.palettes[piece[0]], t, f"g{index}_{k}")
    svg, width, height = ms.tileset_svg(t, columns, drawings)
    return cells, svg, width, height, count, columns


def _pieces(level, region):
    t = level.tile
    outline = region.outline
    tops, rims = _edges(level, outline)
    xs = [x for x, _ in outline]
    ys = [y for _, y in outline]
    first_column, last_column = max(0, math.floor(min(xs) / t)), min(level.columns - 1, math.ceil(max(xs) / t) - 1)
    first_row = max(0, level.rows - math.ceil(max(ys) / t))
    last_row = min(level.rows - 1, level.rows - 1 - math.floor(min(ys) / t))
    for c in range(first_column, last_column + 1):
        for r in range(first_row, last_row + 1):
            left, top = c * t, (level.rows - r) * t
            clipped = _clip(outline, left, top - t, left + t, top)
            area = abs(_area(clipped)) if len(clipped) >= 3 else 0
            if area < 0.25:
                continue
            if area > t * t - 0.25:
                local = ((0, 0), (t, 0), (t, t), (0, t))
            else:
                local = tuple((_r(x - left), _r(top - y)) for x, y in clipped)
            yield (c, r), (region.palette, local, _near(tops, left, top, t, TOP_BAND * t),
                           _near(rims, left, top, t, RIM * t))


def _near(segments, left, top, t, half):
    """The parts of the segments whose stroke of that half width reaches into the cell, in the cell's
    coordinates (y down)."""
    reach = half - 0.01
    found = []
    for segment in segments:
        a, b = _cut(segment, left - reach, top - t - reach, left + t + reach, top + reach)
        if a is not None:
            found.append(((_r(a[0] - left), _r(top - a[1])), (_r(b[0] - left), _r(top - b[1]))))
    return tuple(found)


def _edges(level, outline):
    """The outline's edges facing up (the surface) and the others, without those on the map's
    border, which nobody sees."""
    turn = 1 if _area(outline) > 0 else -1
    tops, rims = [], []
    for a, b in zip(outline, outline[1:] + outline[:1]):
        dx = b[0] - a[0]
        length = math.hypot(dx, b[1] - a[1])
        if length == 0:
            continue
        on_border = (a[1] == b[1] == 0) or (a[0] == b[0] == 0) or (a[0] == b[0] == level.width)
        # The outward normal of a counter-clockwise outline (y up) is (dy, -dx); its y says how far
        # the edge faces up.
        if -dx * turn / length > FACING_UP:
            tops.append((a, b))
        elif not on_border:
            rims.append((a, b))
    return tops, rims


def _clip(polygon, left, bottom, right, top):
    """The polygon cut to a rectangle (Sutherland and Hodgman); a concave one may keep seams along the
    rectangle's sides, which enclose nothing."""
    planes = (
        (lambda p: p[0] >= left, lambda p, q: _cross_x(p, q, left)),
        (lambda p: p[0] <= right, lambda p, q: _cross_x(p, q, right)),
        (lambda p: p[1] >= bottom, lambda p, q: _cross_y(p, q, bottom)),
        (lambda p: p[1] <= top, lambda p, q: _cross_y(p, q, top)),
    )
    points = list(polygon)
    for inside, cross in planes:
        if not points:
            break
        kept = []
        for p, q in zip(points, points[1:] + points[:1]):
            if inside(q):
                if not inside(p):
                    kept.append(cross(p, q))
                kept.append(q)
            elif inside(p):
                kept.append(cross(p, q))
        points = kept
    return points


def _cut(segment, left, bottom, right, top):
    """The part of a segment inside a rectangle (Liang and Barsky), or (None, None). Cut to the reach
    of its stroke around a cell, the same surface gives the same tile in every cell it crosses."""
    (x1, y1), (x2, y2) = segment
    dx, dy = x2 - x1, y2 - y1
    low, high = 0.0, 1.0
    for p, q in ((-dx, x1 - left), (dx, right - x1), (-dy, y1 - bottom), (dy, top - y1)):
        if p == 0:
            if q < 0:
                return None, None
            continue
        ratio = q / p
        if p < 0:
            low = max(low, ratio)
        else:
            high = min(high, ratio)
        if low >= high:
            return None, None
    return (x1 + low * dx, y1 + low * dy), (x1 + high * dx, y1 + high * dy)


def _cross_x(p, q, x):
    return x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0])


def _cross_y(p, q, y):
    return p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y


def _area(points):
    return sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1])) / 2


def _r(value):
    return round(value, 2) + 0.0


def _draw(piece, palette, t, clip_id):
    _, local, tops, rims = piece
    shape = ms.svg_path(local)
    drawn = [f'<path fill="{palette["ground"]}" d="{shape}"/>']
    if tops or rims:
        drawn.append(f'<clipPath id="{clip_id}"><path d="{shape}"/></clipPath>')
    for segments, colour, width in ((rims, palette["edge"], 2 * RIM * t), (tops, palette["top"], 2 * TOP_BAND * t)):
        if segments:
            d = " ".join(ms.svg_path(segment, closed=False) for segment in segments)
            drawn.append(f'<path clip-path="url(#{clip_id})" fill="none" stroke="{colour}" stroke-width="{width:g}" '
                         f'stroke-linecap="round" stroke-linejoin="round" d="{d}"/>')
    return drawn
