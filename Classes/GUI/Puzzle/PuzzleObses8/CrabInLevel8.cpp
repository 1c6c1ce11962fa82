/*
 * Drives a crab by two endless timer chains, one for the blink and one for the snap, both started
 * in initWithValueArr and each set anew by its own callback. A snap picks a side from lastSide and
 * runs actions on the nodes that readClaw found. Contact is worked out separately: colWithRole
 * measures both hit boxes afresh at each call, so the deadly area follows the claws as they move.
 */
#include "GUI/Puzzle/PuzzleObses8/CrabInLevel8.h"

#include "Actions/Actions.h"
#include "Core/Clock.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"

namespace {

// The jolt of a claw as its pincer bites, left claw; the right claw's is its mirror.
constexpr engine::Vec2 kJolt1{-3, 21};
constexpr engine::Vec2 kJolt2{1, -7};

engine::Vec2 mirrored(const engine::Vec2& v)
{
    return {-v.x, v.y};
}

} // namespace

float PangXieInLevel8ObsControl::snapWaitFor(int draw)
{
    // The division is on whole numbers and gives 0 or 1: a draw of 37 leaves 17, which gives 1 and
    // a wait of 2.5 s, while 25 leaves 5 and gives 1.5 s.
    return kShortWait + static_cast<float>((draw % 20) / 10);
}

PangXieInLevel8ObsControl::Claw PangXieInLevel8ObsControl::readClaw(const char* name)
{
    Claw claw;
    claw.claw = childByPath(getImageNode(), name);
    if (!claw.claw)
        return claw;
    claw.hitBox = childByPath(claw.claw, "colImag");
    claw.pincer = {childByPath(claw.claw, "qianziImag1"), childByPath(claw.claw, "qianziImag2")};
    // Each snap ends by bringing the claw back here, so this must be read before the first snap
    // moves it.
    claw.rest = claw.claw->getPosition();
    if (claw.hitBox)
        claw.hitBox->setVisible(false);
    for (size_t half = 0; half < claw.pincer.size(); ++half)
        if (claw.pincer[half])
            claw.pincer[half]->setRotation(kOpenAngles[half]);
    return claw;
}

void PangXieInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    left = readClaw("leftLegImag");
    right = readClaw("rightLegImag");
    setActionTimeLineCallLinstener(byFrameEvent({{"endZhuaZiAnim", [] {}}}));
    hazard::makeDeadly(this);
    pangxieZhaYanAnim();
    pangxieZhuaRenAnim();
}

void PangXieInLevel8ObsControl::pangxieZhaYanAnim()
{
    callAfter(this, kBlinkSeconds, ACTION_TAG_CRAB_BLINK, [this] {
        playLook(this, "zhayanAnim");
        pangxieZhaYanAnim();
    });
}

void PangXieInLevel8ObsControl::pangxieZhuaRenAnim()
{
    callAfter(this, snapWaitFor(engine::Random::instance().rand()), ACTION_TAG_CRAB_SNAP, [this] {
        pangxieZhuaRenAnim();
        pangxieZhuaRenAnim1();
    });
}

void PangXieInLevel8ObsControl::pangxieZhuaRenAnim1()
{
    // The starting value None falls to the else branch, which is why the left claw goes first. The
    // side changes even when a claw is missing from the look, so the other one keeps its rhythm.
    if (lastSide == Side::Left) {
        lastSide = Side::Right;
        snap(right, kRightStrike, mirrored(kJolt1), mirrored(kJolt2));
    } else {
        lastSide = Side::Left;
        snap(left, kLeftStrike, kJolt1, kJolt2);
    }
}

void PangXieInLevel8ObsControl::snap(
    Claw& claw, const engine::Vec2& strike, const engine::Vec2& jolt1, const engine::Vec2& jolt2)
{
    if (!claw.claw)
        return;
    for (size_t half = 0; half < claw.pincer.size(); ++half) {
        engine::Node* piece = claw.pincer[half];
        if (!piece)
            continue;
        // A snap leaves the pincer shut, so the next one has to open it first.
        piece->setRotation(kOpenAngles[half]);
        piece->runAction(
            engine::sequence(engine::delayTime(kStrikeSeconds), engine::rotateTo(kJoltSeconds, kShutAngles[half])));
    }
    // The short pause after the strike lasts as long as the pincer takes to shut, so the jolt
    // follows the bite. The steps add up to 0.3 + 0.02 + 0.02 + 0.02 + 0.3 + 0.02 + 0.3 = 0.98 s,
    // less than the shortest wait, so the claw is back before the next snap.
    claw.claw->runAction(engine::sequence(engine::moveTo(kStrikeSeconds, strike), engine::delayTime(kJoltSeconds),
        engine::moveTo(kJoltSeconds, strike + jolt1), engine::moveTo(kJoltSeconds, strike + jolt2),
        engine::delayTime(kHoldSeconds), engine::moveTo(kJoltSeconds, strike + jolt1),
        engine::moveTo(kStrikeSeconds, claw.rest)));
}

engine::Rect PangXieInLevel8ObsControl::hitBoxOf(Side side) const
{
    const Claw& claw = side == Side::Left ? left : right;
    if (!claw.hitBox || !getParent())
        return kNoBox;
    const engine::Vec2 centre = positionIn(claw.hitBox, getParent());
    const engine::Size size = claw.hitBox->getContentSize();
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

ColStruct PangXieInLevel8ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    // Her box is taken where she stands now, not at next.
    const engine::Rect her = role->getCollisionRectByPos(role->getNowPos());
    return hitpicture::contactOnly(
        next, getPosition(), her.intersectsRect(hitBoxOf(Side::Left)) || her.intersectsRect(hitBoxOf(Side::Right)));
}
