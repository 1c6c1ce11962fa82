"""Bitmap fonts ("*.fnt"): pictures of characters cut from pages, in the common text form of lines
"keyword key=value ...", with one short form of our own, the strip. Checked as the game reads them.

    common lineHeight=36 base=29
    page id=0 file="digits.png"
    char id=48 x=0 y=0 width=20 height=28 xoffset=0 yoffset=4 xadvance=21 page=0
    strip page=0 x=0 y=32 width=20 height=28 chars="0123456789x"
    kerning first=65 second=86 amount=-2

docs/resource-formats.md describes the lines. Keys the game does not read are refused too, since
they are usually typing slips, except those the common form carries for other tools.
"""

import re

PATTERNS = ("*.fnt",)

LARGEST_SIDE = 8192
MOST_PAGES = 16
MOST_CHARS = 65536
LARGEST_CODE = 0x10FFFF

_PAIR = re.compile(r'\s*([^\s=]+)=("([^"]*)"|[^\s"]*)')
_WHOLE = re.compile(r"^-?\d+$")

# key: (lowest, highest, required); None for text.
_KEYS = {
    "common": {"lineHeight": (1, LARGEST_SIDE, True), "base": (0, LARGEST_SIDE, False),
               "scaleW": None, "scaleH": None, "pages": None, "packed": None},
    "page": {"id": (0, MOST_PAGES - 1, True), "file": None},
    "char": {"id": (0, LARGEST_CODE, True), "x": (0, LARGEST_SIDE, True), "y": (0, LARGEST_SIDE, True),
             "width": (0, LARGEST_SIDE, True), "height": (0, LARGEST_SIDE, True),
             "xoffset": (-LARGEST_SIDE, LARGEST_SIDE, False), "yoffset": (-LARGEST_SIDE, LARGEST_SIDE, False),
             "xadvance": (-LARGEST_SIDE, LARGEST_SIDE, False), "page": (0, MOST_PAGES - 1, False), "chnl": None},
    "strip": {"page": (0, MOST_PAGES - 1, False), "x": (0, LARGEST_SIDE, True), "y": (0, LARGEST_SIDE, True),
              "width": (1, LARGEST_SIDE, True), "height": (0, LARGEST_SIDE, True), "chars": None},
    "kerning": {"first": (0, LARGEST_CODE, True), "second": (0, LARGEST_CODE, True),
                "amount": (-LARGEST_SIDE, LARGEST_SIDE, True)},
}


def _pairs(rest):
    """The key=value pairs of a line, or None when the line is not made of them."""
    pairs = {}
    at = 0
    while rest[at:].strip():
        match = _PAIR.match(rest, at)
        if not match:
            return None
        value = match.group(3) if match.group(3) is not None else match.group(2)
        pairs[match.group(1)] = value
        at = match.end()
    return pairs


def validate(path, text):
    problems = []
    common = False
    pages = {}
    used_pages = []
    chars = 0
    for number, line in enumerate(text.splitlines(), start=1):
        words = line.split(None, 1)
        if not words or words[0].startswith("#") or words[0] in ("info", "chars"):
            continue
        keyword = words[0]
        if keyword not in _KEYS:
            problems.append((number, f"unknown keyword '{keyword}'"))
            continue
        pairs = _pairs(words[1] if len(words) > 1 else "")
        if pairs is None:
            problems.append((number, "expected key=value pairs (a value with spaces is quoted)"))
            continue
        known = _KEYS[keyword]
        fault = False
        for key in pairs:
            if key not in known:
                problems.append((number, f"'{keyword}' has no key '{key}'"))
                fault = True
        for key, limits in known.items():
            if limits is None:
                continue
            low, high, required = limits
            if key not in pairs:
                if required:
                    problems.append((number, f"'{keyword}' needs {key}"))
                    fault = True
                continue
            value = pairs[key]
            if not _WHOLE.match(value) or not low <= int(value) <= high:
                problems.append((number, f"{key} is a whole number from {low} to {high}"))
                fault = True
        if fault:
            continue
        if keyword == "common":
            common = True
        elif keyword == "page":
            file = pairs.get("file", "")
            if not file:
                problems.append((number, "a page needs a file"))
            elif ".." in file.split("/"):
                problems.append((number, "a page's picture lies beside the font"))
            page = int(pairs["id"])
            if page in pages:
                problems.append((number, f"page {page} is already on line {pages[page]}"))
            pages.setdefault(page, number)
        elif keyword in ("char", "strip"):
            used_pages.append((number, int(pairs.get("page", "0"))))
            if keyword == "char":
                chars += 1
            else:
                count = len(pairs.get("chars", ""))
                if count == 0:
                    problems.append((number, "a strip needs the chars it holds"))
                elif int(pairs["x"]) + int(pairs["width"]) * count > LARGEST_SIDE:
                    problems.append((number, "the strip runs beyond the largest picture"))
                chars += count
    for number, page in used_pages:
        if page not in pages:
            problems.append((number, f"page {page} has no page line"))
    if not common:
        problems.append("no common line with the lineHeight")
    if not pages:
        problems.append("no page line")
    if chars == 0:
        problems.append("no characters")
    if chars > MOST_CHARS:
        problems.append(f"{chars} characters; a font holds at most {MOST_CHARS}")
    return problems
