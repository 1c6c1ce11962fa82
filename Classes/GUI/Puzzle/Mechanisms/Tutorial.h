#pragma once

#include <string>

class BaseObsControl;

// The first level teaches one mechanism at a time: it stays untouchable until the runner's tutorial step
// reaches it, unless an earlier play saved that step as done, and its first use ends the step.
namespace tutorial {

// The game level whose runner plays the tutorial.
constexpr int kTutorialLevel = 1;

// Touch on when the step's saved flag says it was taught, off otherwise.
void gateTouchBySavedFlag(BaseObsControl* mechanism, const std::string& flag);
// When the runner serves `step` and the mechanism stands on the tutorial level: the step's hint leaves the
// stage and the step is over. Gives whether it ended the step.
bool endStep(const BaseObsControl* mechanism, int step);

} // namespace tutorial
