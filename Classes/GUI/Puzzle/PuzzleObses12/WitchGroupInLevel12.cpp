#include "GUI/Puzzle/PuzzleObses12/WitchGroupInLevel12.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Common/VuqSingleton.h"
#include "Render/Sprite.h"
#include "Spine/SpineCache.h"

namespace {

constexpr int kFrontZ = 1;
constexpr int kBehindZ = -1;

engine::Vec2 placeOf(const engine::Bone* bone)
{
    return bone ? bone->getWorldPosition() : engine::Vec2{};
}

} // namespace

void WitchGroup::build()
{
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
        girl->setPosition(placeOf(cageBone));
        girl->setScale(1.0f);
        girl->setOpacity(0);
        girl->setAnimation(0, "stand", true);
    }
}

void WitchGroup::startFollow(engine::Node* owner)
{
    build();
    owner->schedule([this](float) { follow(); }, kFollowKey, kFollowInterval);
}

void WitchGroup::stopFollow(engine::Node* owner)
{
    owner->unschedule(kFollowKey);
}

void WitchGroup::follow()
{
    if (gemFollows && gem)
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
