/*
 * Filters the ordinary collision result through landingOnly, so the island holds her only from
 * above.
 */
#include "GUI/Puzzle/PuzzleObses4/PlainPlatformsInLevel4.h"

#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"

ColStruct KongZhongIslandInLevel4ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}
