"""The registry of source formats.

Every `*.py` file in this folder whose name does not start with `_` is a format module. The build
finds them itself: adding a format is dropping a file here. A module has:

    PATTERNS = ("*.sound",)
        Which sources it takes: fnmatch patterns on the path relative to Resources/, with '/'
        separators ('*' also crosses folders). When several modules match, the longest matching
        pattern wins, so "SpineAni/*.json" beats "*.json".

    FALLBACK = True                                  (optional, default False)
        The module only handles what no other module claims.

    validate(path, text) -> list of problems
        `path` is relative to Resources/, `text` the source decoded as UTF-8. A problem is a
        `(line, message)` pair (line counted from 1, or None) or a plain message. No problems
        means the source is good.

    outputs(path) -> list of paths                   (optional, default [path]: a copy)
        The paths, relative to the output folder, that the source becomes.

    convert(path, text) -> {output path: bytes}      (optional, default: the text unchanged)
        Makes every path that `outputs` named. It runs only after `validate` found nothing, in a
        worker process. It raises SourceError for a fault it finds late (a failing tool).

    expand(path, text, read) -> list of Generated    (optional)
        Makes the source stand for other sources, which then go through the module of their own
        kind (a series of pages from one template, say). `read(relative path)` returns the text of
        another file beside it and makes it part of this source. A module with `expand` has no
        outputs of its own.

Modules import only the standard library and the helpers here (`_*.py` files are helpers, not
formats). The build rebuilds what a module made whenever that module's file changes.
"""

import fnmatch
import hashlib
import importlib
import subprocess
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent


class SourceError(Exception):
    """A fault in a source, found while converting or expanding it. `path` names another file
    when the fault is there (a series' template)."""

    def __init__(self, message, line=None, path=None):
        super().__init__(message)
        self.message = message
        self.line = line
        self.path = path


@dataclass
class Generated:
    """A source that another source stands for.

    `path` is where it would live in Resources/. Its lines are those of `origin` (a template), so a
    fault in it is reported at `origin`'s line."""

    path: str
    text: str
    origin: str


def run_tool(args, stdin=b""):
    """Runs a command-line tool on `stdin` and returns what it wrote; its complaint becomes a
    SourceError."""
    try:
        done = subprocess.run(args, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise SourceError(f"'{args[0]}' is not installed") from None
    if done.returncode != 0:
        complaint = done.stderr.decode("utf-8", "replace").strip() or f"exit status {done.returncode}"
        raise SourceError(f"{args[0]} failed: {complaint}")
    return done.stdout


def problems_of(found):
    """Turns what `validate` returned into (line, message) pairs."""
    return [item if isinstance(item, tuple) else (None, str(item)) for item in found]


class Format:
    """A format module as the build sees it."""

    def __init__(self, name, module, digest):
        self.name = name
        self.module = module
        self.digest = digest
        self.patterns = tuple(getattr(module, "PATTERNS", ()))
        self.fallback = bool(getattr(module, "FALLBACK", False))

    def match_length(self, path):
        lengths = [len(p) for p in self.patterns if fnmatch.fnmatchcase(path, p)]
        return max(lengths, default=0)

    @property
    def expands(self):
        return hasattr(self.module, "expand")

    def validate(self, path, text):
        return problems_of(self.module.validate(path, text))

    def outputs(self, path):
        if hasattr(self.module, "outputs"):
            return list(self.module.outputs(path))
        return [path]

    def convert(self, path, text):
        if hasattr(self.module, "convert"):
            return self.module.convert(path, text)
        return {path: text.encode("utf-8")}

    def expand(self, path, text, read):
        return self.module.expand(path, text, read)


def helpers_digest():
    """What every format depends on: this file and the helpers."""
    digest = hashlib.sha256()
    for file in sorted(HERE.glob("*.py")):
        if file.name.startswith("_"):
            digest.update(file.name.encode() + b"\0" + file.read_bytes())
    return digest.hexdigest()


def load_formats():
    formats = []
    for file in sorted(HERE.glob("*.py")):
        if file.name.startswith("_"):
            continue
        module = importlib.import_module(f"{__name__}.{file.stem}")
        digest = hashlib.sha256(file.read_bytes()).hexdigest()
        formats.append(Format(file.stem, module, digest))
    return formats


class Registry:
    def __init__(self, formats=None):
        self.formats = load_formats() if formats is None else formats
        self.by_name = {f.name: f for f in self.formats}

    def find(self, path):
        """The format that takes `path`, or None. Two formats tying for it is a fault of the
        tools, not of the source."""
        for group in (False, True):
            candidates = [(f.match_length(path), f) for f in self.formats if f.fallback == group]
            candidates = [(n, f) for n, f in candidates if n]
            if not candidates:
                continue
            best = max(n for n, _ in candidates)
            winners = [f for n, f in candidates if n == best]
            if len(winners) > 1:
                names = ", ".join(f.name for f in winners)
                raise RuntimeError(f"formats {names} all claim {path}; make one pattern longer")
            return winners[0]
        return None
