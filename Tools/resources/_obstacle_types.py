"""The type names an adventure map may use, read from the game's own obstacle tables.

The tables are C++ sources (`Classes/GUI/Puzzle/`): `CommonObsTypes.cpp` holds the names every game level
accepts and `PuzzleObsesN/LevelNObsTypes.cpp` each level's own, one `obsRow<Class>("Name", category)` a row;
the factory takes the heroine's name ("role") apart. Reading them here keeps one list of names.
"""

import re
from pathlib import Path

ROW = re.compile(r'obsRow<[^;]*?>\(\s*"([^"]+)"')
LEVEL_TABLE = re.compile(r"Level(\d+)ObsTypes\.cpp")
ROLE = re.compile(r'kRoleType\s*=\s*"([^"]+)"')
MAP_PART = re.compile(r"(?:^|/)Puzzle_map_(\d\d)_\d+\.level$")
FACTORY = "PuzzleFactory.cpp"
COMMON_TABLE = "CommonObsTypes.cpp"


class Tables:
    """The names of each game level; `text` is what the tables were read from, for the build's digest."""

    def __init__(self, folder):
        self.common = set()
        self.levels = {}
        parts = []
        for file in sorted(Path(folder).rglob("*.cpp")):
            name = file.name
            level = LEVEL_TABLE.fullmatch(name)
            if not (level or name in (COMMON_TABLE, FACTORY)):
                continue
            text = file.read_text("utf-8")
            parts.append(f"{name}\n{text}")
            if name == FACTORY:
                self.common.update(ROLE.findall(text))
            elif level:
                self.levels.setdefault(int(level.group(1)), set()).update(ROW.findall(text))
            else:
                self.common.update(ROW.findall(text))
        self.text = "\n".join(parts)

    def level_of(self, path):
        """The game level of an adventure map part by its file name, or None for another map."""
        found = MAP_PART.search(path)
        return int(found.group(1)) if found else None

    def knows(self, level, type_name):
        return type_name in self.common or type_name in self.levels.get(level, ())


# Set by the build when it is given the tables; maps are then checked against them.
TABLES = None
