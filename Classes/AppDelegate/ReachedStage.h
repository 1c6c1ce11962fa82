#pragma once

#include "Entity/PlayerTypes.h"

// The save of a player who has reached a stage by playing, for a stage opened directly: the opening and its
// notice seen, every stage before it passed as a pass records it (its type's pass mark and one prop of it, which
// opens the next stage type and, counted, the next level), the levels up to it unlocked, and the tutorials of the
// stages before it done. A save that already holds more keeps it: values only grow, flags are only set.
namespace reached {

// Adds to the save what a player reaching the stage must have. Run before the player is made from the save.
void seedSave(ELevelID level, ELevelType type);

// Whether the stage (earlierLevel, earlierType) comes before (level, type) in the order a player meets them:
// level by level, and in a level the adventure, the runner, then the battle.
bool comesBefore(ELevelID earlierLevel, ELevelType earlierType, ELevelID level, ELevelType type);

} // namespace reached
