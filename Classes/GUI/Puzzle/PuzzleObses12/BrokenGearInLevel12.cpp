/*
 * Starts an endless turn on the gear node, arms the box nested in it as the hazard, and adds the
 * look's looping animation after a delay read from the map values.
 */
#include "GUI/Puzzle/PuzzleObses12/BrokenGearInLevel12.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void PoSuiChiLunInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    PictureHazardObsControl::initWithValueArr(values);
    const float startDelay = mapvalue::readFloat(values, "startDelayTime");
    engine::Node* gear = childByPath(getImageNode(), "Image_2");
    // The spin begins at once and doesn't wait for startDelay, which holds back only
    // chilunyundongAnim.
    if (gear)
        gear->runAction(engine::repeatForever(engine::rotateBy(kTurnSeconds, 360)));
    armWith(childByPath(gear, "bitiColImag"), hitpicture::AnchoredBox::Hang::FromBottomCentre);
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    callAfter(this, startDelay, [this] { playLook(this, "chilunyundongAnim", true); });
}

void PoSuiChiLunInLevel12ObsControl::animFrameCall(engine::Frame* /*frame*/)
{ }
