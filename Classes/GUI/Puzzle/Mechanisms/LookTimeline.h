#pragma once

#include <string>

class BaseObsControl;

// Plays an animation of an obstacle's own layout look. A look without a timeline, or a timeline without the
// animation, is logged once with the obstacle's name as the layout fault it is, and nothing plays.
bool playLook(BaseObsControl* obstacle, const std::string& animation, bool loop = false);
// Holds the obstacle's own look where it stands, and lets it go on from there; nothing without a timeline.
void pauseLook(BaseObsControl* obstacle);
void resumeLook(BaseObsControl* obstacle);
