#pragma once

namespace engine {
class FiniteTimeAction;
}

constexpr float kPopStepSeconds = 0.1f;

// The pop of something that springs up to be tapped: it swells to `peak`, then 0.8, 1.2, 0.9 and rests at
// its own size, a tenth of a second each; a pop may take longer to swell.
engine::FiniteTimeAction* popAction(float peak, float swellSeconds = kPopStepSeconds);
