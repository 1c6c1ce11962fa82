#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

// A platform she stands on from above and passes through from below and from the sides: a landing stays,
// every other contact becomes none with her wanted position.
ColStruct landingOnly(const ColStruct& swept, const engine::Vec2& wanted);
