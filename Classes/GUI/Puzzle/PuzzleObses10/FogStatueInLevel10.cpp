/*
 * Runs a fog wall and the touch puzzle that dissolves it. The puzzle has two independent strands:
 * a cover turned open over a light, and a crystal released by a tap on a hand and dragged into a
 * socket. Both strands end in judgeShouldFaSheXiaoWuLight, which starts the statue's light once
 * both flags are set; taps then turn the fog light until its judging calls the wall. Touch is
 * switched off while a strand's animation or settling move runs, and the code that ends that step
 * switches it on again, so a path that skips it leaves the statue dead to touch.
 */
#include "GUI/Puzzle/PuzzleObses10/FogStatueInLevel10.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <cmath>

namespace {

// A picture's content box scaled about its centre: 1.6 for 30 % more on each side, 2 for half as much again.
engine::Rect grown(const engine::Node* picture, float factor)
{
    // The box is in the picture's own space, with its origin moved out by the margin: a picture
    // 100 wide at factor 1.6 has a margin of 0.3, so the box runs from -30 to 130.
    const engine::Size s = picture->getContentSize();
    const float margin = (factor - 1) / 2;
    return {-margin * s.width, -margin * s.height, factor * s.width, factor * s.height};
}

constexpr float kGrownBox = 1.6f;
constexpr float kHandBox = 2;

} // namespace

void MiWuInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    box = childByPath(getImageNode(), "miWuColImag");
    // Made transparent, the box still supplies position and size for the collision test.
    if (box)
        box->setOpacity(0);
    setActionTimeLineCallLinstener(byFrameEvent({{"endXiaoSanAnim", [this] { setCanCol(false); }}}));
    playLook(this, "normalAnim", true);
}

engine::Vec2 MiWuInLevel10ObsControl::getNowPos()
{
    if (!getParent() || !box)
        return {};
    return positionIn(box, getParent());
}

// The position is taken as the box's centre: at (50, 50) a 200 by 100 box starts at (-50, 0).
engine::Rect MiWuInLevel10ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = box ? box->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

void MiWuInLevel10ObsControl::passJiGuanCall()
{
    // The fog goes on blocking until endXiaoSanAnim reaches the listener set in initWithValueArr.
    playSound(SoundRoad::Straight, kDissolveSound);
    // A wall whose look cannot dissolve still opens the way.
    if (!playLookUntil(this, "xiaoSanAnim", "endXiaoSanAnim"))
        setCanCol(false);
}

void MiWuJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    miwuName = mapvalue::readText(values, "miwuName");
    engine::Node* look = getImageNode();
    setCrystal = childByPath(look, "JiZuoNode/correctShuiJingImag");
    if (setCrystal)
        setCrystal->setVisible(false);
    fogLightImage = childByPath(look, "JiZuoNode/miwuGuangImag");
    fogLight.setState(kFogLight.start, fogLightImage, nullptr);

    // The light source brings its own timeline, so its end event needs a listener apart from the
    // statue's.
    lightSource = LayoutWithTimeline::load(kLightSourceLayout);
    if (engine::Node* holder = childByPath(look, "LightSourceNode"); holder && lightSource.root) {
        holder->addChild(lightSource.root);
        if (lightSource.timeline)
            lightSource.timeline->setFrameEventCallFunc(byFrameEvent({{"endShowLightAnim", [this] { coverShown(); }}}));
        lightSource.play("normalAnim", false);
        coverHub = childByPath(lightSource.root, "CoverNode");
        cover = coverHub ? childByPath(coverHub, "CoverImag/coverRotaImag") : nullptr;
    }

    hand = childByPath(look, "DiaoXiangBaseNode/RightBGImag/RightHandImag");
    handBox = childByPath(look, "DiaoXiangBaseNode/RightBGImag/RightHandImag/RightHandColImag");
    crystal = childByPath(look, "DiaoXiangBaseNode/ShuiJingImag");
    // The target is converted into the parent space of the dragged crystal, because dragging and
    // settling work on that node's own position.
    if (crystal && setCrystal) {
        crystalStart = crystal->getPosition();
        crystalTarget = positionIn(setCrystal, crystal->getParent());
    }
    closedEyes = {childByPath(look, "DiaoXiangBaseNode/LeftBGImag/biYanImag"),
        childByPath(look, "DiaoXiangBaseNode/RightBGImag/biYanImag")};
    openEyes = {childByPath(look, "DiaoXiangBaseNode/LeftBGImag/zhengYanImag"),
        childByPath(look, "DiaoXiangBaseNode/RightBGImag/zhengYanImag")};
    for (engine::Node* eye : openEyes)
        if (eye)
            eye->setVisible(false);

    setActionTimeLineCallLinstener(byFrameEvent({
        {"playShouZhuanSound", [this] { playSound(SoundRoad::Straight, kHandSound); }},
        {"endFallShuiJingAnim", [this] { crystalFell(); }},
        {"endFaSheAnim",
            [this] {
                stage = Stage::FogLight;
                setTheTouchEnabled(true);
            }},
    }));
    // Driven by touch alone: the runner never tests the statue against her.
    setCanCol(false);
    setTheTouchEnabled(complete());
}

// Touch stays off if one of these is missing, so the handlers use them without null checks; a
// found cover also means a found coverHub.
bool MiWuJiGuanInLevel10ObsControl::complete() const
{
    return setCrystal && fogLightImage && cover && hand && handBox && crystal;
}

void MiWuJiGuanInLevel10ObsControl::roleDiedCall()
{
    stopTheSound(kRustleSound);
}

bool MiWuJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    grip = OnStage{};
    // The cover turns in any stage until the light has been shown.
    if (!lightShown && drag::touchOnNode(cover, touch)) {
        // Both values start at the present rotation, so a finger at rest makes no rustle on the
        // first frame.
        grip = TurningCover{cover->getRotation(), cover->getRotation()};
        scheduleUpdate();
        return true;
    }
    switch (stage) {
    case Stage::Hand:
        return drag::touchInRect(handBox, grown(handBox, kHandBox), touch);
    case Stage::Crystal:
        // After insetting, the stage stays Crystal until the statue's light has been sent out, so
        // crystalInset keeps the hidden crystal from being dragged.
        return !crystalInset && drag::touchInRect(crystal, grown(crystal, kGrownBox), touch);
    case Stage::FogLight:
        return drag::touchInRect(setCrystal, grown(setCrystal, kGrownBox), touch);
    }
    return false;
}

void MiWuJiGuanInLevel10ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (std::holds_alternative<CoverSlidOff>(grip))
        return;
    if (auto* turning = std::get_if<TurningCover>(&grip)) {
        // Grabbing needs the cover itself, but holding on allows 30 % more on each side, so a
        // small slip does not end the turn.
        if (!drag::touchInRect(cover, grown(cover, kGrownBox), touch)) {
            judgeOpenTheCover();
            // With OnStage here, the same finger's lift could act on the current stage, for
            // instance as a tap on the hand.
            grip = CoverSlidOff{};
            return;
        }
        // The finger's angle is measured about the cover node's origin.
        const engine::Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
        const engine::Vec2 a = coverHub->convertToNodeSpace(touch->getLocation());
        // Only a clockwise drag turns the cover.
        float step = fingerturn::unwrappedTurnOf(a, delta, dial::Precision::Float);
        if (!(step > 0))
            step = 0;
        // At -20 a step of 40 gives 20, which is held at 10; update then puts this target on the
        // cover.
        float rotation = dial::wrap(cover->getRotation() + step, dial::HalfTurn::AtMinus180);
        if (rotation >= kCoverOpenAngle)
            rotation = kCoverOpenAngle;
        turning->targetRotation = rotation;
        return;
    }
    if (stage == Stage::Crystal)
        crystal->setPosition(crystal->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void MiWuJiGuanInLevel10ObsControl::update(float /*dt*/)
{
    auto* turning = std::get_if<TurningCover>(&grip);
    if (!turning)
        return;
    if (turning->targetRotation != turning->lastRotation)
        playUnlessPlaying(SoundRoad::Straight, kRustleSound);
    else
        stopTheSound(kRustleSound);
    turning->lastRotation = turning->targetRotation;
    cover->setRotation(turning->targetRotation);
}

void MiWuJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (!std::holds_alternative<OnStage>(grip)) {
        // Read before grip is overwritten, since a cover already slid off must not be judged
        // again.
        const bool turning = std::holds_alternative<TurningCover>(grip);
        grip = OnStage{};
        if (turning)
            judgeOpenTheCover();
        return;
    }
    switch (stage) {
    case Stage::Hand:
        // Counts as a tap only when the finger lifts on the hand as well as landing there.
        if (!drag::touchInRect(handBox, grown(handBox, kHandBox), touch))
            return;
        playSound(SoundRoad::Straight, kHandSound);
        setTheTouchEnabled(false);
        touchTheRightHandCall();
        return;
    case Stage::Crystal:
        setTheTouchEnabled(false);
        drop::settle(
            crystal, crystalTarget, crystalStart, kSocketSide / 2, kSettleSeconds,
            [this] {
                playSound(SoundRoad::Straight, kInsetSound);
                // From here the socket's own crystal stands in for the dragged one and is what the
                // later taps are tested against.
                crystal->setVisible(false);
                setCrystal->setVisible(true);
                crystalInset = true;
                judgeShouldFaSheXiaoWuLight();
            },
            [this] {
                playSound(SoundRoad::Straight, kInsetSound);
                setTheTouchEnabled(true);
            });
        return;
    case Stage::FogLight:
        if (!drag::touchInRect(setCrystal, grown(setCrystal, kGrownBox), touch))
            return;
        playSound(SoundRoad::Straight, kTapSound);
        fogLight.tap(*this, fogLightImage, [this] { judgePassAllLiuCheng(); });
        return;
    }
}

void MiWuJiGuanInLevel10ObsControl::judgeOpenTheCover()
{
    setTheTouchEnabled(false);
    stopTheSound(kRustleSound);
    unscheduleUpdate();
    // A cover at 9.6 is 0.4 off and passes; at 9.4 it is 0.6 off, keeps that rotation and can be
    // turned on from there by a new touch.
    if (std::fabs(cover->getRotation() - kCoverOpenAngle) > kCoverOpenSlack) {
        setTheTouchEnabled(true);
        return;
    }
    cover->runAction(engine::sequence(engine::rotateTo(kSettleSeconds, kCoverOpenAngle), engine::call([this] {
        // Without that event coverShown would never run and touch would stay off, so the light is
        // taken as shown at once.
        if (!carriesEvent(lightSource.timeline.get(), "showLightAnim", "endShowLightAnim")) {
            logMapFault("has no light source that ends \"showLightAnim\" in \"endShowLightAnim\"");
            coverShown();
            return;
        }
        lightSource.play("showLightAnim", false);
    })));
}

void MiWuJiGuanInLevel10ObsControl::coverShown()
{
    if (lightShown)
        return;
    lightShown = true;
    judgeShouldFaSheXiaoWuLight();
}

void MiWuJiGuanInLevel10ObsControl::judgeShouldFaSheXiaoWuLight()
{
    // With the crystal set first, lightShown is still false: touch returns so the cover can be
    // turned, and finishing that second strand starts the light.
    if (!(lightShown && crystalInset)) {
        setTheTouchEnabled(true);
        return;
    }
    if (!playLookUntil(this, "fasheXiaoLightAnim", "endFaSheAnim")) {
        stage = Stage::FogLight;
        setTheTouchEnabled(true);
    }
}

void MiWuJiGuanInLevel10ObsControl::touchTheRightHandCall()
{
    // The hand shows turned over.
    hand->setRotationSkewX(kTurnedOverHand);
    for (engine::Node* eye : closedEyes)
        if (eye)
            eye->setVisible(false);
    for (engine::Node* eye : openEyes)
        if (eye)
            eye->setVisible(true);
    if (!playLookUntil(this, "fallShuiJingAnim", "endFallShuiJingAnim"))
        crystalFell();
}

void MiWuJiGuanInLevel10ObsControl::crystalFell()
{
    playSound(SoundRoad::Straight, kDownSound);
    // The fall may have moved the crystal, so the place to return to after a missed drop is taken
    // afresh.
    crystalStart = crystal->getPosition();
    stage = Stage::Crystal;
    setTheTouchEnabled(true);
}

void MiWuJiGuanInLevel10ObsControl::judgePassAllLiuCheng()
{
    fogLight.judge(*this, [this] { passJiGuanCall(); });
}

void MiWuJiGuanInLevel10ObsControl::passJiGuanCall()
{
    if (auto* wall = findSolid<MiWuInLevel10ObsControl>(miwuName))
        wall->passJiGuanCall();
}
