#pragma once

namespace engine {
class FiniteTimeAction;
}

// The pop of something that springs up to be tapped: it swells to `peak`, then 0.8, 1.2, 0.9 and rests at
// its own size, a tenth of a second each.
engine::FiniteTimeAction* popAction(float peak);
