#include "MenuTestSupport.h"

using namespace menutest;

namespace {

class MainRoadTest : public MenuTest { };

// A returning player with nothing won yet goes from the logo through home and the selection into the first
// stage, with touches only. Until a stage type's play form and map are part of the game, the load form
// says so and brings the player back to the selection.
TEST_F(MainRoadTest, APlayerWalksFromTheLogoIntoTheFirstStage)
{
    startGame();
    ASSERT_EQ(sceneId(), SCENE_LOGO);
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 15 * kSecond, "home"));
    settle();
    ASSERT_NO_FATAL_FAILURE(chooseCurrentAdventure());
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PUZZLE);
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_LOAD) == nullptr; }, 3 * kSecond, "the hand-over"));
    play.step();
    if (form(WINDOW_ID_PUZZLE_GAME))
        return;
    EXPECT_EQ(sceneId(), SCENE_SELECT);
    EXPECT_TRUE(play.logged("back to the level selection"));
    EXPECT_TRUE(form(WINDOW_ID_SELECT)) << "the selection is there to choose again";
}

} // namespace
