/*
 * Each update compares the two boxes and reports inside or outside, not just the crossing, so
 * `heroineInside` must bear being repeated every frame.
 */
#include "GUI/Puzzle/Mechanisms/SoundZone.h"

#include "GUI/Puzzle/PuzzleRole.h"

void SoundZone::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = stage().heroine();
    // Without a heroine nothing is reported, and a loop keeps its present state.
    if (!role)
        return;
    const engine::Rect zone = getCollisionRectByPosition(getPosition());
    heroineInside(zone.intersectsRect(role->getCollisionRectByPos(role->getPosition())));
}

void LoopSoundZone::initWithValueArr(engine::ValueMap& values)
{
    SoundZone::initWithValueArr(values);
    // Prefix "zhaoZeSound" with number 3 gives "zhaoZeSound3".
    soundName = soundPrefix + std::to_string(mapvalue::readInt(values, numberKey));
}

void LoopSoundZone::heroineInside(bool inside)
{
    if (inside)
        playLoop();
    else
        stopLoop();
}

void LoopSoundZone::playLoop()
{
    playUnlessPlaying(afterResult == AfterTheResult::Heard ? SoundRoad::Straight : SoundRoad::Stage, soundName);
}

void LoopSoundZone::stopLoop()
{
    stopTheSound(soundName);
}
