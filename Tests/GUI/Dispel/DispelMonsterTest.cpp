// The monsters on a quiet field: what one stroke on several of them pays, how bosses come and summon, how a
// cannon throws, and summoners whose monsters leave the field in any order.

#include "DispelStageSupport.h"

#include "Actions/Actions.h"

using namespace dispeltest;

namespace {

class DispelMonsterTest : public DispelStageTest {
protected:
    // Level 1's battle point with the gesture layer up, the spawner stopped and the field emptied, so that a
    // test brings its own monsters.
    void openQuietField()
    {
        ASSERT_NO_FATAL_FAILURE(openStage(LEVEL_ID_1, DisForm::GUIDE_DONE));
        ASSERT_TRUE(waitForBattle());
        ASSERT_TRUE(play.waitUntil([&] { return form()->getGestureLayer(); }, kFramesPerSecond * 5, "the layer"));
        form()->unschedule(DisForm::kSpawnerKey);
        for (DisMonster* monster : form()->getMonsters())
            monster->removeFromParentAndCleanup(true);
        ASSERT_TRUE(form()->getMonsters().empty());
    }

    DisMonster* bring(int id) { return form()->addMonster(nullptr, id, DisForm::kMonsterZ); }

    static int signOf(DisMonster* monster)
    {
        return monster->getBalloons().empty() ? -1 : monster->getBalloons().begin()->first;
    }
};

TEST_F(DispelMonsterTest, OneStrokeOnThreeMonstersPaysNineGoldShowsTheComboAndFinishesTheRound)
{
    ASSERT_NO_FATAL_FAILURE(openQuietField());
    // The guide monster bears the V alone.
    for (int i = 0; i < 3; ++i)
        bring(DisMonster::kGuideId);
    play.step(2);
    const int gold = player()->getCurrGold();
    const size_t children = form()->getChildrenCount();

    play.stroke(strokeFor(0));
    EXPECT_EQ(player()->getCurrGold(), gold) << "a sign no balloon bears pays nothing";
    EXPECT_EQ(form()->getMonsters().size(), 3u);

    play.stroke(strokeFor(3));
    EXPECT_EQ(player()->getCurrGold(), gold + 9);
    EXPECT_EQ(form()->getChildrenCount(), children + 1) << "the combo picture";
    EXPECT_EQ(state(), DIS_ROLE_ATTACK);
    EXPECT_TRUE(form()->getMonsters().empty());
    // Round 1 of level 1 wants two kills: the third is not carried over into round 2.
    EXPECT_EQ(form()->getRound(), 1);
    EXPECT_EQ(form()->getRoundKills(), 0);
    EXPECT_EQ(form()->getRoundLabel()->getString(), "2/2");
    EXPECT_TRUE(form()->isSpawning());
    play.step(kFramesPerSecond + 10);
    EXPECT_EQ(form()->getChildrenCount(), children) << "the combo rises and goes";
}

TEST_F(DispelMonsterTest, ASlidingBossStopsTheSpawnerAndSummonsAtItsClaw)
{
    ASSERT_NO_FATAL_FAILURE(openQuietField());
    form()->schedule([](float) {}, DisForm::kSpawnerKey, 10);
    DisMonster* boss = bring(401);
    ASSERT_TRUE(boss);
    EXPECT_TRUE(form()->hasBoss());
    EXPECT_EQ(form()->getBoss(), boss);
    EXPECT_FALSE(form()->isSpawning());
    EXPECT_EQ(boss->getMonsterState(), DIS_MONSTER_ENTER);
    EXPECT_FALSE(boss->getAttack()) << "a boss never kills by contact";
    EXPECT_EQ(boss->getPosition(), engine::Vec2(-100, 100));
    play.step(kFramesPerSecond * 2 + 2);
    EXPECT_NEAR(boss->getPositionX(), 100, 0.5);
    EXPECT_NEAR(boss->getPositionY(), 100, 0.5);

    ASSERT_TRUE(play.waitUntil(
        [&] { return form()->getMonsters().size() > 1; }, kFramesPerSecond * 10, "the boss's first summon"));
    DisMonster* summoned = form()->getMonsters().back();
    EXPECT_TRUE(summoned->getId() == 111 || summoned->getId() == 112) << summoned->getId();
    EXPECT_EQ(summoned->getMParent(), boss);
    // It starts at the claw bone's place in the boss's skeleton, taken as a place on the map, and has moved at
    // most one step since.
    const engine::Vec2 claw = boss->getBossAttackPos();
    EXPECT_GT(claw.y, 0);
    EXPECT_LE(summoned->getPosition().distance(claw), summoned->getXSpeed() + std::abs(summoned->getYSpeed()) + 1);
    EXPECT_GT(summoned->getXSpeed(), 0) << "it flies at her from the left";
}

TEST_F(DispelMonsterTest, ACannonThrowsWhatItHoldsAtWhereSheStoodAndKeepsADyingOne)
{
    ASSERT_NO_FATAL_FAILURE(openQuietField());
    DisMonster* cannon = bring(501);
    ASSERT_TRUE(cannon);
    EXPECT_FALSE(form()->hasBoss()) << "a cannon is no boss";
    DisMonster* ball = cannon->getHeld();
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->isMoving());
    play.step(3);
    const engine::Vec2 muzzle = cannon->getBossAttackPos();
    EXPECT_EQ(ball->getPosition(), muzzle) << "held at the muzzle";

    cannon->attackLogic(false);
    EXPECT_FALSE(cannon->getHeld());
    EXPECT_TRUE(ball->isMoving());
    EXPECT_FALSE(ball->getMParent());
    const engine::Vec2 target = ball->getTarget();
    EXPECT_FLOAT_EQ(ball->getYSpeed(), (target.y - muzzle.y) / ((target.x - muzzle.x) / ball->getXSpeed()));
    ASSERT_TRUE(play.waitUntil([&] { return cannon->getHeld(); }, kFramesPerSecond, "the next ball"));

    // A ball that dies in the muzzle is not thrown, and the cannon's hurt does not take it back.
    DisMonster* dying = cannon->getHeld();
    dying->setMonsterState(DIS_MONSTER_DIE);
    cannon->attackLogic(false);
    EXPECT_FALSE(dying->isMoving());
    ASSERT_TRUE(play.waitUntil([&] { return cannon->getHeld(); }, kFramesPerSecond, "a third ball"));
    DisMonster* third = cannon->getHeld();
    cannon->setMonsterState(DIS_MONSTER_DIE);
    EXPECT_EQ(third->onGethit(signOf(third)), 1);
    EXPECT_EQ(cannon->getMonsterState(), DIS_MONSTER_DIE) << "a dying cannon keeps dying";
    engine::WeakPtr<DisMonster> gone(cannon);
    ASSERT_TRUE(play.waitUntil([&] { return !gone; }, kFramesPerSecond * 3, "the cannon's removal"));
}

TEST_F(DispelMonsterTest, AnEscortedBossOutlivesItsCannonsAndTheirBallsLeavingInAnyOrder)
{
    ASSERT_NO_FATAL_FAILURE(openQuietField());
    DisMonster* boss = bring(DisMonster::kEscortedBoss);
    ASSERT_TRUE(boss);
    DisMonster* cannons[DisMonster::kEscortCount] = {};
    for (int i = 0; i < DisMonster::kEscortCount; ++i) {
        cannons[i] = boss->getEscort(i);
        ASSERT_TRUE(cannons[i]);
        EXPECT_EQ(cannons[i]->getId(), 501 + i);
        ASSERT_TRUE(cannons[i]->getHeld());
    }
    // Escorts and their balls are set up before the boss, and listed before it.
    EXPECT_EQ(form()->getMonsters().back(), boss);
    EXPECT_EQ(form()->getMonsters().size(), 7u);

    // One ball leaves the field, one is popped, one cannon dies.
    cannons[0]->getHeld()->removeFromParentAndCleanup(true);
    play.step();
    EXPECT_FALSE(cannons[0]->getHeld());
    DisMonster* popped = cannons[1]->getHeld();
    EXPECT_EQ(popped->onGethit(signOf(popped)), 1);
    EXPECT_EQ(cannons[1]->getMonsterState(), DIS_MONSTER_HURT);
    EXPECT_FALSE(cannons[1]->getHeld());
    cannons[2]->setMonsterState(DIS_MONSTER_DIE);

    // Pausing, resuming and attacking reach the living cannons and pass over the dying one.
    boss->setBossSchedule(false);
    boss->setBossSchedule(true);
    EXPECT_EQ(cannons[0]->getMonsterState(), DIS_MONSTER_STAND);
    EXPECT_EQ(cannons[2]->getMonsterState(), DIS_MONSTER_DIE);
    for (int i = 0; i < 12; ++i) {
        boss->setMonsterState(DIS_MONSTER_STAND);
        boss->setMonsterState(DIS_MONSTER_ATTACK);
    }
    EXPECT_EQ(cannons[2]->getMonsterState(), DIS_MONSTER_DIE);

    // Once the dying cannon is gone, the boss still pauses, attacks and dies without it.
    engine::WeakPtr<DisMonster> third(cannons[2]);
    ASSERT_TRUE(play.waitUntil([&] { return !third; }, kFramesPerSecond * 3, "the dying cannon's removal"));
    boss->setBossSchedule(false);
    boss->setBossSchedule(true);
    boss->setMonsterState(DIS_MONSTER_ATTACK);
    boss->setMonsterState(DIS_MONSTER_DIE);
    EXPECT_EQ(cannons[0]->getMonsterState(), DIS_MONSTER_DIE);
    EXPECT_EQ(cannons[1]->getMonsterState(), DIS_MONSTER_DIE);
    play.step(kFramesPerSecond * 3);
}

TEST_F(DispelMonsterTest, AnEscortedBossSummonsACannonOnEachAttackInPlaceOfItsFirstEscort)
{
    ASSERT_NO_FATAL_FAILURE(openQuietField());
    DisMonster* boss = bring(DisMonster::kEscortedBoss);
    ASSERT_TRUE(boss);
    engine::WeakPtr<DisMonster> first(boss->getEscort(0));
    DisMonster* second = boss->getEscort(1);
    DisMonster* third = boss->getEscort(2);
    ASSERT_TRUE(first && second && third);
    ASSERT_EQ(boss->getHeld(), first.get()) << "the first escort is the one it holds";

    // Its mouth, where a summon that starts at its summoner would appear, lies on the boss as drawn: the boss
    // stands at the map's origin, so the bone's place in the skeleton is its place on the map.
    EXPECT_EQ(boss->getPosition(), engine::Vec2(0, 0));
    const engine::Vec2 mouth = boss->getBossAttackPos();
    EXPECT_GT(mouth.x, 0);
    EXPECT_GT(mouth.y, 0);

    // The timer's first attack, after the enter animation: its own "attack" event summons a cannon from its list,
    // which takes the first escort's slot.
    ASSERT_TRUE(play.waitUntil(
        [&] { return boss->getHeld() != first.get(); }, kFramesPerSecond * 6, "the boss's first summon"));
    DisMonster* summoned = boss->getHeld();
    ASSERT_TRUE(summoned);
    EXPECT_GE(summoned->getId(), 501);
    EXPECT_LE(summoned->getId(), 503);
    EXPECT_EQ(summoned->getMParent(), boss);
    EXPECT_EQ(boss->getEscort(1), second);
    EXPECT_EQ(boss->getEscort(2), third);
    // A cannon is drawn by its own skeleton from the map's origin, so it stands there and not at the mouth, and
    // holds its ball at its own muzzle.
    EXPECT_EQ(summoned->getPosition(), engine::Vec2(0, 0));
    ASSERT_TRUE(summoned->getHeld());
    play.step(2);
    EXPECT_EQ(summoned->getHeld()->getPosition(), summoned->getBossAttackPos());
    ASSERT_TRUE(first);
    EXPECT_NE(first->getMonsterState(), DIS_MONSTER_DIE) << "the first escort stays on the field";

    // The summoned cannon may leave the field before the next attack, which summons again.
    engine::WeakPtr<DisMonster> gone(summoned);
    summoned->removeFromParentAndCleanup(true);
    play.step();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(boss->getHeld());
    ASSERT_TRUE(play.waitUntil([&] { return boss->getHeld(); }, kFramesPerSecond * 4, "the boss's second summon"));
    DisMonster* next = boss->getHeld();

    // Its death takes along the cannons it lists, and the field's clean-up that it sets off takes the first escort
    // it no longer lists.
    boss->setMonsterState(DIS_MONSTER_DIE);
    EXPECT_EQ(next->getMonsterState(), DIS_MONSTER_DIE);
    EXPECT_EQ(second->getMonsterState(), DIS_MONSTER_DIE);
    EXPECT_EQ(third->getMonsterState(), DIS_MONSTER_DIE);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getMonsterState(), DIS_MONSTER_DIE);
    play.step(kFramesPerSecond * 3);
}

} // namespace
