#pragma once

#include "Core/Geometry.h"

#include <functional>

class BaseObsControl;

// The heroine's death by an obstacle, and the triggers that act once.
namespace hazard {

// The revive dialog comes this long after a hazard kills.
constexpr float kReviveDelay = 3.8f;
// How far below its place a hazard that is harmless for now keeps its box: out of the heroine's reach.
constexpr engine::Vec2 kOutOfReach{0, -1000};

// Disarms the hazard, so that a long contact kills once, and has the runner kill the heroine.
void killHeroine(BaseObsControl* hazard, float reviveDelay = kReviveDelay);
// A hazard that kills at any contact and is armed again at every check-point reset, whatever its tag. It takes
// the collision and the check-point slots.
void makeDeadly(BaseObsControl* hazard);
// Arms the obstacle again at every check-point reset. It takes the check-point slot.
void rearmOnEveryCheckPoint(BaseObsControl* obstacle);

} // namespace hazard

// A trigger that disarms itself at the heroine's first contact and then acts. The runner reports contact
// every frame she overlaps an armed trigger, so the action runs once until something arms it again. It takes
// the collision slot.
void fireOnce(BaseObsControl* trigger, std::function<void()> action);
