/*
 * Raises stone platforms once a ring dial is solved and its gem is set in the slot. While the gem
 * is hidden, touches go to the ring puzzle; afterwards gemState decides what a touch may do.
 * Setting the gem takes hold of the controls and starts the named platforms, which move themselves
 * frame by frame. Each platform reports its first arrival to the dial by name, and the dial lets
 * go of the stage when none is left to wait for.
 */
#include "GUI/Puzzle/PuzzleObses7/GearRingDialInLevel7.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

void ZhuanLunPinTuGamePingTaiInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    sinkSpeed = mapvalue::readFloat(values, "moveDownSpeedy");
    riseSpeed = mapvalue::readFloat(values, "moveUpSpeedy");
    // The collision height is added while the value is still in editor coordinates, before the
    // conversion to node y.
    topY = static_cast<float>(mapvalue::editorYToNodeY(
        mapvalue::readFloat(values, "upPosy") + getCollisionSize().height, getTmxMapSize().height));
    dialName = mapvalue::readText(values, "controlName");
    startPos = getPosition();
    // Only a contact from above after the first arrival makes it sink; any other contact, or one
    // during the first rise, leaves it climbing.
    setCollisionCallListener(
        [this](int kind) { speedY = kind == COLLISION_TOP && hasArrived() ? -sinkSpeed : riseSpeed; });
    setOnCheckCallListener([this](int /*tag*/) { speedY = riseSpeed; });
}

void ZhuanLunPinTuGamePingTaiInLevel7ObsControl::beEffectedCall()
{
    // Only the first call starts the rise; later ones change nothing.
    if (rise != Rise::Down)
        return;
    rise = Rise::Rising;
    speedY = riseSpeed;
    // A speed of 0 or less would never bring it to the top, and the dial would hold the controls
    // waiting for it.
    if (!(riseSpeed > 0)) {
        logMapFault("has a moveUpSpeedy that is not above 0; it stands at its top at once");
        setPositionY(topY);
        reachedTop();
    }
}

void ZhuanLunPinTuGamePingTaiInLevel7ObsControl::updateChange(float dt)
{
    if (rise == Rise::Down)
        return;
    float y = getPositionY() + speedY * dt;
    // At rest at the top the speed is still upward, so each frame overshoots, is put back to topY
    // and calls reachedTop again. With a speed of 100 and a frame of 0.02 seconds the step is 2
    // points.
    if (y > topY) {
        y = topY;
        setPositionY(y);
        reachedTop();
        return;
    }
    if (y < startPos.y)
        y = startPos.y;
    setPositionY(y);
}

void ZhuanLunPinTuGamePingTaiInLevel7ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    speedY = riseSpeed;
}

void ZhuanLunPinTuGamePingTaiInLevel7ObsControl::reachedTop()
{
    // Keeps the dial from being told more than once, as updateChange comes here on every frame
    // spent at the top.
    if (hasArrived())
        return;
    rise = Rise::Up;
    if (auto* dial = findTrigger<ZhunLunPinTuGameInLevel7ObsControl>(dialName))
        dial->pingTaiMoveEndCall(this);
}

void ZhunLunPinTuGameInLevel7ObsControl::readPartners(engine::ValueMap& values)
{
    platforms.setNames(ES_PubFunc::split(mapvalue::readText(values, "pingTaiNames"), "|", ""));
    if (getImageNode())
        gem = childByPath(getImageNode(), "zhuanShiImag");
    if (gem) {
        // Hidden and fully transparent, so that the fade in solved starts from nothing.
        gem->setVisible(false);
        gem->setOpacity(0);
    }
}

// The rings have snapped upright: the gem shows and rises to where the finger can take it.
void ZhunLunPinTuGameInLevel7ObsControl::solved()
{
    if (!gem) {
        // Without its gem the dial could never be finished; the lookup logged it, and the way opens at once.
        passThePinTuGameCall();
        return;
    }
    // Leaving Hidden cuts the rings off from touches; the gem itself cannot be taken until the
    // fade and the rise, 0.5 seconds together, are over.
    gemState = GemState::Showing;
    gem->setVisible(true);
    playTheSound(kGemShownSound);
    gem->runAction(engine::sequence(
        engine::fadeIn(kGemFadeSeconds), engine::moveTo(kGemRiseSeconds, kGemRest), engine::call([this] {
            gemState = GemState::Ready;
            setTheTouchEnabled(true);
        })));
}

bool ZhunLunPinTuGameInLevel7ObsControl::inGrabArea(engine::Touch* touch) const
{
    const engine::Size size = gem->getContentSize();
    // The box reaches one gem size beyond each side: a gem of 40 by 30 is taken from (-40, -30)
    // over 120 by 90.
    return drag::touchInRect(gem, {-size.width, -size.height, 3 * size.width, 3 * size.height}, touch);
}

bool ZhunLunPinTuGameInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (gemState == GemState::Hidden)
        return RingPicturePuzzle::onTouchBegan(touch);
    if (gemState != GemState::Ready || !inGrabArea(touch))
        return false;
    gemState = GemState::Dragged;
    return true;
}

void ZhunLunPinTuGameInLevel7ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (gemState == GemState::Hidden) {
        RingPicturePuzzle::onTouchMoved(touch);
        return;
    }
    if (gemState != GemState::Dragged)
        return;
    // Tested before the gem follows, so a single jump that carries the finger out of the box drops
    // the gem and sends it home.
    if (!inGrabArea(touch)) {
        gemHome();
        return;
    }
    gem->setPosition(gem->getPosition() + touch->getDelta());
}

void ZhunLunPinTuGameInLevel7ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (gemState == GemState::Hidden) {
        RingPicturePuzzle::onTouchEnded(touch);
        return;
    }
    if (gemState != GemState::Dragged)
        return;
    // It is the gem's position that counts, not the finger's: x from 314.5 to 354.5 and y from 354
    // to 394.
    const engine::Rect slot{kGemSlot.x - kSlotReach, kGemSlot.y - kSlotReach, 2 * kSlotReach, 2 * kSlotReach};
    if (!slot.containsPoint(gem->getPosition())) {
        gemHome();
        return;
    }
    gemState = GemState::Set;
    setTheTouchEnabled(false);
    playTheSound(kGemSetSound);
    gem->runAction(
        engine::sequence(engine::moveTo(kGemMoveSeconds, kGemSlot), engine::call([this] { passThePinTuGameCall(); })));
}

void ZhunLunPinTuGameInLevel7ObsControl::onTouchCancelled(engine::Touch* touch)
{
    if (gemState == GemState::Hidden)
        RingPicturePuzzle::onTouchCancelled(touch);
    else if (gemState == GemState::Dragged)
        gemHome();
}

void ZhunLunPinTuGameInLevel7ObsControl::gemHome()
{
    // Showing refuses touches on the way back; Ready returns only when the gem is at rest.
    gemState = GemState::Showing;
    goHome(this, gem, kGemRest, kGemMoveSeconds, [this] { gemState = GemState::Ready; });
}

void ZhunLunPinTuGameInLevel7ObsControl::passThePinTuGameCall()
{
    if (rising.holds())
        return;
    gemState = GemState::Set;
    setTheTouchEnabled(false);
    if (PuzzleRole* role = stage().heroine())
        role->stopWalkAndBeControled();
    // The hold must be taken before the platforms start: one without speed reports its arrival
    // from inside beEffectedCall, and pingTaiMoveEndCall releases only a stage that is held.
    rising = stage().holdControls(Stage::Held::Controls);
    playUnlessPlaying(SoundRoad::Stage, kRiseSound);
    stage().startShaking(false);
    const auto& names = platforms.names();
    for (size_t i = 0; i < names.size(); ++i) {
        auto* platform = findSolid<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>(names[i]);
        if (!platform) {
            // Marked so that the wait does not hang on a platform that cannot report.
            platforms.missing(i);
            continue;
        }
        platform->beEffectedCall();
        // A platform that tells another dial it is up never tells this one.
        if (platform->getDialName() != getName()) {
            logMapFault("raises \"" + names[i] + "\", which reports to \"" + platform->getDialName() + "\"");
            platforms.missing(i);
        }
    }
    // Ends the hold when nothing is left to report, for instance when every name was missing. If
    // the last arrival already released the stage inside the loop, releaseTheStage returns at
    // once.
    if (platforms.allArrived())
        releaseTheStage();
}

void ZhunLunPinTuGameInLevel7ObsControl::pingTaiMoveEndCall(const BaseObsControl* platform)
{
    if (!platform)
        return;
    platforms.arrived(platform->getName());
    if (rising.holds() && platforms.allArrived())
        releaseTheStage();
}

void ZhunLunPinTuGameInLevel7ObsControl::releaseTheStage()
{
    if (!rising.holds())
        return;
    stopTheSound(kRiseSound);
    rising.release();
    stage().stopShaking();
}
