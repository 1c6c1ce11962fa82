// A walker's sign balloons: the four layouts, the balloons following the balloon bone, and the pop.
#include "GUI/Dispel/DisMonster.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"
#include "Core/Clock.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Controls/BalloonControl.h"
#include "Spine/SpineCache.h"
#include "Ui/ImageView.h"

#include <algorithm>

namespace {

constexpr int kEffectZ = 1;
constexpr int kColouredEffectRow = 600;
constexpr int kBlastEffectRow = 601;
constexpr int kBlastKind = 10;
constexpr const char* kColouredPops[] = {"hong", "lan", "lv", "zi"};

} // namespace

// Takes a random sign out of signIds, so no entry is drawn twice, and files the balloon under its
// sign in the map that onGethit searches. The caller still has to add it as a child. Null means
// that no sign is left or that the balloon could not be created, and callers then skip it.
BalloonControl* DisMonster::drawBalloon()
{
    if (signIds.empty())
        return nullptr;
    const int count = static_cast<int>(signIds.size());
    // With four signs, a uniform of 0.6 gives 2.4 and so index 2. The clamp covers a uniform of
    // exactly 1, which would give index 4, past the end.
    const int pick = std::min(static_cast<int>(engine::Random::instance().uniform() * count), count - 1);
    const int sign = signIds[pick];
    signIds.erase(signIds.begin() + pick);
    BalloonControl* balloon = BalloonControl::createInst(sign);
    if (balloon)
        balloons[sign] = balloon;
    return balloon;
}

void DisMonster::initSign()
{
    for (int i = 0; i < signCount; ++i)
        if (BalloonControl* balloon = drawBalloon())
            addChild(balloon, 0);
}

void DisMonster::initSignByType1()
{
    for (int i = 0; i < signCount; ++i) {
        if (BalloonControl* balloon = drawBalloon()) {
            addChild(balloon, kLooseBalloonZ);
            balloon->extraInit1(picture);
        }
    }
    startWalking();
}

void DisMonster::initSignByType2()
{
    for (int i = 0; i < signCount; ++i) {
        if (BalloonControl* balloon = drawBalloon()) {
            addChild(balloon);
            balloon->extraInit2(picture, lineColour);
        }
    }
    startWalking();
}

void DisMonster::initSignByType3()
{
    for (int i = 0; i < signCount; ++i) {
        if (BalloonControl* balloon = drawBalloon()) {
            addChild(balloon);
            balloon->extraInit3(picture, lineColour, signCount, i);
            // Stays hidden until update has put it on the balloon bone, so it is not seen at an
            // unplaced position.
            balloon->setVisible(false);
        }
    }
    startWalking();
}

// Draws one balloon and counts it off, so signCount holds the balloons still to come. onGethit
// calls this again after a pop while the count is above zero: a count of 3 takes three pops to
// bring down.
void DisMonster::initSignByType4()
{
    if (BalloonControl* balloon = drawBalloon()) {
        addChild(balloon);
        balloon->extraInit2(picture, lineColour);
        balloon->setVisible(false);
    }
    --signCount;
}

void DisMonster::update(float)
{
    // Without the bone, balloons keep the position and visibility they already have.
    if (!balloonBone)
        return;
    for (auto& [sign, balloon] : balloons) {
        balloon->setPosition(balloonBone->getWorldPosition());
        balloon->setVisible(shown);
        shown = true;
    }
}

void DisMonster::popEffect(BalloonControl* balloon)
{
    int row = 0;
    const char* animation = nullptr;
    engine::Vec2 at = balloon->getPosition();
    if (popKind >= 0 && popKind < static_cast<int>(std::size(kColouredPops))) {
        row = kColouredEffectRow;
        animation = kColouredPops[popKind];
        // The balloon's picture can sit off the balloon's own origin, so the burst is shifted to
        // where the picture is.
        if (engine::ImageView* picture = balloon->getBgImg())
            at = at + picture->getPosition();
    } else if (popKind == kBlastKind) {
        row = kBlastEffectRow;
        animation = "baozha";
    } else {
        return;
    }
    ConfigTable animations = ConfigDataCenter::instance()->animation();
    engine::SkeletonAnimation* effect
        = SpineCache::instance()->AddSpineAni(animations.text(row, "json"), animations.text(row, "atlas"));
    if (!effect)
        return;
    addChild(effect, kEffectZ);
    effect->setPosition(at);
    effect->setAnimation(0, animation, false);
    // The finished effect is only hidden here and remains a child of the monster.
    effect->setEndListener([effect](int) { effect->setVisible(false); });
}

// Returns -1 when no balloon bears the sign, 0 when one popped and the monster fights on, and 1
// when the last one popped.
int DisMonster::onGethit(int sign)
{
    auto found = balloons.find(sign);
    if (found == balloons.end())
        return -1;
    BalloonControl* balloon = found->second;
    SoundManage::instance()->playSound("blowup");
    // The slot and the effect's place are read from the balloon, so both steps must come before
    // its removal, which may destroy it.
    const int slot = balloon->getPos();
    popEffect(balloon);
    balloons.erase(found);
    balloon->removeFromParentAndCleanup(true);
    if (type == DIS_TYPE_ONE_AT_A_TIME) {
        if (signCount <= 0) {
            setMonsterState(DIS_MONSTER_DIE);
            return 1;
        }
        // The map is empty during this delay, so a stroke made meanwhile finds nothing and gets
        // -1.
        runAction(engine::sequence(engine::delayTime(kNextBalloonDelay), engine::call([this] { initSignByType4(); })));
        return 0;
    }
    if (!balloons.empty()) {
        const int left = static_cast<int>(balloons.size());
        for (auto& [id, remaining] : balloons)
            remaining->updatePosition(left, slot, lineColour);
        return 0;
    }
    setMonsterState(DIS_MONSTER_DIE);
    // A summoner already dying keeps its death: a hurt now would cut off the animation that removes it.
    if (DisMonster* summoner = parent.get(); summoner && summoner->getMonsterState() != DIS_MONSTER_DIE)
        summoner->setMonsterState(DIS_MONSTER_HURT);
    return 1;
}
