#include "GUI/Puzzle/Mechanisms/SoundZone.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/PuzzleRole.h"

void SoundZone::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = puzzleRole();
    if (!role)
        return;
    const engine::Rect zone = getCollisionRectByPosition(getPosition());
    heroineInside(zone.intersectsRect(role->getCollisionRectByPos(role->getPosition())));
}

void LoopSoundZone::initWithValueArr(engine::ValueMap& values)
{
    SoundZone::initWithValueArr(values);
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
    if (afterResult == AfterTheResult::Heard) {
        if (!SoundManage::instance()->findPlaySound(soundName))
            SoundManage::instance()->playSound(soundName);
        return;
    }
    keepPlaying(soundName);
}

void LoopSoundZone::stopLoop()
{
    stopTheSound(soundName);
}

void SoundZone::keepPlaying(const std::string& sound)
{
    if (!SoundManage::instance()->findPlaySound(sound))
        playTheSound(sound);
}
