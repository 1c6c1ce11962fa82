// The test part played as a player plays it, by keys and touches: she walks, is stopped by a block, jumps
// onto it and over a pit, takes the save point and a prop, falls into the second pit, revives at the save
// point from the revive dialog, and walks on to the altar, which passes the stage.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/Obstacles/Altar.h"

using namespace puzzletest;

namespace {

// Where the objects of the test part stand (Tests/GUI/Puzzle/Resources/res/Map/Puzzle_map_09.level.tmpl).
constexpr float kGround = 360;
constexpr float kBlockLeft = 450;
constexpr float kBlockTop = 410;
constexpr float kFirstPitLeft = 700;
constexpr float kSavePointX = 920;
constexpr float kSecondPitLeft = 1300;
constexpr float kHalfWidth = 30;

class PuzzleStagePlayTest : public PuzzleStageTest { };

TEST_F(PuzzleStagePlayTest, WalkJumpDieReviveAtTheSavePointAndPassAtTheAltar)
{
    openStage();
    ASSERT_TRUE(heroine());
    EXPECT_EQ(at(), engine::Vec2(100, kGround)) << "she starts on the ground under her map x";

    // The block stops her: she stands against its left side.
    play.pressKey(engine::KeyCode::D);
    play.step(kFramesPerSecond * 2);
    EXPECT_NEAR(at().x, kBlockLeft - kHalfWidth, 1.5f);
    EXPECT_EQ(heroine()->currentAnimation(), "run") << "she keeps running against it";

    // A jump while walking; let go over the block, she drops onto its top.
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > kBlockLeft + 20; }, kFramesPerSecond, "over the block"));
    play.releaseKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return heroine()->getIsOnRoad(); }, kFramesPerSecond * 2, "she lands"));
    EXPECT_NEAR(at().y, kBlockTop, 1.5f);

    // Over the first pit, by a running jump from just before its edge.
    ASSERT_TRUE(walkRightTo(kFirstPitLeft - 40));
    play.pressKey(engine::KeyCode::D);
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > kSavePointX + 40; }, kFramesPerSecond * 3, "past the save"));
    play.releaseKey(engine::KeyCode::D);
    play.step();
    ASSERT_TRUE(play.waitUntil([&] { return heroine()->getIsOnRoad(); }, kFramesPerSecond, "on the far side"));
    EXPECT_FLOAT_EQ(at().y, kGround);
    EXPECT_EQ(runner()->getCheckPointTag(), 2);
    EXPECT_EQ(runner()->getSavePosition(), engine::Vec2(kSavePointX, kGround));

    // Into the second pit: she dies, input goes, and the revive dialog follows.
    ASSERT_TRUE(walkRightTo(kSecondPitLeft + kHalfWidth + 5));
    EXPECT_TRUE(
        play.waitUntil([&] { return heroine()->getRoleState() == PUZZLE_ROLE_DEAD; }, kFramesPerSecond * 2, "death"));
    EXPECT_FALSE(form()->isWinTouchEnabled());
    EXPECT_TRUE(form()->getStopTouchLayer()->isVisible());
    // The first dialog of a run also offers a video; the revive button is the one on the screen.
    auto reviveButton = [&]() -> engine::Node* {
        for (const char* name : {"reviveBtn", "reviveBtn_InAd"})
            if (engine::Node* button = play.find(name); button && play.isOnScreen(button))
                return button;
        return nullptr;
    };
    ASSERT_TRUE(play.waitUntil([&] { return reviveButton() != nullptr; }, kFramesPerSecond * 5, "the revive dialog"));
    play.step(kFramesPerSecond / 2);
    play.tap(reviveButton());

    // She is carried back to the save point and handed back to the player.
    ASSERT_TRUE(play.waitUntil(
        [&] { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }, kFramesPerSecond * 8, "revived"));
    EXPECT_EQ(at(), engine::Vec2(kSavePointX, kGround));
    ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond, "input back"));

    // This time over the second pit, then the guide lights the altar and she walks to it on her own.
    ASSERT_TRUE(walkRightTo(kSecondPitLeft - 40));
    play.pressKey(engine::KeyCode::D);
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return !form()->isWinTouchEnabled(); }, kFramesPerSecond * 4, "the guide"));
    play.releaseKey(engine::KeyCode::D);
    auto* altar = dynamic_cast<PassLevelJiTanObsControl*>(runner()->getObsInPickArr("jitan1"));
    ASSERT_TRUE(altar);
    EXPECT_TRUE(altar->isLit());
    ASSERT_TRUE(play.waitUntil([&] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 8, "the result form"));
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->getbGameWin());
    EXPECT_TRUE(SaveManager::instance()->GetDataBoolForKey("PuzzleHavePassGuideLevel_9", false));
}

} // namespace
