"""Particle effects ("Particle/*.plist"): property lists of the keys particle designers write,
checked as the game reads them and copied.

docs/resource-formats.md lists the keys. The game caps what it is asked for (2000 particles, 600 s
of life or duration, 2048-pixel particles); the build refuses a file that asks for more, since the
effect would not look as it was designed. Unknown keys are refused too: they are usually typing
slips that would leave a value at its default.
"""

import base64
import binascii
import gzip
import math
import plistlib
import re
import zlib

from . import _xml

# A Particle folder at the top or below another folder, as the game keeps them in res/.
PATTERNS = ("Particle/*.plist", "*/Particle/*.plist")

MOST_PARTICLES = 2000
LONGEST = 600.0  # seconds
LARGEST_SIZE = 2048.0
LARGEST_SPEED = 100000.0
LARGEST_EMBEDDED = 16 << 20
BLEND_FACTORS = {0, 1, 0x300, 0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0x307, 0x308}

# key: (lowest, highest); None for text. Each "...Variance" of a ranged key is allowed beside it.
_COLOURS = {f"{side}Color{part}{variance}": (0.0, 1.0)
            for side in ("start", "finish") for part in ("Red", "Green", "Blue", "Alpha")
            for variance in ("", "Variance")}
_NUMBERS = {
    "maxParticles": (1, MOST_PARTICLES),
    "duration": (-1, LONGEST),
    "emitterType": (0, 1),
    "angle": (-36000, 36000), "angleVariance": (-36000, 36000),
    "particleLifespan": (0, LONGEST), "particleLifespanVariance": (0, LONGEST),
    "startParticleSize": (0, LARGEST_SIZE), "startParticleSizeVariance": (0, LARGEST_SIZE),
    "finishParticleSize": (-1, LARGEST_SIZE), "finishParticleSizeVariance": (0, LARGEST_SIZE),
    "rotationStart": (-36000, 36000), "rotationStartVariance": (-36000, 36000),
    "rotationEnd": (-36000, 36000), "rotationEndVariance": (-36000, 36000),
    "sourcePositionx": (-1e6, 1e6), "sourcePositiony": (-1e6, 1e6),
    "sourcePositionVariancex": (-1e6, 1e6), "sourcePositionVariancey": (-1e6, 1e6),
    "blendFuncSource": (0, 0x308), "blendFuncDestination": (0, 0x308),
    "emissionRate": (0, 1e5),
    "gravityx": (-LARGEST_SPEED, LARGEST_SPEED), "gravityy": (-LARGEST_SPEED, LARGEST_SPEED),
    "speed": (-LARGEST_SPEED, LARGEST_SPEED), "speedVariance": (-LARGEST_SPEED, LARGEST_SPEED),
    "radialAcceleration": (-LARGEST_SPEED, LARGEST_SPEED), "radialAccelVariance": (-LARGEST_SPEED, LARGEST_SPEED),
    "tangentialAcceleration": (-LARGEST_SPEED, LARGEST_SPEED),
    "tangentialAccelVariance": (-LARGEST_SPEED, LARGEST_SPEED),
    "maxRadius": (-LARGEST_SPEED, LARGEST_SPEED), "maxRadiusVariance": (-LARGEST_SPEED, LARGEST_SPEED),
    "minRadius": (-LARGEST_SPEED, LARGEST_SPEED), "minRadiusVariance": (-LARGEST_SPEED, LARGEST_SPEED),
    "rotatePerSecond": (-36000, 36000), "rotatePerSecondVariance": (-36000, 36000),
    **_COLOURS,
}
_FLAGS = {"rotationIsDir", "yCoordFlipped", "absolutePosition"}
_TEXTS = {"textureFileName", "textureImageData", "configName"}


def _line_of(text, key):
    found = re.search(r"<key>\s*" + re.escape(key) + r"\s*</key>", text)
    return text.count("\n", 0, found.start()) + 1 if found else None


def _embedded_problem(data):
    try:
        packed = base64.b64decode(re.sub(r"\s+", "", data), validate=True)
    except (binascii.Error, ValueError):
        return "textureImageData is not base64"
    if len(packed) > LARGEST_EMBEDDED:
        return "textureImageData is too large"
    try:
        if packed[:2] == b"\x1f\x8b":
            picture = gzip.decompress(packed)
        elif packed[:1] == b"\x78":
            picture = zlib.decompress(packed)
        else:
            picture = packed
    except (OSError, zlib.error, EOFError):
        return "textureImageData does not inflate"
    if not (picture.startswith(b"\x89PNG\r\n\x1a\n") or picture.startswith(b"\xff\xd8\xff")):
        return "textureImageData is not a PNG or JPEG picture"
    return None


def validate(path, text):
    if not text.strip():
        return [(1, "empty file")]
    _, problems = _xml.parse(text)
    if problems:
        return problems
    try:
        values = plistlib.loads(text.encode("utf-8"), fmt=plistlib.FMT_XML)
    except Exception as error:  # plistlib raises several kinds for a malformed list
        return [f"not a property list: {error}"]
    if not isinstance(values, dict):
        return [(1, "the property list is not a dict at the top")]
    problems = []
    for key, value in values.items():
        line = _line_of(text, key)
        if key in _NUMBERS:
            low, high = _NUMBERS[key]
            if isinstance(value, bool) or not isinstance(value, (int, float)):
                problems.append((line, f"{key} is a number"))
            elif not math.isfinite(value) or not low <= value <= high:
                problems.append((line, f"{key} is from {low:g} to {high:g}"))
        elif key in _FLAGS:
            if not isinstance(value, (bool, int, float)):
                problems.append((line, f"{key} is true, false or a number"))
        elif key in _TEXTS:
            if not isinstance(value, str):
                problems.append((line, f"{key} is a string"))
        else:
            problems.append((line, f"unknown key '{key}'"))
    if "maxParticles" not in values:
        problems.append("no maxParticles: not a particle file")
    for key in ("blendFuncSource", "blendFuncDestination"):
        if isinstance(values.get(key), (int, float)) and values[key] not in BLEND_FACTORS:
            problems.append((_line_of(text, key), f"{key} is not a blend factor"))
    duration = values.get("duration")
    if isinstance(duration, (int, float)) and -1 < duration < 0:
        problems.append((_line_of(text, "duration"), "duration is -1 (for ever) or from 0"))
    name = values.get("textureFileName")
    data = values.get("textureImageData")
    if isinstance(name, str) and name and ".." in name.split("/"):
        problems.append((_line_of(text, "textureFileName"), "the picture lies beside the effect or below it"))
    if not (isinstance(name, str) and name) and not (isinstance(data, str) and data):
        problems.append("no picture: give textureFileName or textureImageData")
    if isinstance(data, str) and data and not (isinstance(name, str) and name):
        problem = _embedded_problem(data)
        if problem:
            problems.append((_line_of(text, "textureImageData"), problem))
    return problems
