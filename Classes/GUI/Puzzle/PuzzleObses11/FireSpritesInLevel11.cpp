#include "GUI/Puzzle/PuzzleObses11/FireSpritesInLevel11.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

void HuoYanJingLingInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    playLook(this, "liujiang", true);
    // It stays testable after it kills: the runner tests nothing while she is dead, and so the sprites need
    // no arming after her revive.
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE || !getCanCol())
            return;
        stage().killHeroine(hazard::kReviveDelay);
    });
}
