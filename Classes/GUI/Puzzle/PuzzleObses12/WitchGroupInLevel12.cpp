/*
 * Builds the witch, the girl and the gem on first need, keeps gem and girl on the witch's bones by
 * a scheduled step, and carries the gem through its drag. The gem's state decides which calls have
 * effect: it follows, falls, lies and is placed, in that order, and calls that do not fit the
 * state do nothing to it. The host must be set before anything can be built. The owner passed in
 * lends its scheduler and its touch switch, so follow and drag run through it.
 */
#include "GUI/Puzzle/PuzzleObses12/WitchGroupInLevel12.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Common/VuqSingleton.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Input/Touch.h"
#include "Render/Sprite.h"
#include "Spine/SpineCache.h"

#include <utility>

namespace {

constexpr int kFrontZ = 1;
constexpr int kBehindZ = -1;
constexpr float kGemRestSeconds = 0.5f;
constexpr float kGemBackSeconds = 0.1f;

engine::Vec2 placeOf(const engine::Bone* bone)
{
    return bone ? bone->getWorldPosition() : engine::Vec2{};
}

} // namespace

void WitchGroup::build()
{
    // The witch pointer doubles as the built mark. If her skeleton does not load it stays null and
    // the next call tries again; a gem or girl that does not load stays null for good, hence the
    // null tests elsewhere.
    if (witch || !host)
        return;
    SpineCache& skeletons = *SpineCache::instance();
    witch = skeletons.AddSpineAni(kWitchSkeleton, kWitchAtlas);
    if (!witch)
        return;
    host->addChild(witch, kFrontZ);
    witch->setPosition(host->getPosition());
    witch->setScale(1.0f);
    witch->setOpacity(0);
    witch->setAnimation(0, "stand2", true);
    gemBone = witch->findBone("qiu");
    cageBone = witch->findBone("jiejie");

    gem = engine::Sprite::create(kGemPicture);
    if (gem) {
        gem->setPosition(placeOf(gemBone));
        gem->setOpacity(0);
        witch->addChild(gem, kFrontZ);
    }

    girl = skeletons.AddSpineAni(kGirlSkeleton, kGirlAtlas);
    if (girl) {
        (girlIn == GirlIn::Host ? host : static_cast<engine::Node*>(witch))->addChild(girl, kBehindZ);
        // She starts right at the bone and the first follow step lowers her: with the bone at (10,
        // 200) she goes from (10, 200) to (10, 136).
        girl->setPosition(placeOf(cageBone));
        girl->setScale(1.0f);
        girl->setOpacity(0);
        girl->setAnimation(0, "stand", true);
    }
}

void WitchGroup::appear(engine::Node* owner, float seconds, uint8_t gemOpacity, uint8_t figureOpacity)
{
    if (engine::Node* shown = getGem())
        shown->runAction(engine::fadeTo(seconds, gemOpacity));
    if (engine::Node* shown = getWitch())
        shown->runAction(engine::fadeTo(seconds, figureOpacity));
    startFollow(owner);
    if (engine::Node* shown = getGirl())
        shown->runAction(engine::fadeTo(seconds, figureOpacity));
}

void WitchGroup::startFollow(engine::Node* owner)
{
    build();
    // The callback keeps a bare pointer to this group, so the group must live as long as the
    // schedule does. stopFollow() needs the same owner, as the key is looked up there.
    owner->schedule([this](float dt) { skeletUpData(dt); }, kFollowKey, kFollowInterval);
}

void WitchGroup::stopFollow(engine::Node* owner)
{
    owner->unschedule(kFollowKey);
}

void WitchGroup::skeletUpData(float /*dt*/)
{
    // Once the gem has left her hand this must leave it alone, or every step would pull it back to
    // the bone against its fall or the finger. The girl goes on following.
    if (std::holds_alternative<GemFollows>(gemState) && gem)
        gem->setPosition(placeOf(gemBone));
    if (girl)
        girl->setPosition(placeOf(cageBone) - engine::Vec2{0, kGirlBelowCage});
}

void WitchGroup::fadeFigures(float seconds, uint8_t opacity)
{
    build();
    for (engine::Node* figure : {static_cast<engine::Node*>(witch), static_cast<engine::Node*>(girl)})
        if (figure)
            figure->runAction(engine::fadeTo(seconds, opacity));
}

engine::SkeletonAnimation* WitchGroup::getWitch()
{
    build();
    return witch;
}

engine::SkeletonAnimation* WitchGroup::getGirl()
{
    build();
    return girl;
}

engine::Node* WitchGroup::getGem()
{
    build();
    return gem;
}

void WitchGroup::dropGem(const engine::Vec2& at, float seconds, std::function<void()> landed)
{
    // The state changes before the move starts, so the follow lets go at once. Without a gem,
    // `landed` does not run.
    gemState = GemFalling{};
    engine::Node* fallen = getGem();
    if (!fallen)
        return;
    fallen->runAction(engine::sequence(engine::moveTo(seconds, at), engine::delayTime(kGemRestSeconds),
        engine::call([this, at, landed = std::move(landed)] {
            // The gem counts as lying before `landed` runs, so touches that `landed` allows can
            // already grab it. With a fall of 0.1 seconds this comes after 0.6.
            gemState = GemLies{at};
            if (landed)
                landed();
        })));
}

bool WitchGroup::grabGem(const engine::Touch* touch)
{
    auto* lying = std::get_if<GemLies>(&gemState);
    if (!lying)
        return false;
    // Written on a miss too, so a touch beside the gem clears any earlier hold.
    lying->held = drag::touchOnNode(getGem(), touch);
    return lying->held;
}

bool WitchGroup::dragGem(BaseObsControl* owner, engine::Node* place, const engine::Touch* touch)
{
    auto* lying = std::get_if<GemLies>(&gemState);
    if (!lying || !lying->held || !gem)
        return false;
    gem->setPosition(gem->getPosition() + touch->getDelta());
    if (!place || !drag::touchOnNode(place, touch))
        return false;
    // This destroys the GemLies that `lying` points into, so `lying` must not be read below. The
    // touch's end then finds no lying gem and sends nothing back.
    gemState = GemPlaced{};
    owner->setTheTouchEnabled(false);
    gem->setVisible(false);
    place->setVisible(true);
    return true;
}

void WitchGroup::releaseGem(BaseObsControl* owner, const engine::Node* place, const engine::Touch* touch)
{
    auto* lying = std::get_if<GemLies>(&gemState);
    if (!lying || !std::exchange(lying->held, false) || !gem || (place && drag::touchOnNode(place, touch)))
        return;
    goHome(owner, gem, lying->at, kGemBackSeconds);
}

engine::Vec2 WitchGroup::talkPoint(const engine::Node* owner) const
{
    // With no place to work from the point is (0, 0), and a talk then stands at its offset alone.
    if (!host || !owner || !owner->getParent())
        return {};
    return owner->getParent()->convertToNodeSpace(owner->convertToWorldSpace(host->getPosition()));
}

void WitchGroup::talk(const BaseObsControl* owner, int id, const engine::Vec2& offset) const
{
    owner->stage().talk(id, talkPoint(owner) + offset);
}
