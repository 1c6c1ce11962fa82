"""Sprite sheets ("*.sheet"): frames cut from pictures, a line each, checked as the game reads them.

    # comment
    picture hero.png
    frame hero_run_01.png 0 0 64 96
    frame hero_run_02.png 64 0 64 96 rotated offset 2 -1 original 70 100

docs/resource-formats.md describes the lines. The game drops a faulty sheet whole; the build
refuses it, and also a frame name given twice (the later frame would silently win).
"""

import re

PATTERNS = ("*.sheet",)

LARGEST_SIDE = 8192  # pixels, the largest picture the game loads
MOST_FRAMES = 16384
_WHOLE = re.compile(r"^-?\d+$")
_PICTURE = re.compile(r"^[^\s]+\.(png|jpg|jpeg)$")


def _whole(word, low, high):
    return bool(_WHOLE.match(word)) and low <= int(word) <= high


def validate(path, text):
    problems = []
    pictures = 0
    frames = {}
    for number, line in enumerate(text.splitlines(), start=1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        keyword, rest = words[0], words[1:]
        if keyword == "picture":
            if len(rest) != 1:
                problems.append((number, "a picture line names one file"))
            elif not _PICTURE.match(rest[0]) or ".." in rest[0].split("/"):
                problems.append((number, f"'{rest[0]}' is not a .png or .jpg beside the sheet"))
            pictures += 1
            continue
        if keyword != "frame":
            problems.append((number, f"unknown keyword '{keyword}'; a line is 'picture' or 'frame'"))
            continue
        if not pictures:
            problems.append((number, "a frame before any picture line"))
        if len(rest) < 5:
            problems.append((number, "a frame line is: frame <name> <x> <y> <width> <height>"))
            continue
        name, x, y, w, h = rest[:5]
        if not (_whole(x, 0, LARGEST_SIDE) and _whole(y, 0, LARGEST_SIDE)):
            problems.append((number, f"x and y are whole numbers from 0 to {LARGEST_SIDE}"))
        if not (_whole(w, 1, LARGEST_SIDE) and _whole(h, 1, LARGEST_SIDE)):
            problems.append((number, f"width and height are whole numbers from 1 to {LARGEST_SIDE}"))
        options = rest[5:]
        while options:
            option = options.pop(0)
            if option == "rotated":
                continue
            if option in ("offset", "original"):
                pair = options[:2]
                del options[:2]
                low = -LARGEST_SIDE if option == "offset" else 1
                if len(pair) != 2 or not all(_whole(v, low, LARGEST_SIDE) for v in pair):
                    problems.append((number, f"'{option}' takes two whole numbers"))
                continue
            problems.append((number, f"unknown frame option '{option}'; use rotated, offset or original"))
        if name in frames:
            problems.append((number, f"frame '{name}' is already on line {frames[name]}"))
        frames.setdefault(name, number)
    if len(frames) > MOST_FRAMES:
        problems.append(f"{len(frames)} frames; a sheet holds at most {MOST_FRAMES}")
    if not frames and not problems:
        problems.append("no frames")
    return problems
