// The ten gesture battles played by strokes alone, the first on a fresh save through its guide: the V hint
// freezes the field until the first V pops the guide monster's balloon, and it never shows again.

#include "DispelStageSupport.h"

using namespace dispeltest;

namespace {

class DispelPlaythroughTest : public DispelStageTest { };

TEST_F(DispelPlaythroughTest, AFreshSaveWinsTheFirstBattleThroughTheGuide)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_NOT_SHOWN);
    EXPECT_EQ(form()->getRoundLabel()->getString(), "1/2");

    // A talk stops her on the way; she runs on when it has been tapped through.
    ASSERT_TRUE(
        play.waitUntil([&] { return form()->getChildByTag(DisForm::kDialogueTag); }, kFramesPerSecond * 8, "the talk"));
    EXPECT_EQ(state(), DIS_ROLE_STAND);
    ASSERT_TRUE(play.waitUntil(
        [&] {
            play.tapAt({568, 420});
            return state() == DIS_ROLE_RUN;
        },
        kFramesPerSecond * 20, "the end of the talk"));

    ASSERT_TRUE(waitForBattle());
    EXPECT_TRUE(role()->getElfSkeleton()->isVisible());
    EXPECT_LT(role()->getSkeleton()->getScaleX(), 0) << "she turns to face the monsters";

    // The first tick brings the guide monster alone; two seconds later the hint freezes the field.
    ASSERT_TRUE(
        play.waitUntil([&] { return !form()->getMonsters().empty(); }, kFramesPerSecond * 5, "the guide monster"));
    ASSERT_EQ(form()->getMonsters().front()->getId(), DisMonster::kGuideId);
    EXPECT_FALSE(form()->getGestureLayer()) << "strokes before the hint are not taken";
    ASSERT_TRUE(play.waitUntil(
        [&] { return form()->getGuideState() == DisForm::GUIDE_SHOWING; }, kFramesPerSecond * 3, "the hint"));
    EXPECT_TRUE(form()->getChildByTag(DisForm::kHintTag));
    EXPECT_FALSE(form()->isStepping());
    const engine::Vec2 frozen = form()->getMonsters().front()->getPosition();
    play.step(30);
    EXPECT_EQ(form()->getMonsters().front()->getPosition(), frozen);

    // A wrong sign changes nothing; the V pops the balloon, ends the guide and counts toward the round.
    play.stroke(strokeFor(0));
    EXPECT_EQ(form()->getGuideState(), DisForm::GUIDE_SHOWING);
    const int goldBefore = player()->getCurrGold();
    play.stroke(strokeFor(3));
    EXPECT_EQ(form()->getGuideState(), DisForm::GUIDE_DONE);
    EXPECT_FALSE(form()->getChildByTag(DisForm::kHintTag));
    EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey(DisForm::kGuideKey, 0), DisForm::GUIDE_DONE);
    EXPECT_EQ(player()->getCurrGold(), goldBefore + 1);
    EXPECT_EQ(form()->getRoundKills(), 1);
    EXPECT_TRUE(form()->isStepping());

    DispelAutopilot pilot(play, [&] { return form(); });
    ASSERT_TRUE(pilot.playToTheEnd(kFramesPerSecond * 120));
    EXPECT_EQ(pilot.deaths, 0);
    EXPECT_TRUE(player()->getPropIsGainByIndex(0));
}

// Each level's battle, won from its battle point by strokes; the bosses of the later ones fall when their
// last round is done.
class DispelLevelsTest : public DispelStageTest, public ::testing::WithParamInterface<int> { };

TEST_P(DispelLevelsTest, IsWonByStrokes)
{
    const auto level = static_cast<ELevelID>(GetParam());
    openStage(level, DisForm::GUIDE_DONE);
    const int goldBefore = player()->getGameGold();
    DispelAutopilot pilot(play, [&] { return form(); });
    ASSERT_TRUE(pilot.playToTheEnd(kFramesPerSecond * 240))
        << "level id " << GetParam() << " after " << pilot.strokes << " strokes";
    EXPECT_EQ(form()->getRound(), form()->getRoundCount());
    EXPECT_GT(player()->getGameGold(), goldBefore) << "the run's gold is saved";
}

INSTANTIATE_TEST_SUITE_P(AllTen, DispelLevelsTest, ::testing::Range(0, 10));

} // namespace
