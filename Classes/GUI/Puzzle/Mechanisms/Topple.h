#pragma once

class BaseObsControl;
class Stage;

namespace engine {
class FiniteTimeAction;
}

// What the tall things that a tap fells share: level 1's tablet and tree, level 4's pillar bridge.

// Turns the obstacle about its lower right corner from now on; its picture stays where it stands.
void pivotOnLowerRight(BaseObsControl* obstacle);
// The fall to the right about that corner: down to lying in a fifth of a second, a jolt of the stage as it
// first lands, and two small bounces; 0.36 s in all.
engine::FiniteTimeAction* toppleRight(Stage& stage);
