#!/usr/bin/env python3
"""Builds the game's resources from their text sources.

    build_resources.py SRC OUT [--key TEXT] [--encipher] [--obstacle-tables DIR] [--jobs N] [--verbose]

Every file under SRC goes through the format module that claims it (Tools/resources/) and lands at
the same place under OUT, pictures drawn, sounds synthesised, series expanded, text checked. Only
what changed since the last build is made again. A fault in a source stops the build with the
file, the line and the reason. docs/resource-formats.md describes the formats.
"""

import argparse
import concurrent.futures
import fcntl
import hashlib
import json
import os
import shutil
import subprocess
import sys
import traceback
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True  # keeps the source tree free of caches
sys.path.insert(0, str(Path(__file__).resolve().parent))

import resources  # noqa: E402
from resources import _cipher  # noqa: E402
from resources import _obstacle_types  # noqa: E402

MANIFEST = ".manifest.json"
LOCK = ".lock"
PART_SUFFIX = ".part"
MANIFEST_VERSION = 1
MOST_JOBS = 8
FONT_FAMILY = "WenQuanYi Micro Hei"
FONT_OUTPUT = "fonts/wqy-microhei.ttc"
# Other names the game asks its font by; each is the same file, linked rather than copied where it can be.
FONT_ALIASES = ("res/Dialogue/FZYTK.TTF",)
TEMPLATE_SUFFIX = ".tmpl"  # read by series, never built alone


@dataclass
class Problem:
    path: str
    line: int | None
    message: str

    def __str__(self):
        where = f"{self.path}:{self.line}" if self.line else self.path
        return f"{where}: {self.message}"


@dataclass
class Unit:
    """One source to build: a file of SRC, or one that a series stands for."""

    path: str
    text: str
    format_name: str
    origin: str | None = None  # the template whose lines a generated source has
    made_by: str | None = None  # the series that made it
    digest: str = ""
    outputs: tuple = ()

    def problem(self, line, message):
        if self.made_by is None:
            return Problem(self.path, line, message)
        if line:
            return Problem(self.origin, line, f"{message} (in {self.path}, made by {self.made_by})")
        return Problem(self.made_by, None, f"{self.path}: {message}")


def sha256(*parts):
    digest = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode("utf-8")
        digest.update(len(data).to_bytes(8, "little") + data)
    return digest.hexdigest()


def decode(path, data):
    """The text of a source, or the Problem that it is not text."""
    if b"\0" in data:
        return Problem(path, None, "holds binary data; resources are kept as text")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        return Problem(path, data.count(b"\n", 0, error.start) + 1, "is not UTF-8 text")


def source_files(src):
    for folder, folders, files in os.walk(src):
        folders[:] = sorted(f for f in folders if not f.startswith("."))
        for name in sorted(files):
            if name.startswith(".") or name.endswith(("~", TEMPLATE_SUFFIX)):
                continue
            full = Path(folder, name)
            yield full.relative_to(src).as_posix(), full


class Planner:
    """Turns SRC into the units to build, with their digests and outputs."""

    def __init__(self, src, registry, settings):
        self.src = src
        self.registry = registry
        tool = Path(__file__).read_bytes()
        self.common = sha256(MANIFEST_VERSION, tool, resources.helpers_digest(), settings)
        self.units = {}
        self.problems = []

    def plan(self):
        for path, full in source_files(self.src):
            text = decode(path, full.read_bytes())
            if isinstance(text, Problem):
                self.problems.append(text)
                continue
            form = self.registry.find(path)
            if form is None:
                self.problems.append(Problem(path, None, "no format takes this kind of file"))
            elif form.expands:
                self.expand(path, text, form)
            else:
                self.add(Unit(path, text, form.name), form.digest)
        self.check_outputs()
        return self.units, self.problems

    def expand(self, path, text, series):
        def read(relative):
            data = (self.src / relative).read_bytes()
            decoded = decode(relative, data)
            if isinstance(decoded, Problem):
                raise resources.SourceError(decoded.message, decoded.line, relative)
            return decoded

        try:
            made = series.expand(path, text, read)
        except resources.SourceError as error:
            self.problems.append(Problem(error.path or path, error.line, error.message))
            return
        except Exception:  # A fault of the module still names the file.
            last = traceback.format_exc().strip().splitlines()[-1]
            self.problems.append(Problem(path, None, f"the {series.name} module failed: {last}"))
            return
        for generated in made:
            unit = Unit(generated.path, generated.text, "", generated.origin, path)
            form = self.registry.find(generated.path)
            if form is None or form.expands:
                self.problems.append(unit.problem(None, "no format builds this kind of file from a series"))
                continue
            unit.format_name = form.name
            self.add(unit, form.digest + series.digest)

    def add(self, unit, code_digest):
        if unit.path in self.units:
            other = self.units[unit.path]
            by = other.made_by or "a file of that name"
            self.problems.append(unit.problem(None, f"{unit.path} is made twice (also by {by})"))
            return
        unit.digest = sha256(self.common, code_digest, unit.path, unit.text)
        unit.outputs = tuple(self.registry.by_name[unit.format_name].outputs(unit.path))
        self.units[unit.path] = unit

    def check_outputs(self):
        owners = {name: "the font" for name in (FONT_OUTPUT, *FONT_ALIASES)}
        for unit in self.units.values():
            for output in unit.outputs:
                if output in owners:
                    clash = f"its output {output} is also made from {owners[output]}"
                    self.problems.append(unit.problem(None, clash))
                owners[output] = unit.path


# The worker processes' share of the build. They inherit the registry when they fork.
_registry = None


def _worker_registry():
    global _registry
    if _registry is None:
        _registry = resources.Registry()
    return _registry


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    part = path.with_name(f".{path.name}.{os.getpid()}{PART_SUFFIX}")
    part.write_bytes(data)
    os.replace(part, path)


def build_unit(unit, out, key):
    """Validates, converts and writes one unit. Returns its problems."""
    form = _worker_registry().by_name[unit.format_name]
    try:
        problems = form.validate(unit.path, unit.text)
        if problems:
            return [unit.problem(line, message) for line, message in problems]
        made = form.convert(unit.path, unit.text)
        if set(made) != set(unit.outputs):
            raise RuntimeError(f"made {sorted(made)} instead of {sorted(unit.outputs)}")
        for output, data in made.items():
            write_atomically(out / output, _cipher.encipher(data, key) if key else data)
    except resources.SourceError as error:
        return [unit.problem(error.line, error.message)]
    except Exception:  # A fault of a format module still names the file it was building.
        last = traceback.format_exc().strip().splitlines()[-1]
        return [unit.problem(None, f"the {unit.format_name} module failed: {last}")]
    return []


def find_font():
    try:
        found = subprocess.run(
            ["fc-match", "-f", "%{file}\n%{family}", FONT_FAMILY], capture_output=True, text=True, check=True
        ).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    file, _, families = found.partition("\n")
    if FONT_FAMILY not in [f.strip() for f in families.split(",")]:
        return None  # fc-match offers the nearest font when the one asked for is missing.
    return Path(file)


def copy_font(out, old):
    """Copies the game's font; returns (its manifest record, problem or None)."""
    font = find_font()
    if font is None:
        missing = f"the font '{FONT_FAMILY}' is not installed (Debian package fonts-wqy-microhei)"
        return old, Problem(FONT_OUTPUT, None, missing)
    stat = font.stat()
    record = {"source": str(font), "size": stat.st_size, "mtime": stat.st_mtime_ns}
    names = (FONT_OUTPUT, *FONT_ALIASES)
    if record != old or not all((out / name).exists() for name in names):
        part = out / f"fonts/.wqy-microhei.ttc.{os.getpid()}{PART_SUFFIX}"
        part.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(font, part)
        os.replace(part, out / FONT_OUTPUT)
        for alias in FONT_ALIASES:
            link_or_copy(out / FONT_OUTPUT, out / alias)
    return record, None


def link_or_copy(source, target):
    """Puts the file under a second name: a hard link, so the game can tell it is the same file, or a copy."""
    target.parent.mkdir(parents=True, exist_ok=True)
    part = target.with_name(f".{target.name}.{os.getpid()}{PART_SUFFIX}")
    try:
        os.link(source, part)
    except OSError:
        shutil.copyfile(source, part)
    os.replace(part, target)


def load_manifest(out):
    try:
        manifest = json.loads((out / MANIFEST).read_text("utf-8"))
        if manifest.get("version") == MANIFEST_VERSION:
            return manifest
    except (OSError, ValueError):
        pass
    return {"version": MANIFEST_VERSION, "units": {}, "font": None}


def remove_parts(out):
    """Drops the half-written files of a build that was killed."""
    for folder, _, files in os.walk(out):
        for name in files:
            if name.startswith(".") and name.endswith(PART_SUFFIX):
                os.unlink(os.path.join(folder, name))


def remove_outputs(out, paths):
    for path in paths:
        target = out / path
        try:
            target.unlink()
        except FileNotFoundError:
            continue
        folder = target.parent
        while folder != out and not any(folder.iterdir()):
            folder.rmdir()
            folder = folder.parent


def run_units(units, out, key, jobs):
    problems = {}
    if jobs == 1 or len(units) <= 1:
        for unit in units:
            problems[unit.path] = build_unit(unit, out, key)
        return problems
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(build_unit, unit, out, key): unit for unit in units}
        for future in concurrent.futures.as_completed(futures):
            problems[futures[future].path] = future.result()
    return problems


def build(src, out, key_text, jobs, verbose, tables=None):
    global _registry
    _registry = resources.Registry()
    key = _cipher.derive_key(key_text) if key_text is not None else None
    settings = "enciphered " + sha256("key", key) if key else "plain"
    # The workers inherit the tables when they fork; a change of a table checks every map again.
    _obstacle_types.TABLES = _obstacle_types.Tables(tables) if tables else None
    if _obstacle_types.TABLES:
        settings += " types " + sha256(_obstacle_types.TABLES.text)
    units, problems = Planner(src, _registry, settings).plan()

    manifest = load_manifest(out)
    old_units = manifest["units"]
    todo = []
    for unit in units.values():
        old = old_units.get(unit.path)
        fresh = old and old["digest"] == unit.digest and old["outputs"] == list(unit.outputs)
        if not (fresh and all((out / o).exists() for o in unit.outputs)):
            todo.append(unit)

    built = {}
    for path, found in run_units(todo, out, key, jobs).items():
        if found:
            problems.extend(found)
        else:
            built[path] = {"digest": units[path].digest, "outputs": list(units[path].outputs)}
    font, font_problem = copy_font(out, manifest.get("font"))
    if font_problem:
        problems.append(font_problem)

    removed = []
    if problems:
        # A failed build keeps every record it has not replaced, so nothing is forgotten.
        old_units.update(built)
        new_units = old_units
    else:
        new_units = {path: built.get(path) or old_units[path] for path in units}
        kept = {o for record in new_units.values() for o in record["outputs"]}
        removed = sorted({o for r in old_units.values() for o in r["outputs"]} - kept)
        remove_outputs(out, removed)
    manifest = {"version": MANIFEST_VERSION, "units": new_units, "font": font}
    write_atomically(out / MANIFEST, json.dumps(manifest, indent=1, sort_keys=True).encode("utf-8"))

    if verbose:
        for path in sorted(built):
            print(f"  built {path}")
        for path in removed:
            print(f"  removed {path}")
    up_to_date = len(units) - len(todo)
    print(f"resources: {len(built)} built, {up_to_date} up to date, {len(removed)} removed")
    if problems:
        for problem in sorted(problems, key=lambda p: (p.path, p.line or 0, p.message)):
            print(problem, file=sys.stderr)
        print(f"resources: stopped by {len(problems)} fault(s) in the sources", file=sys.stderr)
        return 1
    return 0


def main(argv=None):
    parser = argparse.ArgumentParser(description="Builds the game's resources from their sources.")
    parser.add_argument("src", type=Path, help="the source folder (Resources/)")
    parser.add_argument("out", type=Path, help="the folder to build into")
    parser.add_argument("--key", help="the text the enciphering key is made from")
    parser.add_argument("--encipher", action="store_true", help="encipher every output but the font")
    parser.add_argument("--obstacle-tables", type=Path,
                        help="the game's obstacle tables (Classes/GUI/Puzzle): check each map part's type names")
    parser.add_argument("--jobs", type=int, default=min(MOST_JOBS, os.cpu_count() or 1),
                        help=f"conversions at once (at most {MOST_JOBS})")
    parser.add_argument("--verbose", action="store_true", help="name every file built or removed")
    args = parser.parse_args(argv)
    if args.encipher and not args.key:
        parser.error("--encipher needs --key")
    if not args.src.is_dir():
        parser.error(f"{args.src} is not a folder")
    if args.obstacle_tables is not None and not args.obstacle_tables.is_dir():
        parser.error(f"{args.obstacle_tables} is not a folder")
    jobs = max(1, min(MOST_JOBS, args.jobs))

    out = args.out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    with open(out / LOCK, "a") as lock:
        # Builds into the same folder take turns; the second finds the work done.
        fcntl.flock(lock, fcntl.LOCK_EX)
        remove_parts(out)
        return build(args.src.resolve(), out, args.key if args.encipher else None, jobs, args.verbose,
                     args.obstacle_tables)


if __name__ == "__main__":
    sys.exit(main())
