#pragma once

#include "Core/Geometry.h"

namespace engine {
class Node;
}

class Stage;

// How a dragged picture of the volcano and the clock tower follows the finger: by the finger's last
// movement, but never out of the window sideways, above its top, or lower than a floor some way below the
// terrain under it. The limits are tested on the picture's middle, half its size from each edge; which space
// its height is compared in differs between the mechanisms, so each names its own.
namespace dragstep {

// The floor lies this far below the terrain, in the world holder's coordinates.
constexpr float kFloorBelowTerrain = 224;

enum class HeightIn {
    // The height is compared with the floor in the form's coordinates.
    Form,
    // The height is compared in the world holder's, where the terrain is measured.
    WorldHolder,
};

// Moves `picture` by `delta`, held inside the window of the stage. Without a running stage it moves freely.
void follow(const Stage& stage, engine::Node* picture, const engine::Vec2& delta, HeightIn heightIn);

} // namespace dragstep
