#include "GUI/Puzzle/PuzzleObses12/SwingingGearInLevel12.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void BaiDongChiLunInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    PictureHazardObsControl::initWithValueArr(values);
    const float startDelay = mapvalue::readFloat(values, "startDelayTime");
    spinner = childByPath(getImageNode(), "Node_1/Image_2");
    armWith(childByPath(spinner, "Image_3/bitiColImag"), hitpicture::AnchoredBox::Hang::FromTopCentre);
    spin();
    callAfter(this, startDelay, [this] { startBaiDongAnim(); });
}

void BaiDongChiLunInLevel12ObsControl::spin()
{
    if (!spinner)
        return;
    engine::Action* turning = engine::repeatForever(engine::rotateBy(kSpinSeconds, 360));
    turning->setTag(ACTION_TAG_GEAR_SPIN);
    spinner->runAction(turning);
}

void BaiDongChiLunInLevel12ObsControl::startBaiDongAnim()
{
    // A gear its hourglass froze before the delay ran out still starts to swing, its spin held; the next tap
    // on the hourglass lets the spin go too, and the one after holds both.
    playLook(this, "baidongAnim", true);
}

void BaiDongChiLunInLevel12ObsControl::pauseBaiDongAnim()
{
    if (motion == Motion::Held)
        return;
    motion = Motion::Held;
    pauseLook(this);
    if (spinner)
        spinner->stopAllActionsByTag(ACTION_TAG_GEAR_SPIN);
}

void BaiDongChiLunInLevel12ObsControl::resumeBaiDongAnim()
{
    if (motion == Motion::Going)
        return;
    motion = Motion::Going;
    resumeLook(this);
    // A turn by a whole circle goes on from the angle the gear stopped at.
    spin();
}

void BaiDongChiLunKongZhiQiInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    HourglassObsControl::initWithValueArr(values);
    gearNames = ES_PubFunc::split(mapvalue::readText(values, "relationObses"), "|", "");
    startTaking(getContentSize(), [this] { toggle(); });
}

void BaiDongChiLunKongZhiQiInLevel12ObsControl::toggle()
{
    const bool running = toggleSand();
    for (const std::string& name : gearNames) {
        auto* gear = findTrigger<BaiDongChiLunInLevel12ObsControl>(name);
        if (!gear)
            continue;
        if (running)
            gear->resumeBaiDongAnim();
        else
            gear->pauseBaiDongAnim();
    }
}
