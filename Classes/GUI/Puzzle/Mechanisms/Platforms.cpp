/*
 * Filters a swept contact: a top hit returns unchanged, while other types become no contact.
 */
#include "GUI/Puzzle/Mechanisms/Platforms.h"

ColStruct landingOnly(const ColStruct& swept, const engine::Vec2& wanted)
{
    if (swept.colType == COLLISION_TOP)
        return swept;
    ColStruct passing = swept;
    passing.rolePos = wanted;
    passing.colType = COLLISION_NONE;
    return passing;
}
