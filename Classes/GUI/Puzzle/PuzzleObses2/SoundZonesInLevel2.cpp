/*
 * Checks on each update whether the zone's rectangle meets the heroine's and hands the answer to
 * heroineInside(), which for a gas vent starts or stops the loop named after its tag.
 */
#include "GUI/Puzzle/PuzzleObses2/SoundZonesInLevel2.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/PuzzleRole.h"

void SoundZoneInLevel2::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = puzzleRole();
    if (!role)
        return;
    const engine::Rect zone = getCollisionRectByPosition(getPosition());
    heroineInside(zone.intersectsRect(role->getCollisionRectByPos(role->getPosition())));
}

void DuQiShuiPaoSoundChuFaInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    SoundZoneInLevel2::initWithValueArr(values);
    duqiTag = mapvalue::readInt(values, "duqiTag");
    // Tag 3 gives "duqishuipaoLevel2_3"; vents with the same tag would share one loop.
    soundName = "duqishuipaoLevel2_" + std::to_string(duqiTag);
}

void DuQiShuiPaoSoundChuFaInLevel2ObsControl::heroineInside(bool inside)
{
    if (inside)
        playDuQiSound();
    else
        stopDuQiSound();
}

void DuQiShuiPaoSoundChuFaInLevel2ObsControl::playDuQiSound()
{
    // The inside answer repeats on every update, so a loop already playing must not be started
    // again.
    if (!SoundManage::instance()->findPlaySound(soundName))
        playTheSound(soundName);
}

void DuQiShuiPaoSoundChuFaInLevel2ObsControl::stopDuQiSound()
{
    stopTheSound(soundName);
}
