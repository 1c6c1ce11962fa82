#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

// One type name of the level data: the category the runner files it under and the creation of its class.
struct ObsTypeRow {
    std::string_view typeName;
    EObjectCategory category = OBJECT_NONE;
    BaseObsControl* (*create)() = nullptr;
    // The class the row makes, exactly.
    const std::type_info* type = nullptr;
    // What the class declares it cannot work without (its `MapNeeds`), checked as the runner loads a part.
    mapneeds::Table needs;
    // What the class looks up in its layout look (its `LookNeeds`), checked by a test on every map's objects.
    lookneeds::Table look;
};
using ObsTypeTable = std::span<const ObsTypeRow>;

// The one creation of every obstacle class, as a table row holds it.
template <class T> BaseObsControl* createObs()
{
    return T::createInst();
}
template <class T> constexpr ObsTypeRow obsRow(std::string_view typeName, EObjectCategory category)
{
    // A class copied from another keeps the other's `Creatable<Other, Base>`, whose createInst makes the other.
    static_assert(std::is_same_v<decltype(T::createInst()), T*>,
        "obsRow<T>: T::createInst() makes another class; T must derive from vuq::Creatable<T, Base>, naming T itself");
    return {typeName, category, &createObs<T>, &typeid(T), mapneeds::tableOf<typename T::MapNeeds>(),
        lookneeds::lookOf<T>()};
}

// The names every game level accepts, compared first.
ObsTypeTable commonObsTypes();
// Each level's own names, in its own folder. On game levels 11 and 12 the category comes with each object
// ("returnNum"), so their rows' categories are not read.
ObsTypeTable level1ObsTypes();
ObsTypeTable level2ObsTypes();
ObsTypeTable level3ObsTypes();
ObsTypeTable level4ObsTypes();
ObsTypeTable level5ObsTypes();
ObsTypeTable level6ObsTypes();
ObsTypeTable level7ObsTypes();
ObsTypeTable level8ObsTypes();
ObsTypeTable level9ObsTypes();
ObsTypeTable level10ObsTypes();
ObsTypeTable level11ObsTypes();
ObsTypeTable level12ObsTypes();

// The table of a game level; empty for a level the runner does not carry.
ObsTypeTable levelObsTypes(int gameLevel);
// The row of a name at a game level, the common names first; null when neither list holds it.
const ObsTypeRow* findObsType(int gameLevel, std::string_view typeName);
