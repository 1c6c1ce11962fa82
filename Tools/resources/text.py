"""Text resources that have no module of their own yet, copied as they are once they are UTF-8
(which the build checks for every source) and not empty. The XML ones must also be well formed.
A module that names one of these patterns takes it over."""

from . import _xml

PATTERNS = ("*.txt", "*.info", "*.csb", "*.atlas", "*.fnt", "*.plist", "*.tmx", "*.tsx")
FALLBACK = True
XML = (".plist", ".tmx", ".tsx")


def validate(path, text):
    if not text.strip():
        return [(1, "empty file")]
    if path.endswith(XML):
        return _xml.parse(text)[1]
    return []
