#include "GUI/Puzzle/Mechanisms/Pop.h"

#include "Actions/Actions.h"

namespace {

constexpr float kPopStepSeconds = 0.1f;

} // namespace

engine::FiniteTimeAction* popAction(float peak)
{
    return engine::sequence(engine::scaleTo(kPopStepSeconds, peak), engine::scaleTo(kPopStepSeconds, 0.8f),
        engine::scaleTo(kPopStepSeconds, 1.2f), engine::scaleTo(kPopStepSeconds, 0.9f),
        engine::scaleTo(kPopStepSeconds, 1.0f));
}
