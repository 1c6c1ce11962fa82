"""Series: one template and a loop make many sources.

    # The level badges Pass_01.svg .. Pass_10.svg, each then drawn to PNG.
    template Pass.svg.tmpl
    output Pass_${n}.svg
    for n in 01..10

`${name}` in the template and in the output name is replaced by each value; `$$` is a lone `$`.
`for NAME in VALUES` lines multiply one another, and `row NAME=VALUE ...` lines give whole
combinations. docs/resource-formats.md tells the rest.
"""

import itertools
import posixpath
import re

from . import Generated, SourceError

PATTERNS = ("*.series",)
TEMPLATE_SUFFIX = ".tmpl"
MOST_OUTPUTS = 1000

_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_PLACEHOLDER = re.compile(r"\$(?:\$|\{([^}]*)\})")
_RANGE = re.compile(r"^(-?\d+)\.\.(-?\d+)$")


class Series:
    def __init__(self):
        self.template = None  # (path, line)
        self.output = None  # (pattern, line)
        self.axes = []  # (name, values, line)
        self.rows = []  # ({name: value}, line)


def _values(words, line):
    if len(words) == 1:
        match = _RANGE.match(words[0])
        if match:
            first, last = match.groups()
            low, high = int(first), int(last)
            if high < low:
                raise SourceError(f"the range {words[0]} runs backwards", line)
            if high - low >= MOST_OUTPUTS:
                raise SourceError(f"the range {words[0]} makes more than {MOST_OUTPUTS} values", line)
            width = len(first.lstrip("-"))  # 01..10 keeps two digits
            return [f"{n:0{width}d}" if n >= 0 else f"-{-n:0{width}d}" for n in range(low, high + 1)]
    return words


def _name(word, line):
    if not _NAME.match(word):
        raise SourceError(f"'{word}' is not a name (letters, digits and _)", line)
    return word


def _parse_line(series, words, line):
    keyword, rest = words[0], words[1:]
    if keyword in ("template", "output"):
        if len(rest) != 1:
            raise SourceError(f"'{keyword}' takes one path", line)
        if getattr(series, keyword) is not None:
            raise SourceError(f"a second '{keyword}' line", line)
        setattr(series, keyword, (rest[0], line))
    elif keyword == "for":
        if len(rest) < 3 or rest[1] != "in":
            raise SourceError("write 'for NAME in VALUES' (values, or a range like 01..10)", line)
        series.axes.append((_name(rest[0], line), _values(rest[2:], line), line))
    elif keyword == "row":
        row = {}
        for word in rest:
            name, equals, value = word.partition("=")
            if not equals:
                raise SourceError(f"'{word}' in a row is not NAME=VALUE", line)
            if _name(name, line) in row:
                raise SourceError(f"'{name}' twice in one row", line)
            row[name] = value
        if not row:
            raise SourceError("an empty row", line)
        series.rows.append((row, line))
    else:
        raise SourceError(f"unknown line '{keyword}' (template, output, for or row)", line)


def split(source, line):
    """The words of a line. Quotes keep spaces in a value; a # starting a word begins a comment,
    so colours such as colour=#c84 stay values."""
    words = []
    word = None
    quote = None
    for char in source:
        if quote:
            if char == quote:
                quote = None
            else:
                word += char
        elif char in "\"'":
            quote = char
            word = word or ""
        elif char.isspace():
            if word is not None:
                words.append(word)
            word = None
        elif char == "#" and word is None:
            break
        else:
            word = (word or "") + char
    if quote:
        raise SourceError(f"a {quote} is not closed", line)
    if word is not None:
        words.append(word)
    return words


def parse(text):
    series = Series()
    for line, source in enumerate(text.splitlines(), 1):
        words = split(source, line)
        if words:
            _parse_line(series, words, line)
    if series.template is None:
        raise SourceError("no 'template' line")
    if series.output is None:
        raise SourceError("no 'output' line")
    if not series.axes and not series.rows:
        raise SourceError("no 'for' or 'row' line, so nothing to make")
    names = [name for name, _, _ in series.axes]
    for name, _, line in series.axes:
        if names.count(name) > 1:
            raise SourceError(f"'{name}' has two 'for' lines", line)
    for row, line in series.rows:
        for name in row:
            if name in names:
                raise SourceError(f"'{name}' is both a 'for' and a row value", line)
    return series


def combinations(series):
    rows = [row for row, _ in series.rows] or [{}]
    axes = [[(name, value) for value in values] for name, values, _ in series.axes]
    found = []
    for row in rows:
        for choice in itertools.product(*axes):
            found.append({**row, **dict(choice)})
            if len(found) > MOST_OUTPUTS:
                raise SourceError(f"the series makes more than {MOST_OUTPUTS} outputs")
    return found


def fill(template, values, where):
    """Replaces the placeholders of `template`; `where(offset)` names the line for a fault."""

    def replace(match):
        if match.group(0) == "$$":
            return "$"
        name = match.group(1)
        if name not in values:
            known = ", ".join(sorted(values)) or "none"
            raise SourceError(f"'${{{name}}}' has no value (known: {known})", where(match.start()))
        return values[name]

    return _PLACEHOLDER.sub(replace, template)


def _inside(folder, relative, line):
    joined = posixpath.normpath(posixpath.join(folder, relative))
    if relative.startswith("/") or joined == ".." or joined.startswith("../"):
        raise SourceError(f"'{relative}' is outside the resources", line)
    return joined


def expand(path, text, read):
    series = parse(text)
    folder = posixpath.dirname(path)
    template_name, template_line = series.template
    if not template_name.endswith(TEMPLATE_SUFFIX):
        raise SourceError(f"a template's name ends in {TEMPLATE_SUFFIX}", template_line)
    template_path = _inside(folder, template_name, template_line)
    try:
        template = read(template_path)
    except OSError:
        raise SourceError(f"no template '{template_name}'", template_line) from None
    pattern, output_line = series.output

    def template_line_of(offset):
        return template.count("\n", 0, offset) + 1

    made = []
    seen = {}
    for values in combinations(series):
        bad = [name for name, value in values.items() if "\n" in value]
        if bad:
            raise SourceError(f"the value of '{bad[0]}' holds a line break", output_line)
        output = _inside(folder, fill(pattern, values, lambda _: output_line), output_line)
        if output.endswith((".series", TEMPLATE_SUFFIX)):
            raise SourceError(f"'{output}' would be another series or template", output_line)
        if output in seen:
            raise SourceError(f"two combinations make '{output}'; put every name in the output", output_line)
        seen[output] = True
        try:
            generated = fill(template, values, template_line_of)
        except SourceError as error:
            raise SourceError(error.message, error.line, template_path) from None
        made.append(Generated(output, generated, template_path))
    return made


def validate(path, text):
    try:
        parse(text)
    except SourceError as error:
        return [(error.line, error.message)]
    return []
