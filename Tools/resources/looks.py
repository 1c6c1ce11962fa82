"""Looks: the layouts of mechanisms that recur, each made from one short line.

    # res/Map/map5/looks.looks: Map/map5/liftCrank.csb and Map/map5/gateLever.csb.
    crank liftCrank picture=Map/map5/crank.png at=0,100 show=showJiGuanAnim shown=endShowAnim
    lever gateLever picture=Map/map5/lever.png from=-30 to=30 pull=pullAnim pulled=endPull

A line is `KIND NAME key=value ...`; it makes NAME.csb beside the file, which is then built and
checked as any hand-written layout. The kinds and their keys are in KINDS below and in
docs/resource-formats.md. A fault of a made layout is reported at the line that made it.
"""

import posixpath
import re

from . import Generated, SourceError, layout
from .series import split

PATTERNS = ("*.looks",)

_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_PAIR = re.compile(r"^-?[0-9.]+,-?[0-9.]+$")
_NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")
_FRAMES = re.compile(r"^[0-9]+$")
_COUNT = re.compile(r"^[1-9][0-9]*$")
_CELLS = re.compile(r"^[1-9][0-9]*(,[1-9][0-9]*)*$")


def _q(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _picture_line(kind, name, picture, extra=""):
    return f"{kind} {name} picture={_q(picture)}{extra}"


def _crank(v):
    """A hub at `at` with the handle picture inside it, turned to `angle`; an optional plate picture
    under the hub; and an optional show animation in which the hub grows in from nothing."""
    lines = ["layout"]
    if v["plate"]:
        lines.append("  " + _picture_line("image", "plate", v["plate"], f" pos={v['at']}"))
    hub_hidden = " hidden" if v["show"] and v["hidden"] == "yes" else ""
    lines.append(f"  node {v['hub']} pos={v['at']}{hub_hidden}")
    lines.append("    " + _picture_line("image", v["handle"], v["picture"], f" rotation={v['angle']}"))
    if v["show"]:
        n = v["frames"]
        lines += ["", "timeline", f"  animation {v['show']} 0 {n}"]
        if v["shown"]:
            lines.append(f"  event {v['shown']} {n}")
        lines += [
            f"  track {v['hub']}",
            "    visible 0:false 1:true",
            f"    opacity 0:0 {n}:255",
            f"    scale 0:0.3 {n}:1",
        ]
    return lines


def _lever(v):
    """A handle turning about its pivot at `at` from one angle to another, on an optional base; the
    pull animation turns it over, the back animation turns it home."""
    lines = ["layout"]
    if v["base"]:
        lines.append("  " + _picture_line("image", "base", v["base"], f" pos={v['at']}"))
    lines.append(f"  node {v['pivot']} pos={v['at']} rotation={v['from']}")
    lines.append("    " + _picture_line("image", v["handle"], v["picture"], " anchor=0.5,0"))
    animations, events, keys = [], [], [f"0:{v['from']}"]
    n = int(v["frames"])
    if v["pull"]:
        animations.append(f"  animation {v['pull']} 0 {n}")
        if v["pulled"]:
            events.append(f"  event {v['pulled']} {n}")
        keys.append(f"{n}:{v['to']}")
    if v["back"]:
        start = n + 10 if v["pull"] else 0
        if v["pull"]:
            keys.append(f"{start}:{v['to']}")
        else:
            keys = [f"0:{v['to']}"]
        animations.append(f"  animation {v['back']} {start} {start + n}")
        if v["backed"]:
            events.append(f"  event {v['backed']} {start + n}")
        keys.append(f"{start + n}:{v['from']}")
    if animations:
        lines += ["", "timeline"] + animations + events + [f"  track {v['pivot']}", "    rotation " + " ".join(keys)]
    return lines


def _grid(v):
    """Pictures in a grid, numbered from 1 at the top left along each row (`name` and the number), centred
    on `at` over an optional board; with `clue`, a small copy of the grid at `clueat` shows which cells
    the puzzle wants on (the cells listed, in `cluepicture`) and which off (in `offpicture`), on an
    optional `clueboard`."""
    count, columns = int(v["count"]), int(v["columns"])
    rows = (count + columns - 1) // columns
    sx, sy = (float(n) for n in v["step"].split(","))
    ax, ay = (float(n) for n in v["at"].split(","))
    lines = ["layout"]
    if v["board"]:
        lines.append("  " + _picture_line("image", "board", v["board"], f" pos={v['at']}"))

    def cell(i, step_x, step_y, cx, cy):
        row, column = divmod(i, columns)
        x = cx + (column - (columns - 1) / 2) * step_x
        y = cy + ((rows - 1) / 2 - row) * step_y
        return f"{x:g},{y:g}"

    for i in range(count):
        lines.append("  " + _picture_line("image", f"{v['name']}{i + 1}", v["picture"], f" pos={cell(i, sx, sy, ax, ay)}"))
    if v["clue"]:
        on = {int(n) for n in v["clue"].split(",")}
        if max(on) > count:
            raise SourceError(f"the clue names cell {max(on)} of {count}")
        scale = float(v["cluescale"])
        lines.append(f"  node clue pos={v['clueat']}")
        if v["clueboard"]:
            lines.append("    " + _picture_line("image", "clueBoard", v["clueboard"]))
        for i in range(count):
            picture = v["cluepicture"] if i + 1 in on else v["offpicture"]
            lines.append("    " + _picture_line("image", f"clue{i + 1}", picture,
                                                f" pos={cell(i, sx * scale, sy * scale, 0, 0)} scale={scale:g}"))
    return lines


_MOTIONS = {
    # motion: property, first value, last value
    "fadein": ("opacity", "0", "255"),
    "fadeout": ("opacity", "255", "0"),
    "grow": ("scale", "0.3", "1"),
    "shrink": ("scale", "1", "0"),
}


def _piece(v):
    """One picture, the root of what a mechanism moves, with an optional one-shot animation of it:
    a fade, a growth, a shake from side to side, or a move by `by`."""
    extra = f" anchor={v['anchor']}"
    if v["size"]:
        extra += f" size={v['size']}"
    lines = ["layout", "  " + _picture_line("image", v["node"], v["picture"], f" pos={v['at']}{extra}")]
    if not v["anim"]:
        return lines
    n = int(v["frames"])
    lines += ["", "timeline", f"  animation {v['anim']} 0 {n}"]
    if v["event"]:
        lines.append(f"  event {v['event']} {n}")
    lines.append(f"  track {v['node']}")
    motion = v["motion"]
    x, y = v["at"].split(",")
    if motion == "shake":
        steps = [f"{f}:{float(x) + (6 if i % 2 else -6) * (0 if f in (0, n) else 1):g},{y}"
                 for i, f in enumerate(range(0, n + 1, max(1, n // 6)))]
        if not steps[-1].startswith(f"{n}:"):
            steps.append(f"{n}:{x},{y}")
        lines.append("    pos " + " ".join(steps))
    elif motion == "move":
        dx, dy = v["by"].split(",")
        lines.append(f"    pos 0:{x},{y} {n}:{float(x) + float(dx):g},{float(y) + float(dy):g}")
    else:
        prop, first, last = _MOTIONS[motion]
        lines.append(f"    {prop} 0:{first} {n}:{last}")
    return lines


class Kind:
    def __init__(self, make, keys, required, checks):
        self.make = make
        self.keys = keys  # key: default ("" for none)
        self.required = required
        self.checks = checks  # key: (pattern or set, what it must be)


_PAIR_CHECK = (_PAIR, "two numbers, x,y")
_NUMBER_CHECK = (_NUMBER, "a number")
_FRAMES_CHECK = (_FRAMES, "a whole number of frames")
_NAME_CHECK = (_NAME, "a node, animation or event name (letters, digits and _)")

KINDS = {
    "crank": Kind(
        _crank,
        {"picture": "", "hub": "ControlNode", "handle": "controlImag", "at": "0,100", "angle": "0", "plate": "",
         "show": "", "shown": "", "frames": "30", "hidden": "yes"},
        ("picture",),
        {"hub": _NAME_CHECK, "handle": _NAME_CHECK, "at": _PAIR_CHECK, "angle": _NUMBER_CHECK, "show": _NAME_CHECK,
         "shown": _NAME_CHECK, "frames": _FRAMES_CHECK, "hidden": ({"yes", "no"}, "yes or no")},
    ),
    "lever": Kind(
        _lever,
        {"picture": "", "pivot": "leverNode", "handle": "leverImag", "at": "0,0", "from": "-30", "to": "30",
         "base": "", "pull": "", "pulled": "", "back": "", "backed": "", "frames": "20"},
        ("picture",),
        {"pivot": _NAME_CHECK, "handle": _NAME_CHECK, "at": _PAIR_CHECK, "from": _NUMBER_CHECK, "to": _NUMBER_CHECK,
         "pull": _NAME_CHECK, "pulled": _NAME_CHECK, "back": _NAME_CHECK, "backed": _NAME_CHECK,
         "frames": _FRAMES_CHECK},
    ),
    "grid": Kind(
        _grid,
        {"picture": "", "name": "cell", "count": "9", "columns": "3", "step": "64,64", "at": "0,0", "board": "",
         "clue": "", "clueat": "0,0", "cluepicture": "", "offpicture": "", "clueboard": "",
         "cluescale": "0.3"},
        ("picture",),
        {"name": _NAME_CHECK, "count": (_COUNT, "a whole number from 1"), "columns": (_COUNT, "a whole number from 1"),
         "step": _PAIR_CHECK, "at": _PAIR_CHECK, "clue": (_CELLS, "cell numbers separated by commas"),
         "clueat": _PAIR_CHECK, "cluescale": _NUMBER_CHECK},
    ),
    "piece": Kind(
        _piece,
        {"picture": "", "node": "bgImag", "at": "0,0", "anchor": "0.5,0", "size": "", "anim": "", "event": "",
         "motion": "fadeout", "by": "0,0", "frames": "30"},
        ("picture",),
        {"node": _NAME_CHECK, "at": _PAIR_CHECK, "anchor": _PAIR_CHECK, "size": _PAIR_CHECK, "anim": _NAME_CHECK,
         "event": _NAME_CHECK, "motion": (set(_MOTIONS) | {"shake", "move"}, "fadein, fadeout, grow, shrink, shake or move"),
         "by": _PAIR_CHECK, "frames": _FRAMES_CHECK},
    ),
}


def _read(words, line):
    kind_name = words[0]
    kind = KINDS.get(kind_name)
    if kind is None:
        raise SourceError(f"unknown kind '{kind_name}' ({', '.join(sorted(KINDS))})", line)
    if len(words) < 2 or "=" in words[1]:
        raise SourceError(f"'{kind_name}' takes a name: the layout it makes is NAME.csb", line)
    name = words[1]
    if not _NAME.match(name):
        raise SourceError(f"'{name}' is not a name (letters, digits and _)", line)
    values = dict(kind.keys)
    given = set()
    for word in words[2:]:
        key, equals, value = word.partition("=")
        if not equals:
            raise SourceError(f"'{word}' is not key=value", line)
        if key not in kind.keys:
            raise SourceError(f"'{kind_name}' has no key '{key}' ({', '.join(sorted(kind.keys))})", line)
        if key in given:
            raise SourceError(f"'{key}' twice", line)
        rule = kind.checks.get(key)
        if rule and value:
            pattern, what = rule
            if not (value in pattern if isinstance(pattern, set) else pattern.match(value)):
                raise SourceError(f"'{key}' must be {what}, not '{value}'", line)
        given.add(key)
        values[key] = value
    for key in kind.required:
        if not values[key]:
            raise SourceError(f"'{kind_name}' needs '{key}'", line)
    if kind_name == "grid" and values["clue"] and not (values["cluepicture"] and values["offpicture"]):
        raise SourceError("a clue needs 'cluepicture' and 'offpicture'", line)
    if int(values.get("frames", "1")) < 1:
        raise SourceError("an animation lasts at least one frame", line)
    return name, kind, values


def parse(text):
    """The looks of a file: (line, name, layout text) for each."""
    looks = []
    names = {}
    for line, source in enumerate(text.splitlines(), 1):
        words = split(source, line)
        if not words:
            continue
        name, kind, values = _read(words, line)
        if name in names:
            raise SourceError(f"'{name}' is made twice (first at line {names[name]})", line)
        names[name] = line
        try:
            made = "\n".join(kind.make(values)) + "\n"
        except SourceError as error:
            raise SourceError(error.message, line) from None
        faults = layout.validate(name + ".csb", made)
        if faults:
            first = faults[0]
            message = first[1] if isinstance(first, tuple) else first
            raise SourceError(f"the layout made is refused: {message}", line)
        looks.append((line, name, made))
    if not looks:
        raise SourceError("no look to make")
    return looks


def expand(path, text, read):
    folder = posixpath.dirname(path)
    made = []
    for line, name, csb in parse(text):
        header = f"# Made by {posixpath.basename(path)}, line {line}.\n"
        made.append(Generated(posixpath.join(folder, name + ".csb"), header + csb, path))
    return made


def validate(path, text):
    try:
        parse(text)
    except SourceError as error:
        return [(error.line, error.message)]
    return []
