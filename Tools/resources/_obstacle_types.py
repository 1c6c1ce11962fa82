"""The type names an adventure map may use, read from the game's own obstacle tables.

The tables are C++ sources (`Classes/GUI/Puzzle/`): `CommonObsTypes.cpp` holds the names every game level
accepts and `PuzzleObsesN/LevelNObsTypes.cpp` each level's own, one `obsRow<Class>("Name", category)` a row;
the factory takes the heroine's name ("role") apart. Reading them here keeps one list of names. From
`PuzzlePublic.h` come the game levels whose objects name their own category ("returnNum") and the categories
that make an obstacle.
"""

import re
from pathlib import Path

ROW = re.compile(r'obsRow<[^;]*?>\(\s*"([^"]+)"')
LEVEL_TABLE = re.compile(r"Level(\d+)ObsTypes\.cpp")
ROLE = re.compile(r'kRoleType\s*=\s*"([^"]+)"')
MAP_PART = re.compile(r"(?:^|/)Puzzle_map_(\d\d)_\d+\.level$")
FACTORY = "PuzzleFactory.cpp"
COMMON_TABLE = "CommonObsTypes.cpp"
PUBLIC = "PuzzlePublic.h"
LAST_FIXED = re.compile(r"kLastFixedCategoryLevel\s*=\s*(\d+)")
CATEGORY = re.compile(r"\b(OBJECT_SOLID|OBJECT_TRIGGER)\s*=\s*(\d+)")


class Tables:
    """The names of each game level; `text` is what the tables were read from, for the build's digest."""

    def __init__(self, folder):
        self.common = set()
        self.levels = {}
        # The game levels past this one take each object's category from its "returnNum"; None when unknown.
        self.last_fixed_level = None
        self.obstacle_categories = set()
        parts = []
        public = Path(folder) / PUBLIC
        if public.is_file():
            text = public.read_text("utf-8")
            parts.append(f"{PUBLIC}\n{text}")
            if found := LAST_FIXED.search(text):
                self.last_fixed_level = int(found.group(1))
            self.obstacle_categories = {int(value) for _, value in CATEGORY.findall(text)}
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

    def names_own_category(self, level):
        """Whether the objects of this game level say in "returnNum" what they are."""
        return bool(self.obstacle_categories) and self.last_fixed_level is not None and level > self.last_fixed_level


# Set by the build when it is given the tables; maps are then checked against them.
TABLES = None
