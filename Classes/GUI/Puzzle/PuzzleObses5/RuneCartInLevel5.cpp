#include "GUI/Puzzle/PuzzleObses5/RuneCartInLevel5.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRewardDelay = 0.5f;
constexpr float kPulseStep = 0.3f;
constexpr float kPulseSeconds = 6 * kPulseStep;
constexpr float kLaunchDelay = 1;
constexpr float kWrenchSeconds = 0.1f;

void showIf(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

void FuWenCheInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    bridgeName = mapvalue::readText(values, "diaoQiaoName");
    setActionTimeLineCallLinstener(byFrameEvent({{"endFaShe", [this] { launched(); }}}));
    engine::Node* look = getImageNode();
    lampGlow = childByPath(look, "fuwencheNode/dengImag/dengGuangImag");
    lampTouch = childByPath(look, "fuwencheNode/dengImag/dengTouchImag");
    sign1 = childByPath(look, "zhishipaiImag1");
    sign2 = childByPath(look, "zhishipaiImag2");
    showIf(lampGlow, false);
    showIf(lampTouch, false);
    showIf(sign2, false);
    for (int i = 1; i <= kRunes; ++i) {
        runeImages[i - 1] = childByPath<engine::ImageView>(look, "fuwencheNode/fuwenImag" + std::to_string(i));
        if (runeImages[i - 1])
            runeImages[i - 1]->setTag(i);
        setTheTuBiaoTexture(i, 1);
    }
    if (engine::Node* holder = childByPath(look, "fuwencheNode/caidengNode")) {
        LayoutWithTimeline lights = LayoutWithTimeline::load(kBulbsFile);
        if (lights.root) {
            holder->addChild(lights.root);
            bulbs = lights.timeline;
            lights.play("normalAnim", false);
        }
    }
    plate1 = childByPath(look, "fuwencheNode/zitiImag1");
    plate2 = childByPath(look, "fuwencheNode/zitiImag2");
    showIf(plate2, false);
    gearHolder = childByPath(look, "chilunbanshouNode");
    gear = childByPath(gearHolder, "chilunNode");
    fittedWrench = childByPath(gear, "chilunbanshouImag");
    showIf(fittedWrench, false);
    looseWrench = childByPath(look, "touchMovebanshouImag");
    if (looseWrench) {
        wrenchHome = looseWrench->getPosition();
        wrenchHomeRotation = looseWrench->getRotation();
    }
    setCanCol(false);
    setTheTouchEnabled(true);
}

void FuWenCheInLevel5ObsControl::setTheTuBiaoTexture(int rune, int symbol)
{
    if (rune < 1 || rune > kRunes || symbol < 1 || symbol > kRunes || !runeImages[rune - 1])
        return;
    runeImages[rune - 1]->loadTexture("Map/map5/che_dj_" + std::to_string(symbol) + ".png");
}

bool FuWenCheInLevel5ObsControl::onLamp(const engine::Touch* touch) const
{
    return drag::touchOnNode(lampTouch, touch);
}

bool FuWenCheInLevel5ObsControl::onRune(const engine::ImageView* rune, const engine::Touch* touch)
{
    if (!rune)
        return false;
    const engine::Size size = rune->getContentSize();
    return drag::touchInRect(
        rune, {-0.4f * size.width, -0.4f * size.height, 1.8f * size.width, 1.8f * size.height}, touch);
}

engine::ImageView* FuWenCheInLevel5ObsControl::runeUnder(const engine::Touch* touch) const
{
    engine::ImageView* found = nullptr;
    for (engine::ImageView* rune : runeImages)
        if (onRune(rune, touch))
            found = rune;
    return found;
}

bool FuWenCheInLevel5ObsControl::onWrench(const engine::Node* wrench, const engine::Touch* touch)
{
    if (!wrench)
        return false;
    const engine::Size size = wrench->getContentSize();
    return drag::touchInRect(wrench, {-0.5f * size.width, 0, 2 * size.width, size.height}, touch);
}

bool FuWenCheInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    lampPressed = !lampLit && onLamp(touch);
    if (lampPressed)
        return true;
    switch (stage) {
    case Stage::Runes:
        pressedRune = runeUnder(touch);
        return pressedRune != nullptr;
    case Stage::Wrench:
        if (!onWrench(looseWrench, touch))
            return false;
        looseWrench->setRotation(0);
        return true;
    case Stage::Turning:
        if (!gear || !onWrench(fittedWrench, touch))
            return false;
        turning = true;
        shownDegrees = wantedDegrees = gear->getRotation();
        scheduleUpdate();
        return true;
    case Stage::Done:
        return false;
    }
    return false;
}

void FuWenCheInLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (lampPressed)
        return;
    if (stage == Stage::Wrench && looseWrench) {
        looseWrench->setPosition(looseWrench->getPosition() + touch->getDelta());
        return;
    }
    if (stage != Stage::Turning || !turning)
        return;
    if (!onWrench(fittedWrench, touch)) {
        stopTurning();
        return;
    }
    const engine::Vec2 p = drag::touchIn(gearHolder, touch);
    const float current = gear->getRotation();
    // Clockwise only, and never past the target.
    const float turned = current + fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtMinus180);
    wantedDegrees = std::min(std::max(turned, current), kTargetDegrees);
}

void FuWenCheInLevel5ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (lampPressed) {
        lampPressed = false;
        if (!onLamp(touch))
            return;
        playTheSound("fuwencheDianDengLevel5");
        showIf(lampGlow, true);
        showIf(sign1, false);
        showIf(sign2, true);
        lampLit = true;
        if (stage == Stage::Done)
            setTheTouchEnabled(false);
        return;
    }
    switch (stage) {
    case Stage::Runes: {
        engine::ImageView* rune = pressedRune;
        pressedRune = nullptr;
        // The pressed rune turns wherever in its grown tile the finger lifts, even where a neighbour's overlaps.
        if (!onRune(rune, touch))
            return;
        playTheSound("fuwencheTouchLevel5");
        const int n = rune->getTag();
        runes[n - 1] = runes[n - 1] % kRunes + 1;
        setTheTuBiaoTexture(n, runes[n - 1]);
        if (haveCorectAllFuWen()) {
            setTheTouchEnabled(false);
            callAfter(this, kRewardDelay, [this] { corectAllFuWenCall(); });
        }
        return;
    }
    case Stage::Wrench:
        dropWrench();
        return;
    case Stage::Turning:
        if (turning) {
            turnSound.stop();
            unscheduleUpdate();
        }
        return;
    case Stage::Done:
        return;
    }
}

void FuWenCheInLevel5ObsControl::corectAllFuWenCall()
{
    for (engine::ImageView* rune : runeImages)
        if (rune)
            rune->runAction(engine::sequence(engine::scaleTo(kPulseStep, 1.3f), engine::scaleTo(kPulseStep, 0.9f),
                engine::scaleTo(kPulseStep, 1.3f), engine::scaleTo(kPulseStep, 0.9f), engine::scaleTo(kPulseStep, 1.3f),
                engine::scaleTo(kPulseStep, 1.0f)));
    callAfter(this, kPulseSeconds, [this] {
        showIf(plate1, false);
        showIf(plate2, true);
        playTheSound("fuwencheCaiDengLiangLevel5");
        if (bulbs && bulbs->hasAnimation("liangAnim"))
            bulbs->play("liangAnim", true);
        callAfter(this, kLaunchDelay, [this] {
            // A look without its launch hands the wrench over at once.
            if (!playLook(this, "fashebanshouAnim"))
                launched();
        });
    });
}

void FuWenCheInLevel5ObsControl::launched()
{
    if (stage != Stage::Runes)
        return;
    stage = Stage::Wrench;
    if (fittedWrench && looseWrench && looseWrench->getParent())
        socket = positionIn(fittedWrench, looseWrench->getParent());
    playTheSound("fuwencheBanShouDownLevel5");
    setTheTouchEnabled(true);
}

void FuWenCheInLevel5ObsControl::dropWrench()
{
    if (!looseWrench)
        return;
    setTheTouchEnabled(false);
    const engine::Vec2 at = looseWrench->getPosition();
    if (std::fabs(at.x - socket.x) <= kSocketReach && std::fabs(at.y - socket.y) <= kSocketReach) {
        playTheSound("fuwencheBanShouCorectLevel5");
        looseWrench->runAction(engine::sequence(engine::moveTo(kWrenchSeconds, socket), engine::call([this] {
            looseWrench->setVisible(false);
            showIf(fittedWrench, true);
            stage = Stage::Turning;
            setTheTouchEnabled(true);
        })));
        return;
    }
    looseWrench->runAction(engine::sequence(engine::moveTo(kWrenchSeconds, wrenchHome), engine::call([this] {
        looseWrench->setRotation(wrenchHomeRotation);
        setTheTouchEnabled(true);
    })));
}

void FuWenCheInLevel5ObsControl::stopTurning()
{
    turning = false;
    turnSound.stop();
    unscheduleUpdate();
}

void FuWenCheInLevel5ObsControl::update(float /*dt*/)
{
    if (stage != Stage::Turning || !gear)
        return;
    turnSound.setMoving(std::fabs(shownDegrees - wantedDegrees) > 0);
    if (wantedDegrees >= kTargetDegrees - kSnapDegrees) {
        wantedDegrees = shownDegrees = kTargetDegrees;
        gear->setRotation(kTargetDegrees);
        stopTurning();
        setTheTouchEnabled(false);
        passAllFuWenCheJiGuanCall();
        return;
    }
    shownDegrees = wantedDegrees;
    gear->setRotation(wantedDegrees);
}

void FuWenCheInLevel5ObsControl::passAllFuWenCheJiGuanCall()
{
    if (auto* bridge = findSolid<DiaoQiaoInLevel5ObsControl>(bridgeName))
        bridge->DiaoQiaoFallDownAnim();
    stage = Stage::Done;
    setTheTouchEnabled(true);
}
