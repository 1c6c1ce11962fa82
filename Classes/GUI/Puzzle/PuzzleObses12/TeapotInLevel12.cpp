/*
 * Runs a teapot's pouring as a chain of animations, each link started by a frame event or a delay.
 * Rest plays "ping", a pour plays "daoshui", its end event brings the looping "xunhuan", a delay
 * later "shou" stops it, and that end event returns to rest. The timed kind then waits and starts
 * over, while the tapped kind stays at rest.
 */
#include "GUI/Puzzle/PuzzleObses12/TeapotInLevel12.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Ui/ImageView.h"

void ChaHuInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    PictureHazardObsControl::initWithValueArr(values);
    startDelay = mapvalue::readFloat(values, "startDelayTime");
    betweenDelay = mapvalue::readFloat(values, "betweenDelayTime");
    continueDelay = mapvalue::readFloat(values, "continueDelayTime");
    kind = mapvalue::readInt(values, "type");
    platformName = mapvalue::readText(values, "needFindName");

    engine::Node* look = childByPath(getImageNode(), "Node_1");
    pot = childByPath(look, "hu");
    // The pot is deadly in every pose, resting included: wherever the column's box stands.
    armWith(childByPath(look, "shuizhu/bitiColImag"), hitpicture::AnchoredBox::Hang::FromTopCentre);
    // Set before the listener and the first animation, so that an event finds its handler in
    // place.
    frameEvents = byFrameEvent({{"enddaoshui", [this] { poured(); }}, {"endtingzhidaoshui", [this] { stopped(); }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    PingAnim();

    if (kind == KIND_TIMED) {
        callAfter(this, startDelay, [this] { startDaoShuiAnim(); });
    } else if (kind == KIND_TAPPED) {
        // The pot that waits for a tap glows in the colour of what can be touched.
        for (const char* splash : {"shuihua1", "shuihua2"})
            if (auto* picture = childByPath<engine::ImageView>(look, splash))
                picture->loadTexture(kSplashPicture);
        // The pot is held as a plain node, and only an image view can take a new texture.
        if (auto* picture = dynamic_cast<engine::ImageView*>(pot))
            picture->loadTexture(kPotPicture);
        setTheTouchEnabled(true);
    }
}

bool ChaHuInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (kind != KIND_TAPPED || !pot || !drag::touchOnNode(pot, touch))
        return false;
    startDaoShuiAnim();
    // Nothing in this class turns touch on again, which is what limits the tapped pot to one pour.
    setTheTouchEnabled(false);
    return true;
}

void ChaHuInLevel12ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void ChaHuInLevel12ObsControl::poured()
{
    // The flow loops for as long as the delays below last, until the stopping animation takes its
    // place.
    ShuiXunHuanAnim();
    if (kind == KIND_TIMED) {
        callAfter(this, continueDelay, [this] { startTingZhiDaoShuiAnim(); });
    } else if (kind == KIND_TAPPED) {
        // The delays are nested and so add up: the platform starts 0.4 seconds after the pour's
        // end event and the stop begins 1.8 seconds after that, at 2.2.
        callAfter(this, kPlatformAfter, [this] {
            if (auto* platform = findSolid<YiDongPingTaiInLevel12ObsControl>(platformName))
                platform->MyStartMove();
            // Outside the platform test, so the water stops even when no platform bears the name.
            callAfter(this, kTappedFlowRest, [this] { startTingZhiDaoShuiAnim(); });
        });
    }
}

void ChaHuInLevel12ObsControl::stopped()
{
    PingAnim();
    // The wait counts from the stop's end event, not from the start of the pour; startDelay serves
    // only the first round.
    if (kind == KIND_TIMED)
        callAfter(this, betweenDelay, [this] { startDaoShuiAnim(); });
}

void ChaHuInLevel12ObsControl::PingAnim()
{
    playLook(this, "ping", true);
}

void ChaHuInLevel12ObsControl::startDaoShuiAnim()
{
    playLook(this, "daoshui");
}

void ChaHuInLevel12ObsControl::startTingZhiDaoShuiAnim()
{
    playLook(this, "shou");
}

void ChaHuInLevel12ObsControl::ShuiXunHuanAnim()
{
    playLook(this, "xunhuan", true);
}
