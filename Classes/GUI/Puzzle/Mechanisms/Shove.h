#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

class BaseObsControl;
class PuzzleRole;

// A heavy thing that comes down without killing: while it settles, a heroine in its way is shoved left of
// where she stands, and one walking into its left side is kept just left of it. Nothing lands on it or
// rides it meanwhile, and no contact is reported.
struct ShoveResult {
    ColStruct col;
    // Her box at her wanted position met the obstacle's.
    bool overlapping = false;
};
ShoveResult shoveLeftOf(BaseObsControl* obstacle, PuzzleRole* role, const engine::Vec2& next, float shove);
