// The third level played from its start to the result form on a fresh save, by keys and touches only:
// the islands over the first two gaps (with a fall from the first and a revive that puts it back), the
// poisoned block, the tree trunk, the wooden block, the lamp panel and the stones it raises out of the chasm,
// the spider's riddle (a wrong answer undone, then the right one), the rope, pulley and gear puzzle, the
// swing over the next gap, the stone door held open by the medallion's slab, and the altar.
// QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level3Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level3PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level3PlaythroughTest, TheWholeLevelIsPlayedFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_3, 1);
    Level3Walkthrough(play).run();
}

} // namespace
