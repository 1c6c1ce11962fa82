"""Text resources without a format of their own (`Config/size.info`, a property list outside a
Particle folder), copied as they are once they are UTF-8 (which the build checks for every source)
and not empty. A property list must also be well-formed XML. A module that names one of these
patterns takes it over."""

from . import _xml

PATTERNS = ("*.txt", "*.info", "*.plist")
FALLBACK = True


def validate(path, text):
    if not text.strip():
        return [(1, "empty file")]
    if path.endswith(".plist"):
        return _xml.parse(text)[1]
    return []
