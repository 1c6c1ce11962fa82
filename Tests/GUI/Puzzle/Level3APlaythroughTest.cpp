// Level 3's first and third parts played by keys and touches only. In the first she jumps the floor
// spikes, falls once from the island that her step sends over the gap and finds it back at its start after
// the revive, rides it across, jumps the poisoned block and rides the drifting island over the second gap
// to the altar. In the third she dies once on the spikes and finds them armed again after the revive; then
// the stone door bars her way once she leaves its plate, until the medallion turned upright drops the slab
// that holds the plate down for good.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/PuzzleObses3/FallingStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/MovingIslandInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/PressurePlateInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/RingPictureInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneDoorInLevel3.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace puzzletest;

namespace {

class Level3APlaythroughTest : public PuzzleStageTest {
protected:
    template <class T> T* solid(const char* name) const { return dynamic_cast<T*>(runner()->getObsInColArr(name)); }
    template <class T> T* trigger(const char* name) const { return dynamic_cast<T*>(runner()->getObsInPickArr(name)); }
    bool standing() const { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }
    bool dead() const { return heroine()->getRoleState() == PUZZLE_ROLE_DEAD; }

    // Holds A until she is back to x, or the limit passes.
    bool walkLeftTo(float x, int maxFrames = kFramesPerSecond * 10)
    {
        play.pressKey(engine::KeyCode::A);
        bool reached = play.waitUntil([&] { return at().x <= x; }, maxFrames, "walking left");
        play.releaseKey(engine::KeyCode::A);
        play.step();
        return reached;
    }
    // A running jump taken at x, landing on her feet.
    bool jumpFrom(float x)
    {
        play.pressKey(engine::KeyCode::D);
        if (!play.waitUntil([&] { return at().x >= x; }, kFramesPerSecond * 10, "the take-off"))
            return false;
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.step(5);
        const bool landed
            = play.waitUntil([&] { return heroine()->getIsOnRoad() || dead(); }, kFramesPerSecond * 2, "the landing");
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return landed && !dead();
    }
    // Revives her from the dialog that follows a death.
    void revive()
    {
        auto reviveButton = [&]() -> engine::Node* {
            for (const char* name : {"reviveBtn", "reviveBtn_InAd"})
                if (engine::Node* button = play.find(name); button && play.isOnScreen(button))
                    return button;
            return nullptr;
        };
        ASSERT_TRUE(play.waitUntil([&] { return reviveButton() != nullptr; }, kFramesPerSecond * 6, "the dialog"));
        play.step(kFramesPerSecond / 2);
        play.tap(reviveButton());
        ASSERT_TRUE(play.waitUntil([&] { return standing(); }, kFramesPerSecond * 8, "revived"));
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "input back"));
    }
    // Turns one ring of the medallion upright by strokes along its band, looking at it between strokes.
    void turnUpright(RingPicturePuzzle* picture, int ring, float radius)
    {
        engine::Node* node = picture->getRing(ring);
        const engine::Vec2 centre = play.centreOf(picture->getRingCentre());
        for (int stroke = 0; stroke < 10 && std::abs(node->getRotation()) >= 1; ++stroke) {
            // The ring turns clockwise as the finger goes clockwise, about as far for short steps.
            const float sweep = std::clamp(-node->getRotation(), -90.f, 90.f);
            const int steps = std::max(2, static_cast<int>(std::abs(sweep) / 3));
            std::vector<engine::Vec2> points;
            for (int i = 0; i <= steps; ++i) {
                const double a = (90 - sweep * i / steps) * 3.14159265358979 / 180;
                points.push_back(centre
                    + engine::Vec2(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))));
            }
            play.stroke(points);
        }
        EXPECT_LT(std::abs(node->getRotation()), 5) << "ring " << ring;
    }
};

TEST_F(Level3APlaythroughTest, TheFirstPartCrossesTwoGapsOnIslandsAndARevivePutsTheFirstIslandBack)
{
    openStage(LEVEL_ID_3, 1);
    play.step(10);
    ASSERT_TRUE(form()->isWinTouchEnabled());
    auto* island = solid<AutoMoveIslandInLevel3ObsControl>("island1");
    auto* start = trigger<BaseObsControl>("islandStart1");
    ASSERT_TRUE(island && start);
    const engine::Vec2 islandHome = island->getPosition();

    // Over the spikes, and onto the island, which sets off with her on it.
    ASSERT_TRUE(jumpFrom(425)) << "over the spikes";
    EXPECT_GT(at().x, 580 + 30);
    ASSERT_TRUE(walkRightTo(990, kFramesPerSecond * 4));
    EXPECT_FALSE(start->getCanCol()) << "the start area is spent";
    play.step(10);
    EXPECT_GT(island->getPositionX(), islandHome.x);

    // Walking on off its far edge drops her into the gap.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 4, "into the gap"));
    play.releaseKey(engine::KeyCode::D);
    ASSERT_NO_FATAL_FAILURE(revive());
    EXPECT_NEAR(at().x, 740, 1) << "back at the save point before the gap";
    EXPECT_EQ(island->getPosition(), islandHome) << "the island waits at its start again";
    EXPECT_TRUE(start->getCanCol());

    // This time she rides it across, standing still, and it dips under her.
    ASSERT_TRUE(walkRightTo(980, kFramesPerSecond * 3));
    play.step(2);
    EXPECT_EQ(island->getImageNode()->getPosition(), island->getPictureRestPos() + engine::Vec2(0, -5));
    ASSERT_TRUE(
        play.waitUntil([&] { return island->getNumberOfRunningActions() == 0 && island->getPositionX() > 1200; },
            kFramesPerSecond * 5, "across"));
    EXPECT_TRUE(standing());
    EXPECT_GT(at().x, 1200);

    // Over the poisoned block, then onto the drifting island as it reaches the near edge.
    ASSERT_TRUE(jumpFrom(1622)) << "over the block";
    EXPECT_GT(at().x, 1780 + 30);
    ASSERT_TRUE(walkRightTo(2260, kFramesPerSecond * 3));
    auto* drifter = solid<AutoMoveIslandInLevel3ObsControl>("island2");
    ASSERT_TRUE(drifter);
    const float nearEnd = drifter->getStartPos().x;
    ASSERT_TRUE(play.waitUntil([&] { return std::abs(drifter->getPositionX() - nearEnd) < 3; }, kFramesPerSecond * 6,
        "the island at the near edge"));
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return at().x >= drifter->getPositionX(); }, kFramesPerSecond * 2, "on it"));
    play.releaseKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return drifter->getPositionX() > nearEnd + 295; }, kFramesPerSecond * 4, "over"));
    EXPECT_TRUE(standing());

    // On to the altar, which takes her on to the second part.
    auto* altar = trigger<PassLevelJiTanObsControl>("jitan1");
    ASSERT_TRUE(altar);
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return altar->isRoleFaded(); }, kFramesPerSecond * 15, "the altar takes her"));
    ASSERT_TRUE(play.waitUntil(
        [&] { return form() && form()->getLevelPart() == 2; }, kFramesPerSecond * 10, "the second part"));
    play.releaseKey(engine::KeyCode::D);
}

TEST_F(Level3APlaythroughTest, TheThirdPartsDoorStaysShutUntilTheMedallionDropsTheSlabOnItsPlate)
{
    openStage(LEVEL_ID_3, 3);
    play.step(10);
    auto* plate = solid<OpenStoneDoorSwitchInLevel3ObsControl>("plate1");
    auto* door = solid<StoneDoorSwitchInLevel3ObsControl>("stoneDoor1");
    auto* slab = solid<DownStoneInLevel3ObsControl>("downStone1");
    auto* medallion = solid<PinTuGameInLevel3ObsControl>("pinTu1");
    ASSERT_TRUE(plate && door && slab && medallion);

    // Walking into the spikes kills her once; the revive at her start arms them again.
    auto* spikes = trigger<BaseObsControl>("diCi1");
    ASSERT_TRUE(spikes);
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 4, "onto the spikes"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_FALSE(spikes->getCanCol());
    ASSERT_NO_FATAL_FAILURE(revive());
    EXPECT_LT(at().x, 200) << "back at her start";
    EXPECT_TRUE(spikes->getCanCol());
    ASSERT_TRUE(jumpFrom(520)) << "over the spikes";

    // Standing on the plate opens the door; leaving it lets the door close before she gets there.
    ASSERT_TRUE(walkRightTo(1860, kFramesPerSecond * 6));
    ASSERT_TRUE(play.waitUntil(
        [&] { return door->getPositionY() <= door->getDoorOpenPos().y; }, kFramesPerSecond * 3, "the door open"));
    EXPECT_TRUE(standing());
    play.pressKey(engine::KeyCode::D);
    play.step(kFramesPerSecond * 2);
    play.releaseKey(engine::KeyCode::D);
    EXPECT_LT(at().x, door->getPositionX() - 30) << "the door is up again in front of her";
    EXPECT_FALSE(door->getIsEffected());

    // Back to the medallion: both rings turned until their keys point up with the centre's arrow.
    ASSERT_TRUE(walkLeftTo(1400, kFramesPerSecond * 6));
    ASSERT_TRUE(play.isOnScreen(medallion->getRing(3)));
    turnUpright(medallion, 2, 100);
    EXPECT_FALSE(medallion->isSolved()) << "the outer ring is still turned";
    turnUpright(medallion, 3, 170);
    ASSERT_TRUE(medallion->isSolved());
    ASSERT_TRUE(play.waitUntil([&] { return slab->getState() == DownStoneInLevel3ObsControl::State::Resting; },
        kFramesPerSecond * 3, "the slab down"));
    EXPECT_TRUE(plate->getIsPressedByStone());
    ASSERT_TRUE(play.waitUntil([&] { return door->getPositionY() <= door->getDoorOpenPos().y; }, kFramesPerSecond * 3,
        "the door open for good"));

    // Up onto the slab, down the far side, through the door and on to the altar.
    ASSERT_TRUE(jumpFrom(1745)) << "onto the slab";
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 15, "the result form"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_LE(door->getPositionY(), door->getDoorOpenPos().y) << "it stayed open";
}

} // namespace
