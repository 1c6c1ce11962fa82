/*
 * Builds a scale sequence of five steps ending at 1.0; with the default swell it lasts half a
 * second.
 */
#include "GUI/Puzzle/Mechanisms/Pop.h"

#include "Actions/Actions.h"

engine::FiniteTimeAction* popAction(float peak, float swellSeconds)
{
    return engine::sequence(engine::scaleTo(swellSeconds, peak), engine::scaleTo(kPopStepSeconds, 0.8f),
        engine::scaleTo(kPopStepSeconds, 1.2f), engine::scaleTo(kPopStepSeconds, 0.9f),
        engine::scaleTo(kPopStepSeconds, 1.0f));
}
