// Pictures of the first run for looking at: the start, mid-jump over the coins, and under the glide ledge.

#include "ParkourStageSupport.h"
#include "Shots.h"

using namespace parkourtest;

namespace {

class ParkourShotTest : public ParkourStageTest { };

TEST_F(ParkourShotTest, TheFirstRunDrawsItsLayers)
{
    if (shots::folder().empty())
        GTEST_SKIP() << "set QUILLMAR_SHOTS to a directory to take the pictures";
    openStage(LEVEL_ID_1, -1);
    play.step(10);
    shots::save(play, "parkour_start");
    ASSERT_TRUE(play.waitUntil([&] { return at().x >= 900; }, kFramesPerSecond * 10, "run-up"));
    play.tap(form()->getJumpButton());
    play.step(10);
    shots::save(play, "parkour_jump");
}

} // namespace
