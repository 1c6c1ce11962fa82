// The drag step of the volcano's and the clock tower's dragged pictures, on the runner's test part: the
// picture follows the finger's movement but stays inside the window and above a floor 224 below the
// terrain, whichever space its height is compared in.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/Mechanisms/DragStep.h"
#include "GUI/Puzzle/RunningStage.h"

using namespace puzzletest;

namespace {

// The ground of the test part lies at y 360 from x 0 to 700 (Puzzle_map_09.level.tmpl).
constexpr float kGround = 360;
constexpr float kSide = 40;

class DragStepTest : public PuzzleStageTest { };

TEST_F(DragStepTest, ADraggedPictureStaysInsideTheWindowAndAboveItsFloor)
{
    openStage();
    engine::Node* holder = runner()->getWorldHolder();
    ASSERT_TRUE(holder);
    ASSERT_FLOAT_EQ(runner()->getPosyByPosx(300), kGround);
    auto* piece = engine::Node::create();
    piece->setContentSize({kSide, kSide});
    holder->addChild(piece);
    // A point of the form, where the window's edges are, in the holder's space.
    const auto fromForm = [&](engine::Vec2 p) { return holder->convertToNodeSpace(form()->convertToWorldSpace(p)); };
    const float floorY = kGround - dragstep::kFloorBelowTerrain + kSide / 2;
    const float topY = fromForm({0, window.height - kSide / 2}).y;
    const float leftX = fromForm({kSide / 2, 0}).x;
    const float rightX = fromForm({window.width - kSide / 2, 0}).x;
    struct Drag {
        const char* what;
        engine::Vec2 delta;
        engine::Vec2 lands;
    };
    const Drag drags[] = {
        {"a small move", {10, -10}, {310, 390}},
        {"far down", {0, -1000}, {300, floorY}},
        {"far up", {0, 2000}, {300, topY}},
        {"far left", {-2000, 0}, {leftX, 400}},
        {"far right", {5000, 0}, {rightX, 400}},
    };
    for (const auto heightIn : {dragstep::HeightIn::Form, dragstep::HeightIn::WorldHolder})
        for (const Drag& drag : drags) {
            piece->setPosition({300, 400});
            dragstep::follow(RunningStage::instance(), piece, drag.delta, heightIn);
            EXPECT_NEAR(piece->getPositionX(), drag.lands.x, 0.05f) << drag.what;
            EXPECT_NEAR(piece->getPositionY(), drag.lands.y, 0.05f) << drag.what;
        }
}

} // namespace
