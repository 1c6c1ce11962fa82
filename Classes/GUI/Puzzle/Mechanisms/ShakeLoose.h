#pragma once

#include <functional>

namespace engine {
class FiniteTimeAction;
}

// The side-to-side shake that works something loose before it falls or moves off, and that rattles the rune
// panel at a wrong stone: 0.12 s that ends where it began, then `then`. The full shake swings 20 to either
// side; `scale` makes it wider or narrower.
engine::FiniteTimeAction* shakeLoose(std::function<void()> then, float scale = 1);
