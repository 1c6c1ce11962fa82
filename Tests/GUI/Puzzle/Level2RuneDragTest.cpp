// The rune panel's drag limits on the level's own look and on a real stage, where the stones' lowest
// place comes from the terrain under them and the highest from the window.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses2/RunePanelInLevel2.h"
#include "Input/EventDispatcher.h"

#include <cmath>

using namespace puzzletest;

namespace {

constexpr int kRunePart = 9;

class Level2RuneDragTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        openStage(LEVEL_ID_2, kRunePart);
        panel = hands.trigger<ZiFuGameInLevel2>("runePanel");
        ASSERT_TRUE(panel);
        ASSERT_TRUE(play.waitUntil([&] { return panel->isTouchEnabled(); }, kFramesPerSecond * 3, "the stones land"));
    }
    // The stone's box in the world node, where the terrain is measured.
    engine::Rect inWorld(const engine::Node* stone) const
    {
        const engine::Vec2 at = pointIn(stone->getParent(), stone->getPosition(), runner()->getWorldHolder());
        const engine::Size size = stone->getContentSize();
        return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
    }

    // A finger that presses and moves in steps of at most 10, one a frame, and stays down.
    void pressAndMove(engine::Vec2 from, engine::Vec2 by)
    {
        engine::EventDispatcher& touches = engine::Director::instance().getEventDispatcher();
        touches.queueTouchBegan(kFinger, from);
        play.step();
        const int steps = static_cast<int>(std::ceil(std::max(std::abs(by.x), std::abs(by.y)) / 10));
        for (int i = 1; i <= steps; ++i) {
            touches.queueTouchMoved(kFinger, from + by * (static_cast<float>(i) / steps));
            play.step();
        }
    }

    static constexpr int kFinger = 0;
    ZiFuGameInLevel2* panel = nullptr;
};

TEST_F(Level2RuneDragTest, AStoneSinksAtMost224UnderTheTerrainWhileFollowingTheFingerSideways)
{
    engine::Node* stone = panel->getPiece(2);
    ASSERT_TRUE(stone);
    const engine::Rect before = inWorld(stone);
    const float floor = runner()->getPosyByPosx(before.getMidX()) - 224;
    // The finger goes 10 past the lowest place, still on the stone, and 45 to the left.
    const float down = before.getMinY() - floor + 10;
    ASSERT_LT(play.centreOf(stone).y - down, engine::Director::instance().getWinSize().height);
    ASSERT_GT(play.centreOf(stone).y - down, 0) << "the lowest place is on the screen";
    const engine::Vec2 from = play.centreOf(stone);
    pressAndMove(from, {-45, -down});
    ASSERT_TRUE(panel->isDragging()) << "the finger is still on the stone";
    const engine::Rect after = inWorld(stone);
    EXPECT_NEAR(after.getMinY(), floor, 1e-3) << "224 under the terrain, taken off once";
    EXPECT_NEAR(after.getMidX(), before.getMidX() - 45, 1e-3);
    engine::Director::instance().getEventDispatcher().queueTouchEnded(kFinger, from + engine::Vec2(-45, -down));
    play.step();
}

} // namespace
