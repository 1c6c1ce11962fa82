#pragma once

namespace engine {

// Lets go of every cached picture, frame and font (pictures still on screen live on with their
// nodes). Call it before the renderer that made the pictures goes away, and between tests.
void purgeRenderCaches();

} // namespace engine
