// Level 2 played by keys and touches only, on a fresh save, in one run along its one map: the poison cave's
// island, gas vent, drip and spiked stone; the crushing hall's rock trap, ramming stone, pillar and slabs; and
// the rune wall whose stones open the stone door, then the altar. Each hazard is passed at its harmless moment,
// read from the game as a player reads the screen.

#include "Level2Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level2PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level2PlaythroughTest, TheWholeLevelIsCrossedAtEachHazardsHarmlessMomentToTheResult)
{
    openStage(LEVEL_ID_2, 1);
    Level2Walkthrough(play).run();
}

} // namespace
