// Each run played to its altar by the two buttons, with the guide done: the runs differ and each is won.

#include "ParkourAutopilot.h"

#include "Map/TMXTiledMap.h"

#include <cstdio>

using namespace parkourtest;

namespace {

class ParkourRunsTest : public ParkourStageTest, public ::testing::WithParamInterface<ELevelID> { };

TEST_P(ParkourRunsTest, TheButtonsAloneWinTheRun)
{
    openStage(GetParam(), -1);
    char file[64];
    // The map number is the level's value plus one, padded to two digits: a level of value 0 must
    // have loaded paoku_map_01.tmx.
    std::snprintf(file, sizeof file, "res/Map/paoku_map_%02d.tmx", static_cast<int>(GetParam()) + 1);
    ASSERT_EQ(map()->getTMXMap()->getFileName(), file);
    // Counted before the run, because the list is expected to be empty afterwards; the number
    // serves only the failure message.
    const size_t items = map()->getItemList().size();
    ParkourAutopilot pilot(play, [this] { return form(); });
    // The limit is 90 seconds counted in frames. The checks below read the player's final state,
    // so a run cut short stops here.
    ASSERT_TRUE(pilot.playToTheEnd(kFramesPerSecond * 90)) << "at x " << at().x;
    EXPECT_EQ(pilot.deaths, 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->getbGameWin());
    EXPECT_GT(EntityMgr::instance()->pPlayer()->getCurrGold(), 0);
    EXPECT_EQ(map()->getItemList().size(), 0u) << "she met all " << items << " items on the way";
    ASSERT_TRUE(play.waitUntil(
        [&] { return UIManager::instance()->findForm(WINDOW_ID_RESULT); }, kFramesPerSecond * 3, "the result"));
}

INSTANTIATE_TEST_SUITE_P(Runs, ParkourRunsTest,
    ::testing::Values(LEVEL_ID_1, LEVEL_ID_2, LEVEL_ID_3, LEVEL_ID_4, LEVEL_ID_5, LEVEL_ID_6, LEVEL_ID_7, LEVEL_ID_8,
        LEVEL_ID_9, LEVEL_ID_10));

} // namespace
