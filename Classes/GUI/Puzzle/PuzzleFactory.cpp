/*
 * Looks up an obstacle's type name to make the object and to tell which list it belongs to. Both
 * lookups read the common table first and then the table of the game level, so a common row wins
 * over a level row of the same name. Later game levels take the list from the map object's own
 * values instead of from their table.
 */
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <iterator>

namespace {

constexpr const char* kRoleType = "role";
constexpr const char* kCategoryKey = "returnNum";

const ObsTypeRow* findIn(ObsTypeTable table, std::string_view typeName)
{
    for (const ObsTypeRow& row : table)
        if (row.typeName == typeName)
            return &row;
    return nullptr;
}

// Each game level's own table, from game level 1 on.
constexpr ObsTypeTable (*kLevelTables[])()
    = {level1ObsTypes, level2ObsTypes, level3ObsTypes, level4ObsTypes, level5ObsTypes, level6ObsTypes, level7ObsTypes,
        level8ObsTypes, level9ObsTypes, level10ObsTypes, level11ObsTypes, level12ObsTypes};
static_assert(std::size(kLevelTables) == PuzzlePublic::kLastGameLevel, "one obstacle table for each game level");

} // namespace

// A level outside 1 to kLastGameLevel gets an empty table, so a search in it finds nothing.
ObsTypeTable levelObsTypes(int gameLevel)
{
    if (gameLevel < 1 || gameLevel > PuzzlePublic::kLastGameLevel)
        return {};
    return kLevelTables[gameLevel - 1]();
}

const ObsTypeRow* findObsType(int gameLevel, std::string_view typeName)
{
    if (const ObsTypeRow* common = findIn(commonObsTypes(), typeName))
        return common;
    return findIn(levelObsTypes(gameLevel), typeName);
}

BaseObsControl* PuzzlePublic::createObsWithValueArr(int gameLevel, const std::string& baseType)
{
    const ObsTypeRow* row = findObsType(gameLevel, baseType);
    // A row may have no maker; it then still gives a category but no object, and callers must be
    // ready for null.
    if (!row || !row->create)
        return nullptr;
    BaseObsControl* obstacle = row->create();
    if (obstacle)
        obstacle->setBaseType(baseType);
    return obstacle;
}

// The order of the checks decides: "role" first, then the common table, then the rule for the
// level. A common type therefore keeps its table category even when the object's values name
// another.
int PuzzlePublic::getTypeByTypeName(
    int gameLevel, const std::string& baseType, engine::ValueMap& values, std::string* fault)
{
    if (baseType == kRoleType)
        return OBJECT_ROLE;
    if (const ObsTypeRow* common = findIn(commonObsTypes(), baseType))
        return common->category;
    if (gameLevel > kLastFixedCategoryLevel) {
        // Only the heroine's own object makes her, so an object names one of the two lists or is left out.
        const engine::Value& named = engine::valueAt(values, kCategoryKey);
        const int category = named.asInt();
        if (category == OBJECT_SOLID || category == OBJECT_TRIGGER)
            return category;
        // `fault` may be null and is written only here; the other OBJECT_NONE results leave it as
        // it was. A value of 7, for example, is refused with a message that quotes it.
        if (fault)
            *fault = (engine::hasKey(values, kCategoryKey)
                             ? std::string("\"") + kCategoryKey + "\" is \"" + named.asString() + "\""
                             : std::string("lacks the key \"") + kCategoryKey + "\"")
                + ", which must name its list, 2 (solid) or 3 (trigger); it is left out";
        return OBJECT_NONE;
    }
    if (gameLevel < 1)
        return OBJECT_NONE;
    const ObsTypeRow* row = findIn(levelObsTypes(gameLevel), baseType);
    return row ? row->category : OBJECT_NONE;
}
