/*
 * Builds the save keys that depend on a stage type: two begin with the type's name, while perType
 * ends in its bare number.
 */
#include "Entity/PlayerSaveKeys.h"

const char* const PlayerSaveKeys::kLevelTypeNames[kLevelTypeCount] = {"Puzzle", "Parkour", "Dispel"};

namespace {
const char* typeName(ELevelType type)
{
    int index = static_cast<int>(type);
    // A type outside 0 to 2 gives an empty name instead of reading past the table.
    return index >= 0 && index < kLevelTypeCount ? PlayerSaveKeys::kLevelTypeNames[index] : "";
}
} // namespace

std::string PlayerSaveKeys::levelProps(ELevelType type, int levelId)
{
    return typeName(type) + std::to_string(levelId);
}

std::string PlayerSaveKeys::typeChips(ELevelType type)
{
    return std::string(typeName(type)) + kChip;
}

std::string PlayerSaveKeys::perType(const char* name, ELevelType type)
{
    return name + std::to_string(static_cast<int>(type));
}
