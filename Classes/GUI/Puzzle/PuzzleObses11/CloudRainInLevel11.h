#pragma once

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

// Rain falling from a cloud of the level: the particles of `file`, grouped with the cloud, hang from the middle
// of its width, `belowHeight` of its height under its bottom edge. Nothing when the file gives no particles.
engine::ParticleSystem* rainFrom(engine::Node* cloud, const char* file, float belowHeight = 0);
