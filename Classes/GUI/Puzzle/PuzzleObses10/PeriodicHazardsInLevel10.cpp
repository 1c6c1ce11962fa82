/*
 * Runs the swing the heroine rides. Setup reads the map values, ties the collision box to the
 * plank picture and schedules the sway; after that the looping animation moves the plank and its
 * frame events ask for the sound.
 */
#include "GUI/Puzzle/PuzzleObses10/PeriodicHazardsInLevel10.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Earshot.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void QiuQianInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    const float startDelay = mapvalue::readFloat(values, "startDelayTime");
    soundDistance = mapvalue::readFloat(values, "soundDis");
    plank = hitpicture::AnchoredBox(childByPath(getImageNode(), "qiuqian/muBanImag/muBanColImag"),
        hitpicture::AnchoredBox::Hang::AroundCentre, hitpicture::AnchoredBox::Scaling::Unscaled);
    playLook(this, "normalAnim");
    setActionTimeLineCallLinstener(byFrameEvent({{"playSound", [this] {
                                                      // Hearing is tested anew at each frame event, so the
                                                      // sway falls silent or sounds again as the distance
                                                      // between her and the swing changes.
                                                      if (getCanPlaySound())
                                                          playSound(SoundRoad::Straight, kSwaySound);
                                                  }}}));
    // Until the delay from the map has passed the plank rests in normalAnim, so swings given
    // different delays sway out of step.
    callAfter(this, startDelay, ACTION_TAG_SWING_START, [this] { startYaoHuang(); });
}

void QiuQianInLevel10ObsControl::startYaoHuang()
{
    playLook(this, "yaoHuangAnim", true);
}

bool QiuQianInLevel10ObsControl::getCanPlaySound() const
{
    return earshot::hears(*this, soundDistance, earshot::AtTheLimit::Heard, earshot::WhileDown::Silent);
}
