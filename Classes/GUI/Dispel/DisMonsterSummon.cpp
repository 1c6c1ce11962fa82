// Bosses and launchers: how they come on the field, their attack timer, summoning and throwing.
#include "GUI/Dispel/DisMonster.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "GUI/Dispel/DisForm.h"
#include "GUI/UIManager.h"

#include <algorithm>

namespace {

constexpr const char* kAttackKey = "DisMonster::updateAttack";
constexpr float kSlideSeconds = 2;
// The slide ends at x = -100 + 200 = 100, the same point as kHighPlace.
const engine::Vec2 kSlideStart{-100, 100};
const engine::Vec2 kSlideBy{200, 0};
const engine::Vec2 kHighPlace{100, 100};
const engine::Vec2 kLowPlace{100, 0};

// The battle's form, when window 2 holds one: the runner's form shares the window.
DisForm* battleForm()
{
    return dynamic_cast<DisForm*>(UIManager::instance()->findForm(WINDOW_ID_PLAY));
}

} // namespace

// For a boss, the value read as speed is the time between attacks. It has to be copied to
// attackInterval before speed is zeroed, which keeps the boss from travelling like a walker.
void DisMonster::bossSetUp()
{
    attackInterval = speed;
    speed = 0;
    boss = true;
    setMonsterState(DIS_MONSTER_ENTER);
    DisForm* form = battleForm();
    if (form)
        form->setIsBoss(true, this);
    switch (type) {
    case DIS_TYPE_BOSS_SLIDING:
        setPosition(kSlideStart);
        runAction(engine::moveBy(kSlideSeconds, kSlideBy));
        break;
    case DIS_TYPE_BOSS_HIGH:
        setPosition(kHighPlace);
        break;
    case DIS_TYPE_BOSS_LOW:
    case DIS_TYPE_BOSS_LOW2:
        setPosition(kLowPlace);
        break;
    case DIS_TYPE_BOSS_ESCORTED:
        if (static_cast<int>(signIds.size()) != kEscortCount)
            engine::log("DisMonster: the escorted boss %d lists %zu escorts, not three", id, signIds.size());
        // Escorts are created in list order. Ids beyond the third are ignored, and a short list or
        // a missing form leaves slots null, so users of children must check them.
        for (int i = 0; i < kEscortCount && i < static_cast<int>(signIds.size()); ++i)
            children[i] = form ? form->addMonster(this, signIds[i], DisForm::kEscortZ) : nullptr;
        setPosition({0, 0});
        break;
    default:
        break;
    }
}

// The zero interval keeps setBossSchedule from starting a timer for a launcher. The last call
// gives it a first monster to hold straight away.
void DisMonster::initSignByType10()
{
    attackInterval = 0;
    speed = 0;
    setMonsterState(DIS_MONSTER_ENTER);
    setPosition({0, 0});
    attackLogic(true);
}

void DisMonster::scheduleAttacks()
{
    schedule([this](float dt) { updateAttack(dt); }, kAttackKey, attackInterval);
}

// Only enters the attack state. The summoning or throwing follows when the skeleton sends its
// "attack" event to onSkeletonEvent.
void DisMonster::updateAttack(float)
{
    if (attackPaused)
        return;
    setMonsterState(DIS_MONSTER_ATTACK);
}

void DisMonster::setBossSchedule(bool on)
{
    attackPaused = !on;
    if (on && attackInterval != 0)
        scheduleAttacks();
    else if (!on)
        unschedule(kAttackKey);
    if (id != kEscortedBoss)
        return;
    for (auto& escort : children) {
        DisMonster* child = escort.get();
        if (!child || child->getMonsterState() == DIS_MONSTER_DIE)
            continue;
        // The pointer is weak, so this makes the launcher forget its held monster without removing
        // that monster from the field.
        child->children[0] = nullptr;
        child->setMonsterState(DIS_MONSTER_STAND);
        child->setBossSchedule(on);
    }
}

// With release true, a new monster is summoned at once. With false, the held one is set moving
// first and its successor comes after kSummonDelay.
void DisMonster::attackLogic(bool release)
{
    if (state == DIS_MONSTER_DIE)
        return;
    if (release) {
        summon();
        return;
    }
    // A held monster that is already dying is not thrown: it stays where it dies.
    if (DisMonster* held = children[0].get(); held && held->getMonsterState() != DIS_MONSTER_DIE)
        held->setMove(true);
    children[0] = nullptr;
    // Drops a summon still waiting from an earlier call, so that two do not arrive.
    stopAllActions();
    runAction(engine::sequence(engine::delayTime(kSummonDelay), engine::call([this] {
        // The monster may have died during the delay.
        if (state != DIS_MONSTER_DIE)
            summon();
    })));
}

// Unlike drawBalloon, this leaves the picked id in signIds, so the same monster can be summoned
// again.
void DisMonster::summon()
{
    children[0] = nullptr;
    DisForm* form = battleForm();
    if (!form || signIds.empty())
        return;
    const int count = static_cast<int>(signIds.size());
    const int pick = std::min(static_cast<int>(engine::Random::instance().uniform() * count), count - 1);
    children[0] = form->addMonster(this, signIds[pick], DisForm::kMonsterZ);
}

void DisMonster::setMove(bool move)
{
    moving = move;
    // Worked out before the parent is dropped. Once parent is null, popping this monster's last
    // balloon no longer hurts the one that held it.
    ySpeed = flightYSpeed(parentAttackPos());
    parent = nullptr;
}

void DisMonster::onSkeletonEvent(const engine::SkeletonEventData& event)
{
    if (event.name == "attack") {
        attackLogic(type != DIS_TYPE_LAUNCHER);
    } else if (event.name == "hit") {
        // Recovery from a hurt: the summoner stands again and calls a replacement half a second
        // later, unless it has died by then.
        setMonsterState(DIS_MONSTER_STAND);
        runAction(engine::sequence(engine::delayTime(kSummonDelay), engine::call([this] { attackLogic(true); })));
    }
}
