"""Layouts (.csb): a node tree, one node a line, and an optional timeline section.

The checks are those of the game's reader (Engine/Ui/LayoutSchema.cpp, LayoutWords.cpp,
LayoutParser.cpp and LayoutTimelineReader.cpp): what this refuses, the game would refuse, at the
same line and for the same reason. The two change together. A good file is copied as it is."""

import math
import re

PATTERNS = ("*.csb",)

MAX_NODES = 20000
MAX_DEPTH = 64
MAX_FRAME = 1000000
BIG = 1e6
MAX_FONT = 256

WIDGETS = {"image", "panel", "button", "text", "bmtext", "atlastext", "loadingbar", "scroll", "list", "page"}
CONTAINERS = {"panel", "scroll", "list", "page"}
SCROLLING = {"scroll", "list"}
ALL = {"layout", "node", "sprite", "include"} | WIDGETS

# Word -> the keys that the kind cannot do without.
TYPES = {
    "layout": (), "node": (), "sprite": ("picture",), "image": (), "panel": (), "button": ("normal",),
    "text": (), "bmtext": ("font",), "atlastext": ("charmap", "glyph"), "loadingbar": ("picture",),
    "scroll": (), "list": (), "page": (), "include": ("file",),
}

# (key, kind, low, high, choices, kinds of node that take it); the first that fits a kind is its rule.
KEYS = [
    ("pos", "pair", -BIG, BIG, None, ALL),
    ("anchor", "pair", -BIG, BIG, None, ALL),
    ("size", "pair", 0, BIG, None, ALL),
    ("scale", "scale", -BIG, BIG, None, ALL),
    ("rotation", "number", -BIG, BIG, None, ALL),
    ("visible", "flag", 0, 0, None, ALL),
    ("hidden", "flag", 0, 0, None, ALL),
    ("opacity", "integer", 0, 255, None, ALL),
    ("color", "color", 0, 0, None, ALL),
    ("z", "integer", -1e6, 1e6, None, ALL),
    ("tag", "integer", -2147483647, 2147483647, None, ALL),
    ("touch", "flag", 0, 0, None, WIDGETS),
    ("enabled", "flag", 0, 0, None, WIDGETS),
    ("picture", "picture", 0, 0, None, {"sprite", "image", "loadingbar"} | CONTAINERS),
    ("slice", "insets", 0, BIG, None, {"image", "button", "loadingbar"} | CONTAINERS),
    ("flipx", "flag", 0, 0, None, {"sprite", "image"}),
    ("flipy", "flag", 0, 0, None, {"sprite", "image"}),
    ("bg", "color", 0, 0, None, CONTAINERS),
    ("bgopacity", "integer", 0, 255, None, CONTAINERS),
    ("clip", "flag", 0, 0, None, CONTAINERS),
    ("normal", "picture", 0, 0, None, {"button"}),
    ("pressed", "picture", 0, 0, None, {"button"}),
    ("disabled", "picture", 0, 0, None, {"button"}),
    ("title", "text", 0, 0, None, {"button"}),
    ("titlesize", "number", 1, MAX_FONT, None, {"button"}),
    ("titlecolor", "color", 0, 0, None, {"button"}),
    ("titlefont", "text", 0, 0, None, {"button"}),
    ("zoom", "flag", 0, 0, None, {"button"}),
    ("zoomscale", "number", -1, 1, None, {"button"}),
    ("text", "text", 0, 0, None, {"text", "bmtext", "atlastext"}),
    ("font", "text", 0, 0, None, {"text", "bmtext"}),
    ("fontsize", "number", 1, MAX_FONT, None, {"text"}),
    ("align", "choice", 0, 0, "left center right", {"text"}),
    ("valign", "choice", 0, 0, "top center bottom", {"text"}),
    ("area", "pair", 0, BIG, None, {"text"}),
    ("shadow", "color", 0, 0, None, {"text"}),
    ("charmap", "picture", 0, 0, None, {"atlastext"}),
    ("glyph", "pair", 1, 4096, None, {"atlastext"}),
    ("start", "text", 0, 0, None, {"atlastext"}),
    ("percent", "number", 0, 100, None, {"loadingbar"}),
    ("direction", "choice", 0, 0, "left right", {"loadingbar"}),
    ("dir", "choice", 0, 0, "vertical horizontal both", {"scroll"}),
    ("dir", "choice", 0, 0, "vertical horizontal", {"list", "page"}),
    ("inner", "pair", 0, BIG, None, {"scroll"}),
    ("inertia", "flag", 0, 0, None, SCROLLING),
    ("bar", "flag", 0, 0, None, SCROLLING),
    ("gap", "number", 0, BIG, None, {"list"}),
    ("gravity", "choice", 0, 0, "start center end", {"list"}),
    ("file", "text", 0, 0, None, {"include"}),
]

TRACK_KEYS = {
    "pos": ("pos", "pair", -BIG, BIG, None),
    "scale": ("scale", "scale", -BIG, BIG, None),
    "rotation": ("rotation", "number", -BIG, BIG, None),
    "opacity": ("opacity", "integer", 0, 255, None),
    "visible": ("visible", "flag", 0, 0, None),
    "size": ("size", "pair", 0, BIG, None),
    "picture": ("picture", "picture", 0, 0, None),
}

NUMBER = re.compile(r"[-+]?[0-9.]*")


class Fault(Exception):
    pass


class Token:
    def __init__(self):
        self.text = ""
        self.quote_at = None  # Where quoted text begins; '=' and ':' after it are plain characters.

    def split(self, separator):
        at = self.text.find(separator)
        if at < 0 or (self.quote_at is not None and at >= self.quote_at):
            return None
        return self.text[:at], self.text[at + 1:]


def tokenize(line, start):
    tokens = []
    i = start
    n = len(line)
    while i < n:
        c = line[i]
        if c == " ":
            i += 1
            continue
        if c == "\t":
            raise Fault("a tab; separate with spaces")
        if c == "#":
            break
        token = Token()
        while i < n and line[i] not in " \t":
            if line[i] != '"':
                token.text += line[i]
                i += 1
                continue
            if token.quote_at is None:
                token.quote_at = len(token.text)
            i += 1
            closed = False
            while i < n:
                c = line[i]
                i += 1
                if c == '"':
                    closed = True
                    break
                if c == "\\":
                    if i >= n:
                        break
                    e = line[i]
                    i += 1
                    if e == "n":
                        token.text += "\n"
                    elif e in '"\\':
                        token.text += e
                    else:
                        raise Fault(f"unknown escape \\{e} in quoted text")
                else:
                    token.text += c
            if not closed:
                raise Fault("quoted text is not closed")
        tokens.append(token)
    return tokens


def read_number(text):
    """Decimal numbers only: no exponents, no hexadecimal, no "nan"."""
    body = text[1:] if text[:1] in "+-" else text
    if not body or any(c not in "0123456789." for c in body) or body.count(".") > 1:
        return None
    if not any(c.isdigit() for c in body):
        return None
    value = float(text)
    return value if math.isfinite(value) else None


def range_text(v):
    return f"{v:g}"


def read_numbers(rule, raw, lo, hi, integer):
    key, _, low, high, _ = rule
    parts = raw.split(",")
    if len(parts) < lo or len(parts) > hi:
        want = str(lo) if lo == hi else f"{lo} or {hi}"
        raise Fault(f"key '{key}' wants {want} numbers separated by commas, not \"{raw}\"")
    numbers = []
    for part in parts:
        v = read_number(part)
        if v is None or (integer and math.floor(v) != v):
            raise Fault(f"key '{key}': \"{part}\" is not {'a whole' if integer else 'a'} number")
        if v < low or v > high:
            raise Fault(f"key '{key}': {part} is outside {range_text(low)} to {range_text(high)}")
        numbers.append(v)
    return numbers


def read_value(rule, raw, bare):
    key, kind, _, _, choices = rule
    if bare:
        if kind != "flag":
            raise Fault(f"key '{key}' needs a value ({key}=...)")
        return True
    if kind == "number":
        return read_numbers(rule, raw, 1, 1, False)
    if kind == "integer":
        return read_numbers(rule, raw, 1, 1, True)
    if kind == "pair":
        return read_numbers(rule, raw, 2, 2, False)
    if kind == "scale":
        return read_numbers(rule, raw, 1, 2, False)
    if kind == "insets":
        return read_numbers(rule, raw, 1, 1, False) if len(raw.split(",")) == 1 else read_numbers(rule, raw, 4, 4, False)
    if kind == "flag":
        if raw not in ("true", "false"):
            raise Fault(f"key '{key}' is true or false, not \"{raw}\"")
        return raw == "true"
    if kind == "color":
        if re.fullmatch(r"#[0-9a-fA-F]{6}", raw):
            return raw
        try:
            return read_numbers((key, "integer", 0, 255, None), raw, 3, 3, True)
        except Fault:
            raise Fault(f"key '{key}' is a colour, #rrggbb or r,g,b, not \"{raw}\"") from None
    if kind == "text":
        return raw
    if kind == "picture":
        if not raw:
            raise Fault(f"key '{key}' names no picture")
        return raw
    if kind == "choice":
        if raw not in choices.split():
            raise Fault(f"key '{key}' is one of {choices}, not \"{raw}\"")
        return raw
    raise AssertionError(kind)


def find_key(kind, key):
    for name, value_kind, low, high, choices, kinds in KEYS:
        if name == key and kind in kinds:
            return (name, value_kind, low, high, choices)
    return None


def valid_name(name):
    return bool(name) and name != "." and "/" not in name and "=" not in name


class NodePlan:
    def __init__(self, kind, name, line):
        self.kind = kind
        self.name = name
        self.line = line
        self.keys = {}
        self.children = []


def read_node(kind, tokens, number):
    node = NodePlan(kind, "", number)
    i = 1
    # A flag of the kind written alone is the flag; any other word is the name.
    as_key = find_key(kind, tokens[1].text) if len(tokens) > 1 else None
    if len(tokens) > 1 and tokens[1].quote_at is None and tokens[1].split("=") is None \
            and not (as_key and as_key[1] == "flag"):
        if not valid_name(tokens[1].text):
            raise Fault(f"\"{tokens[1].text}\" cannot be a name: names hold no '/', '=' and are not \".\"")
        node.name = tokens[1].text
        i = 2
    for token in tokens[i:]:
        split = token.split("=")
        bare = split is None
        head, tail = (token.text, "") if bare else split
        rule = find_key(kind, head)
        if rule is None:
            raise Fault(f"a {kind} takes no key '{head}'")
        if head in node.keys:
            raise Fault(f"key '{head}' is given twice")
        node.keys[head] = read_value(rule, tail, bare)
    for key in TYPES[kind]:
        if key not in node.keys:
            raise Fault(f"a {kind} needs key '{key}'")
    return node


class Tree:
    def __init__(self):
        self.root = None
        self.stack = []  # [indent, node, child indent]
        self.count = 0

    def line(self, indent, tokens, number):
        word = tokens[0].text
        if tokens[0].quote_at is not None or word not in TYPES:
            raise Fault(f"\"{word}\" is no kind of node")
        if self.root is None:
            if indent != 0 or word != "layout":
                raise Fault("a layout file begins with its root line, \"layout\", at the left edge")
            self.root = read_node(word, tokens, number)
            self.stack = [[0, self.root, -1]]
            return
        if word == "layout":
            raise Fault("only the first line is a \"layout\"; nest another file with \"include\"")
        if indent == 0:
            raise Fault("a second root; indent this line under the \"layout\" line")
        while self.stack[-1][0] >= indent:
            self.stack.pop()
        parent = self.stack[-1]
        if parent[1].kind == "include":
            raise Fault("an included layout brings its own children; none go under \"include\"")
        if parent[2] >= 0 and parent[2] != indent:
            raise Fault("this line's indentation does not line up with the lines above it")
        parent[2] = indent
        if len(self.stack) >= MAX_DEPTH:
            raise Fault("nodes are nested too deeply")
        self.count += 1
        if self.count > MAX_NODES:
            raise Fault("too many nodes")
        node = read_node(word, tokens, number)
        parent[1].children.append(node)
        self.stack.append([indent, node, -1])


def check_path(root, path):
    if path == ".":
        return
    node = root
    for name in path.split("/"):
        if node.kind == "include":
            raise Fault(f"track \"{path}\" goes inside the nested layout \"{node.name}\"; "
                        "that layout's own timeline animates it")
        found = [child for child in node.children if child.name == name]
        if len(found) > 1:
            raise Fault(f"track \"{path}\" is ambiguous: two siblings are named \"{name}\"")
        if not found:
            raise Fault(f"track \"{path}\" names no node of this layout")
        node = found[0]


def read_frame(text, what):
    v = read_number(text)
    if v is None or math.floor(v) != v or v < 0 or v > MAX_FRAME:
        raise Fault(f"{what} \"{text}\" is not a frame number from 0 to {MAX_FRAME}")
    return int(v)


class Timeline:
    def __init__(self, root):
        self.root = root
        self.top = -1
        self.track = None
        self.animations = set()
        self.tracks = set()

    def line(self, indent, tokens):
        if indent == 0:
            raise Fault("the timeline section comes last; indent its lines under \"timeline\"")
        if self.top < 0:
            self.top = indent
        if indent > self.top:
            if self.track is None:
                raise Fault("a keyed property belongs under a \"track\" line")
            self.property(tokens)
            return
        if indent != self.top:
            raise Fault("this line's indentation does not line up with the lines above it")
        self.track = None
        word = tokens[0].text
        if word == "animation":
            if len(tokens) != 4:
                raise Fault("an animation line is: animation <name> <first frame> <last frame>")
            name = tokens[1].text
            start = read_frame(tokens[2].text, "first frame")
            end = read_frame(tokens[3].text, "last frame")
            if start > end:
                raise Fault(f"animation \"{name}\" ends before it starts")
            if name in self.animations:
                raise Fault(f"animation \"{name}\" is defined twice")
            self.animations.add(name)
        elif word == "event":
            if len(tokens) != 3 or not tokens[1].text:
                raise Fault("an event line is: event <name> <frame>")
            read_frame(tokens[2].text, "frame")
        elif word == "track":
            if len(tokens) != 2:
                raise Fault("a track line is: track <path of node names, or . for the root>")
            path = tokens[1].text
            check_path(self.root, path)
            if not path or path.endswith("/"):
                raise Fault(f"track \"{path}\" names no node of this layout")
            if path in self.tracks:
                raise Fault(f"track \"{path}\" is given twice")
            self.tracks.add(path)
            self.track = set()
        else:
            raise Fault(f"\"{word}\" is not a timeline line: animation, event or track")

    def property(self, tokens):
        word = tokens[0].text
        rule = TRACK_KEYS.get(word)
        if rule is None:
            raise Fault(f"\"{word}\" cannot be keyed: pos, scale, rotation, opacity, visible, size or picture")
        if word in self.track:
            raise Fault(f"\"{word}\" is keyed twice in this track")
        if len(tokens) < 2:
            raise Fault("a keyed property needs at least one key, <frame>:<value>")
        last = None
        for token in tokens[1:]:
            split = token.split(":")
            if split is None:
                raise Fault(f"\"{token.text}\" is not a key, <frame>:<value>")
            frame = read_frame(split[0], "frame")
            if last is not None and frame <= last:
                raise Fault(f"key frames go up: {split[0]} comes after {last}")
            read_value(rule, split[1], False)
            last = frame
        self.track.add(word)


def validate(path, text):
    tree = Tree()
    timeline = None
    number = 0
    try:
        if text.startswith("\ufeff"):
            raise Fault("begins with a byte-order mark; save it as UTF-8 without one")
        if "\0" in text:
            raise Fault("holds a zero byte: not a text file")
        for number, line in enumerate(text.split("\n"), start=1):
            if line.endswith("\r"):
                line = line[:-1]
            indent = len(line) - len(line.lstrip(" "))
            if indent == len(line):
                continue
            if line[indent] == "\t":
                raise Fault("a tab in the indentation; indent with spaces")
            tokens = tokenize(line, indent)
            if not tokens:
                continue
            if indent == 0 and tokens[0].text == "timeline" and tokens[0].quote_at is None:
                if len(tokens) != 1:
                    raise Fault("the \"timeline\" line holds nothing else")
                if tree.root is None:
                    raise Fault("the timeline section comes after the node tree")
                if timeline is not None:
                    raise Fault("a second timeline section")
                timeline = Timeline(tree.root)
                continue
            if timeline is not None:
                timeline.line(indent, tokens)
            else:
                tree.line(indent, tokens, number)
        if tree.root is None:
            number = None
            raise Fault("empty: a layout file holds at least its \"layout\" line")
    except Fault as fault:
        return [(number or None, str(fault))]
    return []
