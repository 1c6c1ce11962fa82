// The mechanisms of the river and the ruins of game level 9 on a small map of their own: the fruit and the big
// fish, the arrow tower and its shell, the face tiles and the mask, and the statue shrine with its floating
// island.

#include "MechanismStageSupport.h"
#include "Shots.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/PuzzleObses9/ArrowTowerInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FaceTilesInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FruitAndFishInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/StatueShrineInLevel9.h"
#include "Ui/ImageView.h"
#include "Ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;
using Fruit = ShuiGuoInLevel9ObsControl;
using Fish = BigFishInLevel9ObsControl;
using Tower = JianTaInLevel9ObsControl;
using Shell = JianTaPaoDanInLevel9ObsControl;
using Bomb = BombAnimInLevel9ObsControl;
using Tiles = XiaoLianJiGuanInLevel9ObsControl;
using Mask = MainJuXiangJiaoJiGuanInLevel9ObsControl;
using Shrine = ShenXiangJiGuanInLevel9ObsControl;
using Island = PiaoFuIslandInLevel9ObsControl;

// The three mechanism groups below derive their own fixtures from this one; the fruit and fish
// tests use it directly. Tests pick obstacles off the map by name with place, and drive them
// through fingers and waits rather than by setting states, except where a step has to be reached
// quickly.
class Level9BMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level9bmechs";
    static constexpr int kLevel = 9;

    Level9BMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // A node's position is given in its parent's coordinates, so the parent does the conversion,
    // and a node without a parent cannot be passed. The result is the point the position marks,
    // which need not be the picture's centre.
    static Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static bool playing(const char* sound) { return SoundManage::instance()->findPlaySound(sound); }

    // A finger pressed at `from`, carried to `to` in even steps, one a frame, and lifted there.
    void dragFinger(Vec2 from, Vec2 to, int steps = 8)
    {
        // The first move already lies one step away from the start, and the last one, at i equal
        // to steps, lands exactly on the target, so the lift adds no jump. An 80 long drag in 8
        // steps goes 10 a frame. The cast to float matters: an integer i / steps would be 0 until
        // the last step.
        press(1, from);
        for (int i = 1; i <= steps; ++i)
            moveFinger(1, from + (to - from) * (static_cast<float>(i) / steps));
        lift(1, to);
    }
};

// The fruit and the big fish.

TEST_F(Level9BMechanismsTest, ATapEndingOffTheFruitsDoubledAreaDoesNothingAndOneInsideMakesItFallOnce)
{
    auto* fruit = place<Fruit>("fruit");
    place<Fish>("fish");
    heroine();
    const Vec2 hanging = worldOf(fruit->getFruit());
    EXPECT_EQ(fruit->getNowPos(), Vec2(640, 430));
    EXPECT_FALSE(fruit->getCanCol()) << "it lives on touch alone";
    // Twice the size about the middle reaches one whole width to either side, while the picture
    // ends at half a width. So w + 2 is just outside the touch area, and 0.9 w is inside it but
    // off the picture.
    const float w = fruit->getFruit()->getContentSize().width;

    press(1, hanging);
    lift(1, hanging + Vec2{w + 2, 0});
    EXPECT_EQ(fruit->getState(), Fruit::State::Hanging) << "ended beyond twice its size";

    // Pressed and lifted within the doubled area, though off the picture itself.
    tapAt(1, hanging + Vec2{0.9f * w, 0});
    EXPECT_EQ(fruit->getState(), Fruit::State::Falling);
    EXPECT_FALSE(fruit->isTouchEnabled());
    // A second tap in the middle of the fall must not start it again; the fruit still has to reach
    // the water within the time allowed from the first.
    tapAt(1, hanging);
    ASSERT_TRUE(waitFor([&] { return fruit->getState() == Fruit::State::InWater; }, 1.5f));
    EXPECT_NEAR(fruit->getNowPos().y, 120, 0.01) << "floating where it fell";
}

TEST_F(Level9BMechanismsTest, TheFishSwimsToTheFruitAtItsSpeedEatsItOnTheWayAndCarriesHerThere)
{
    auto* fruit = place<Fruit>("fruit");
    auto* fish = place<Fish>("fish");
    heroine();
    EXPECT_EQ(fish->getNowPos(), Vec2(340, 100));
    EXPECT_FALSE(fish->getFruitInMouth()->isVisible());
    tapAt(1, worldOf(fruit->getFruit()));
    // Nothing here calls the fish: the tap drops the fruit, and the fruit's arrival in the water
    // sets the fish swimming.
    ASSERT_TRUE(waitFor([&] { return fish->isSwimming(); }, 1.5f));
    EXPECT_TRUE(playing(Fish::kSwimSound));

    // 300 to go at 150 a second. Its body reaches the fruit 120 short of it, on the way.
    fish->recardLastPos(fish->getNowPos());
    ASSERT_TRUE(waitFor([&] { return fruit->getState() == Fruit::State::Eaten; }, 1.5f));
    EXPECT_TRUE(fish->isSwimming());
    EXPECT_FALSE(fruit->getFruit()->isVisible());
    EXPECT_TRUE(fish->getFruitInMouth()->isVisible());
    shots::save(play, "level9-fish-eating");
    // The bite comes after 300 - 120 = 180 of the way, about 1.2 s into the swim, so the distance
    // since the recorded place is well over 150. This is the movement a rider is carried by.
    EXPECT_GT(fish->getMoveInDis(nullptr).x, 150) << "she rides along on its back";
    EXPECT_FLOAT_EQ(fish->getMoveInDis(nullptr).y, 0);

    // About 1.2 s + 0.7 s = 1.9 s of the 2 s swim are over here; the next 0.2 s take it past the
    // end.
    wait(0.7f);
    EXPECT_TRUE(fish->isSwimming()) << "short of 2 s";
    wait(0.2f);
    EXPECT_FALSE(fish->isSwimming());
    EXPECT_EQ(fish->getNowPos(), Vec2(640, 100)) << "a platform at the fruit's place";
    EXPECT_FALSE(playing(Fish::kSwimSound));
    EXPECT_FALSE(fish->getFruitInMouth()->isVisible()) << "swallowed at the end of its snap";
}

TEST_F(Level9BMechanismsTest, AFishWhoseBodyNeverReachesTheFruitLeavesItFloating)
{
    auto* fruit = place<Fruit>("fruitForHighFish");
    auto* fish = place<Fish>("highFish");
    heroine();
    tapAt(1, worldOf(fruit->getFruit()));
    ASSERT_TRUE(waitFor([&] { return fish->isSwimming(); }, 1.5f));
    // The swim ends by distance and not by the bite, so this fish stops at the fruit's x although
    // it has eaten nothing.
    ASSERT_TRUE(waitFor([&] { return !fish->isSwimming(); }, 2.5f));
    EXPECT_FLOAT_EQ(fish->getNowPos().x, 640);
    // The extra half second gives a late bite time to show itself before the fruit is checked.
    wait(0.5f);
    EXPECT_EQ(fruit->getState(), Fruit::State::InWater);
    EXPECT_TRUE(fruit->getFruit()->isVisible());
}

TEST_F(Level9BMechanismsTest, ACheckPointOfTheirTagPutsFruitAndFishBackAndTheFallCanBeRepeated)
{
    auto* fruit = place<Fruit>("fruit");
    auto* fish = place<Fish>("fish");
    heroine();
    tapAt(1, worldOf(fruit->getFruit()));
    // The fruit is eaten while the fish still has about 120 to swim, so the check point below
    // catches the fish in mid swim, the harder case to undo.
    ASSERT_TRUE(waitFor([&] { return fruit->getState() == Fruit::State::Eaten; }, 3));
    // Another tag leaves both alone.
    fruit->onCheckPonit(2);
    fish->onCheckPonit(2);
    EXPECT_FALSE(fruit->getFruit()->isVisible());
    EXPECT_TRUE(fish->isSwimming());

    fruit->onCheckPonit(3);
    fish->onCheckPonit(3);
    EXPECT_FALSE(fish->isSwimming()) << "the end of its swim is called off";
    EXPECT_FALSE(playing(Fish::kSwimSound));
    // Longer than the rest of the swim would have taken. Had its end stayed scheduled, the fish
    // would by now have left its starting place.
    wait(2);
    EXPECT_EQ(fish->getNowPos(), Vec2(340, 100));
    EXPECT_TRUE(fruit->getFruit()->isVisible());
    EXPECT_EQ(fruit->getNowPos(), Vec2(640, 430));
    EXPECT_TRUE(fruit->isTouchEnabled());
    // Being visible and touchable again is not enough: the whole chain of tap, fall, swim and bite
    // has to run a second time.
    tapAt(1, worldOf(fruit->getFruit()));
    EXPECT_TRUE(waitFor([&] { return fruit->getState() == Fruit::State::Eaten; }, 3));
}

TEST_F(Level9BMechanismsTest, AFruitWithoutItsFishIsLoggedAndFloatsAndAFishWithoutASpeedIsThereAtOnce)
{
    // The expected log entries are announced before the obstacles are placed, so an entry written
    // as early as set-up is covered too.
    play.expectLog("fruitForNoFish");
    play.expectLog("stillFish");
    auto* lonely = place<Fruit>("fruitForNoFish");
    auto* still = place<Fish>("stillFish");
    heroine();
    tapAt(1, worldOf(lonely->getFruit()));
    ASSERT_TRUE(waitFor([&] { return lonely->getState() == Fruit::State::InWater; }, 1.5f));
    wait(0.2f);
    EXPECT_TRUE(lonely->getFruit()->isVisible());

    // The fish is sent directly, without a fruit. With no speed there is no duration to work out
    // from the distance, so it has to stand at the target within a few frames, with neither swim
    // nor sound.
    still->moveToPos(640);
    wait(0.05f);
    EXPECT_EQ(still->getNowPos(), Vec2(640, 100));
    EXPECT_FALSE(still->isSwimming());
    EXPECT_FALSE(playing(Fish::kSwimSound));
}

// The arrow tower.

class ArrowTowerTest : public Level9BMechanismsTest {
protected:
    // The copies of the template the runner's triggers hold, by name.
    std::vector<std::string> copies() const
    {
        // Searching backwards from position 0 can match at the very start of the name and nowhere
        // else. The underscore keeps the template itself, named "arrow", out of the list.
        std::vector<std::string> names;
        for (const auto& obstacle : runner->getPickArr())
            if (obstacle->getName().rfind("arrow_", 0) == 0)
                names.push_back(obstacle->getName());
        return names;
    }
    Shell* copy(const std::string& name) const
    {
        // Null means that no obstacle has this name or that it is not a shell. The runner's array
        // holds the shell, so the pointer is borrowed and lasts no longer than the shell does.
        for (const auto& obstacle : runner->getPickArr())
            if (obstacle->getName() == name)
                return dynamic_cast<Shell*>(obstacle.get());
        return nullptr;
    }
    std::vector<Bomb*> bombs() const
    {
        // Bursts are looked for among the layer's direct children. They remove themselves when
        // finished, so call this anew for each check instead of keeping the pointers.
        std::vector<Bomb*> found;
        for (engine::Node* child : layer->getChildren())
            if (auto* bomb = dynamic_cast<Bomb*>(child))
                found.push_back(bomb);
        return found;
    }
};

TEST_F(ArrowTowerTest, TheFirstShellLeavesASecondAfterSetUpThenOneEveryIntervalNamedByAShotCountThatNeverResets)
{
    auto* arrow = place<Shell>("arrow");
    heroine();
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_FALSE(arrow->getCanCol());
    // The template is placed before the tower, which copies it for each shot. The waits count from
    // here: none at 0.95 s, one at 1.05 s.
    auto* tower = place<Tower>("tower");
    EXPECT_FALSE(tower->getCanCol());
    wait(0.95f);
    EXPECT_TRUE(copies().empty());
    wait(0.1f);
    ASSERT_EQ(copies(), std::vector<std::string>{"arrow_1"});
    Shell* first = copy("arrow_1");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->getCanCol());
    EXPECT_FALSE(first->getRectImage()->isVisible());
    // Sampled some 0.05 s after the shot, between the resting size and the peak of the swell,
    // hence both bounds are strict.
    EXPECT_GT(tower->getScale(), 1) << "swelling as it fires";
    EXPECT_LT(tower->getScale(), 1.08f);
    shots::save(play, "level9-tower-shot");

    // Deaths, revives and check points go by; the count goes on.
    tower->roleDiedCall();
    tower->onCheckPonit(1);
    // About 5.05 s after set-up two more shells have followed the first. The name arrow_3 shows
    // that neither the death nor the check point set the numbering back, which would have given a
    // name twice.
    wait(4);
    EXPECT_EQ(tower->getShotCount(), 3);
    EXPECT_NE(copy("arrow_3"), nullptr);
    EXPECT_FALSE(arrow->isVisible()) << "the template never shows";
}

TEST_F(ArrowTowerTest, TheShotIsHeardWhileSheIsWithinItsReachAlongX)
{
    place<Shell>("arrow");
    PuzzleRole* role = heroine();
    auto* tower = place<Tower>("tower");
    const struct {
        Vec2 at;
        bool heard;
    } hearings[]
        = {{{960 - 300, 100}, true}, {{960 - 301, 100}, false}, {{960 + 300, 700}, true}, {{960 + 301, 100}, false}};
    // The tower stands at x 960, so its reach runs from 660 to 1260 with both ends included. The
    // row at height 700 is still heard, because the distance along y does not count. The answer
    // follows her position at the moment of the call.
    for (const auto& h : hearings) {
        role->setPosition(h.at);
        EXPECT_EQ(tower->getCanPlaySound(), h.heard) << h.at.x << "," << h.at.y;
    }
}

TEST_F(ArrowTowerTest, AShellThatTouchesHerBurstsAtItsMiddleKillsOnceAndIsDropped)
{
    place<Shell>("arrow");
    heroine();
    auto* tower = place<Tower>("tower");
    // Fires at once instead of waiting for the tower's own first shot, so the copy can be fetched
    // on the next line.
    tower->startKaiPao();
    Shell* shell = copy("arrow_1");
    ASSERT_NE(shell, nullptr);
    wait(0.5f);
    const engine::Node* picture = shell->getImageNode();
    // Half the size is added because the picture's position marks its lower left corner. The point
    // is taken before the hit, and it can be compared with the burst's position in the layer as
    // long as the layer is not shifted.
    const Vec2 middle = shell->convertToWorldSpace(
        picture->getPosition() + Vec2{picture->getContentSize().width / 2, picture->getContentSize().height / 2});
    // Contact can be reported again before the shell is dropped, so the second call stands for a
    // further frame of touching; it must add neither a death nor a burst.
    shell->CollisionWithRole(COLLISION_CONTACT);
    shell->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(shell->getCanCol());
    EXPECT_FALSE(shell->isVisible());
    EXPECT_TRUE(shell->getShouldRemove());
    ASSERT_EQ(bombs().size(), 1u);
    EXPECT_NEAR(bombs()[0]->getPositionX(), middle.x, 0.01);
    EXPECT_NEAR(bombs()[0]->getPositionY(), middle.y, 0.01);
    wait(0.2f);
    shots::save(play, "level9-tower-burst");
    wait(0.4f);
    EXPECT_TRUE(bombs().empty()) << "gone 0.1 s after its last frame";
}

TEST_F(ArrowTowerTest, AShellAtItsPathsEndBurstsHarmlessly)
{
    place<Shell>("arrow");
    heroine();
    auto* tower = place<Tower>("tower");
    tower->startKaiPao();
    Shell* shell = copy("arrow_1");
    ASSERT_NE(shell, nullptr);
    // 600 / 400 gives a flight of 1.5 s, so 1.45 s is just before its end and 1.55 s just after. A
    // shell sent by the tower's own timing at 1 s has flown about half a second by then, so the
    // single burst belongs to this one.
    wait(1.45f);
    EXPECT_FALSE(shell->getShouldRemove()) << "600 at 400 a second";
    wait(0.1f);
    EXPECT_TRUE(shell->getShouldRemove());
    EXPECT_FALSE(shell->getCanCol());
    EXPECT_EQ(bombs().size(), 1u);
    EXPECT_TRUE(runner->deaths.empty());
}

TEST_F(ArrowTowerTest, ATowerWithoutAnIntervalIsLoggedAndFiresOnce)
{
    play.expectLog("eagerTower");
    place<Shell>("arrow");
    heroine();
    auto* tower = place<Tower>("eagerTower");
    wait(3);
    EXPECT_EQ(tower->getShotCount(), 1);
    EXPECT_EQ(copies().size(), 1u);
}

// The face tiles and the mask.

class FaceTilesTest : public Level9BMechanismsTest {
protected:
    void tapTile(Tiles* tiles, int tile) { tapAt(1, centreOf(tiles->getTile(tile))); }
    // Tiles are numbered from 1, the array from 0. A state of 1 is the smiling face, 0 the other
    // one.
    static std::array<int, 3> states(const Tiles* tiles)
    {
        return {tiles->getState(1), tiles->getState(2), tiles->getState(3)};
    }
    // Reads what is drawn rather than the stored state, so that a state changed without its
    // picture is noticed. A tile without a child of this name counts as not smiling.
    static bool smiling(Tiles* tiles, int tile)
    {
        const auto& faces = tiles->getTile(tile)->getChildren();
        bool shown = false;
        for (engine::Node* face : faces)
            if (face->getName() == "xiaoLianImag")
                shown = face->isVisible();
        return shown;
    }
};

TEST_F(FaceTilesTest, ATapTurnsOnlyItsTileOverAndATouchEndingOffItChangesNothing)
{
    auto* tiles = place<Tiles>("tiles");
    auto* mask = place<Mask>("mask");
    heroine();
    EXPECT_EQ(states(tiles), (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(smiling(tiles, 3));
    EXPECT_FALSE(smiling(tiles, 1));
    tapTile(tiles, 2);
    EXPECT_EQ(states(tiles), (std::array<int, 3>{0, 1, 1}));
    EXPECT_TRUE(smiling(tiles, 2));
    tapTile(tiles, 2);
    EXPECT_EQ(states(tiles), (std::array<int, 3>{0, 0, 1}));
    EXPECT_FALSE(smiling(tiles, 2));

    // Pressed on one tile and lifted on another: neither may turn, so a tap needs both ends on the
    // same tile.
    press(1, centreOf(tiles->getTile(1)));
    lift(1, centreOf(tiles->getTile(2)));
    EXPECT_EQ(states(tiles), (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(tiles->isTouchEnabled());
    EXPECT_FALSE(mask->isOpened());
    EXPECT_FALSE(mask->getCanCol());
}

TEST_F(FaceTilesTest, TilesThreeThenOneOpenTheMaskWhoseBananaIsSolidAllTheWayDown)
{
    auto* tiles = place<Tiles>("tiles");
    auto* mask = place<Mask>("mask");
    heroine();
    EXPECT_EQ(mask->getNowPos(), Vec2(960, 340));
    // The answer is the first tile smiling alone: {0,0,1} becomes {0,0,0} with tile 3, then
    // {1,0,0} with tile 1. The mask must stay shut at the step between.
    tapTile(tiles, 3);
    EXPECT_FALSE(mask->isOpened());
    tapTile(tiles, 1);
    EXPECT_TRUE(tiles->isSolved());
    EXPECT_TRUE(mask->isOpened());
    EXPECT_TRUE(mask->getCanCol()) << "from the moment it starts to open";
    EXPECT_TRUE(playing(Mask::kOpenSound));
    EXPECT_EQ(mask->getMoveInDis(nullptr), Vec2(0, 0)) << "it does not sweep in from where it was last tested";
    // The end of the opening sound serves as the mark that the mouth is fully open; the banana's
    // descent is timed from there.
    ASSERT_TRUE(waitFor([&] { return !playing(Mask::kOpenSound); }, 1));
    EXPECT_EQ(mask->getNowPos(), Vec2(960, 340)) << "the mouth is open, the banana not yet down";
    wait(0.5f);
    EXPECT_LT(mask->getNowPos().y, 340) << "coming down";
    EXPECT_TRUE(mask->getCanCol());
    wait(0.6f);
    EXPECT_EQ(mask->getNowPos(), Vec2(960, 100));
    // The solid part is 220 wide and centred on the banana: 960 - 110 = 850. Its lower edge is at
    // the banana's own y and it reaches 40 up.
    EXPECT_EQ(mask->getCollisionRectByPosition(mask->getNowPos()), engine::Rect(850, 100, 220, 40));
    shots::save(play, "level9-mask-open");

    tapTile(tiles, 2);
    EXPECT_EQ(states(tiles), (std::array<int, 3>{1, 0, 0})) << "solved tiles take no more taps";
}

TEST_F(FaceTilesTest, TilesWithoutTheirMaskAreLoggedAndLeaveNoOpeningHeard)
{
    play.expectLog("tilesWithoutMask");
    auto* tiles = place<Tiles>("tilesWithoutMask");
    heroine();
    // Tapped in the opposite order to the test above and solved all the same. The missing partner
    // must not keep the tiles from finishing.
    tapTile(tiles, 1);
    tapTile(tiles, 3);
    EXPECT_TRUE(tiles->isSolved());
    EXPECT_FALSE(playing(Mask::kOpenSound));
}

// The statue shrine and its island.

class ShrineTest : public Level9BMechanismsTest {
protected:
    // Tests that need another shrine take this one off the stage and assign the new one here,
    // since the helpers below work on whatever this member points to.
    Shrine* shrine = nullptr;
    Island* island = nullptr;

    void SetUp() override
    {
        Level9BMechanismsTest::SetUp();
        shrine = place<Shrine>("shrine");
        island = place<Island>("island");
        heroine();
    }

    // The leaf's pivot, and a point on the leaf `r` below it when the leaf is turned `degrees` clockwise.
    Vec2 pivot() const { return worldOf(shrine->getLeafNode()); }
    Vec2 onLeaf(float degrees, float r = 130) const
    {
        // A leaf at rest hangs straight down, and turning clockwise carries its lower end to the
        // left, hence both minus signs. At 30 degrees and r 130 the point lies 65 left of the
        // pivot and about 112.6 below it.
        const float a = degrees * 3.14159265f / 180;
        return pivot() + Vec2{-r * std::sin(a), -r * std::cos(a)};
    }
    // A finger that follows the leaf round from one angle to another, a degree a frame.
    void turnLeaf(float from, float to)
    {
        press(1, onLeaf(from));
        const int steps = static_cast<int>(std::fabs(to - from));
        for (int i = 1; i <= steps; ++i)
            moveFinger(1, onLeaf(from + (to - from) * static_cast<float>(i) / steps));
        lift(1, onLeaf(to));
    }
    void openLeaf()
    {
        // Sets the angle directly to save the long drag, but still taps, because the release is
        // what checks the angle and moves the shrine on. The wait covers the snap.
        shrine->getLeaf()->setRotation(30);
        tapAt(1, onLeaf(30));
        wait(0.15f);
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may simply follow from this one.
        ASSERT_EQ(shrine->getStep(), Shrine::Step::LooseBall);
    }
    void dropLooseBallOn(int slot)
    {
        // Both centres are read when the drag begins, so the slot's ball must already be at rest;
        // the wait lets the exchange settle for the next call.
        dragFinger(centreOf(shrine->getLooseBall()), centreOf(shrine->getSlotBall(slot)));
        wait(0.5f);
    }
    void swap(int a, int b)
    {
        dragFinger(centreOf(shrine->getSlotBall(a)), centreOf(shrine->getSlotBall(b)), 4);
        wait(0.3f);
    }
    std::array<int, 6> kinds() const
    {
        // Slot 6 has a kind even while it is empty and hidden, so the result is complete at any
        // step.
        std::array<int, 6> tags{};
        for (int slot = 1; slot <= 6; ++slot)
            tags[slot - 1] = shrine->getSlotBall(slot)->getTag();
        return tags;
    }
    void solveBalls()
    {
        // Kinds after the loose ball: {2,4,5,1,3,6}. Swapping 1 and 2 gives {4,2,5,1,3,6}, 3 and 4
        // gives {4,2,1,5,3,6}, and 4 and 5 gives {4,2,1,3,5,6}, the order wanted. The order of the
        // swaps matters, as each names slots and not balls.
        openLeaf();
        dropLooseBallOn(6);
        for (auto [a, b] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{4, 5}})
            swap(a, b);
        wait(0.6f);
        ASSERT_EQ(shrine->getStep(), Shrine::Step::Crystal);
    }
    void setCrystal()
    {
        dragFinger(worldOf(shrine->getCrystal()), worldOf(shrine->getStandCrystal()));
        wait(0.2f);
        ASSERT_EQ(shrine->getStep(), Shrine::Step::Lever);
    }
    // Presses the lever's knob, pulls it down by `distance` in steps of 5 and lets go.
    void pullLever(float distance)
    {
        // The grip is taken from where the lever stands now, so a second pull carries on from the
        // first. A distance that is no multiple of 5 is rounded up: 12 pulls 15. The small
        // allowance keeps a rounding error in the distance from adding a step.
        Vec2 at = centreOf(shrine->getLever()) + Vec2{0, 20};
        press(1, at);
        for (float pulled = 0; pulled < distance - 0.01f; pulled += 5) {
            at.y -= 5;
            moveFinger(1, at);
        }
        play.step();
        lift(1, at);
    }
};

TEST_F(ShrineTest, TheLeafTurnsOnlyClockwiseAndNoFurtherThanThirtyDegrees)
{
    EXPECT_FALSE(shrine->getCanCol());
    shots::save(play, "level9-shrine-start");
    turnLeaf(0, -20);
    EXPECT_FLOAT_EQ(shrine->getLeaf()->getRotation(), 0) << "counter-clockwise does nothing";
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Leaf);

    press(1, onLeaf(0));
    for (int degrees = 2; degrees <= 20; degrees += 2)
        moveFinger(1, onLeaf(static_cast<float>(degrees)));
    // The tolerance leaves room for the leaf to lag the finger by one step of 2 degrees.
    EXPECT_NEAR(shrine->getLeaf()->getRotation(), 19, 2) << "it follows the finger";
    EXPECT_TRUE(playing(Shrine::kLeafSound));
    play.step();
    play.step();
    EXPECT_FALSE(playing(Shrine::kLeafSound)) << "still, it is silent";
    // From 32 on the finger is kept at 31, one degree past the stop, so it goes on pressing
    // against the end without running far off the leaf.
    for (int degrees = 22; degrees <= 44; degrees += 2)
        moveFinger(1, onLeaf(std::min(static_cast<float>(degrees), 31.f)));
    play.step();
    EXPECT_FLOAT_EQ(shrine->getLeaf()->getRotation(), 30) << "held at its end";
    lift(1, onLeaf(30));
    EXPECT_FALSE(playing(Shrine::kLeafSound));
    wait(0.15f);
    EXPECT_EQ(shrine->getStep(), Shrine::Step::LooseBall);
}

TEST_F(ShrineTest, ALeafLetGoWithinHalfADegreeOfItsEndSnapsThereAndOpensTheNextStep)
{
    const struct {
        float at;
        Shrine::Step step;
        float rests;
    } releases[] = {{29.4f, Shrine::Step::Leaf, 29.4f}, {29.6f, Shrine::Step::LooseBall, 30}};
    // 29.4 is 0.6 short of the end and stays; 29.6 is 0.4 short and snaps to 30. The row that
    // stays has to come first, since the other one takes the shrine past the leaf step.
    for (const auto& r : releases) {
        shrine->getLeaf()->setRotation(r.at);
        tapAt(1, onLeaf(r.at));
        if (r.step == Shrine::Step::LooseBall) {
            EXPECT_FALSE(shrine->isTouchEnabled()) << "no touch while it snaps";
        }
        wait(0.15f);
        EXPECT_EQ(shrine->getStep(), r.step) << r.at;
        EXPECT_FLOAT_EQ(shrine->getLeaf()->getRotation(), r.rests) << r.at;
        EXPECT_TRUE(shrine->isTouchEnabled());
    }
}

// Where the loose ball is dropped and the kinds the slots then hold.
struct LooseDrop {
    // From 1 to 6; 0 stands for a drop beside every slot.
    int slot;
    std::array<int, 6> kinds;
};

TEST_F(ShrineTest, TheLooseBallGoesIntoTheSlotItIsDroppedOnAndTheBallThereMovesToTheEmptyOne)
{
    // The slots start as {2,4,5,1,3} with the sixth empty, and the loose ball is kind 6. Dropped
    // on slot 2 it takes that place, and the 4 that was there moves to slot 6.
    const LooseDrop drops[] = {
        {6, {2, 4, 5, 1, 3, 6}},
        {2, {2, 6, 5, 1, 3, 4}},
        // Dropped beside every slot: the empty one.
        {0, {2, 4, 5, 1, 3, 6}},
    };
    for (const LooseDrop& d : drops) {
        // The loose ball can be placed once per shrine, so each row gets a fresh one.
        shrine->removeFromParent();
        shrine = place<Shrine>("shrine");
        openLeaf();
        EXPECT_FALSE(shrine->getSlotBall(6)->isVisible());
        // Both places are noted before the drop, because afterwards the balls have moved and can
        // no longer tell where the slots were.
        const Vec2 empty = shrine->getSlotBall(6)->getPosition();
        const Vec2 spot = d.slot ? shrine->getSlotBall(d.slot)->getPosition() : empty;
        if (d.slot)
            dropLooseBallOn(d.slot);
        else
            dragFinger(centreOf(shrine->getLooseBall()), centreOf(shrine->getLooseBall()) + Vec2{0, 150});
        wait(0.5f);
        EXPECT_EQ(kinds(), d.kinds) << d.slot;
        EXPECT_EQ(shrine->getStep(), Shrine::Step::Swap) << d.slot;
        EXPECT_FALSE(shrine->getLooseBall()->isVisible());
        const int placed = d.slot ? d.slot : 6;
        EXPECT_TRUE(shrine->getSlotBall(placed)->isVisible());
        EXPECT_EQ(shrine->getSlotBall(placed)->getPosition(), spot) << d.slot;
        EXPECT_EQ(shrine->getSlotBall(6)->getPosition(), empty) << d.slot;
    }
}

TEST_F(ShrineTest, SwapsIntoTheTabletsOrderBringTheCrystalAndABallDroppedBesideThemGoesBack)
{
    openLeaf();
    dropLooseBallOn(6);
    const Vec2 home = shrine->getSlotBall(1)->getPosition();
    // Ends 120 above the row, on no other ball, so it has to slide home and leave the kinds as
    // they were.
    dragFinger(centreOf(shrine->getSlotBall(1)), centreOf(shrine->getSlotBall(1)) + Vec2{0, 120}, 4);
    wait(0.3f);
    EXPECT_EQ(shrine->getSlotBall(1)->getPosition(), home);
    EXPECT_EQ(kinds(), (std::array<int, 6>{2, 4, 5, 1, 3, 6}));

    swap(1, 2);
    swap(3, 4);
    EXPECT_EQ(kinds(), (std::array<int, 6>{4, 2, 1, 5, 3, 6}));
    // Neighbouring slots are 100 apart. The kinds alone could change without the pictures moving,
    // so the positions are checked as well.
    EXPECT_EQ(shrine->getSlotBall(3)->getPosition().x + 100, shrine->getSlotBall(4)->getPosition().x)
        << "the balls changed places";
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Swap);
    EXPECT_EQ(shrine->getCrystal()->getOpacity(), 0);
    swap(4, 5);
    EXPECT_EQ(kinds(), (std::array<int, 6>{4, 2, 1, 3, 5, 6}));
    // The swap helper has waited 0.3 s by now, which is still within the fade; the following 0.6 s
    // take it to the end.
    EXPECT_FALSE(shrine->isTouchEnabled()) << "while the crystal fades in";
    wait(0.6f);
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Crystal);
    EXPECT_EQ(shrine->getCrystal()->getOpacity(), 255);
    EXPECT_TRUE(shrine->getStandCrystal()->isVisible());
    EXPECT_EQ(shrine->getStandCrystal()->getOpacity(), 50);
    shots::save(play, "level9-shrine-crystal");
}

TEST_F(ShrineTest, ACrystalDroppedBesideItsStandGoesBackAndOneOnItIsSet)
{
    solveBalls();
    const Vec2 start = shrine->getCrystal()->getPosition();
    const Vec2 stand = worldOf(shrine->getStandCrystal());
    // 61 off along x misses, while 59 off along both axes hits. The second point is about 83 away
    // in a straight line, so the limit applies to each axis by itself and is not a circle.
    dragFinger(worldOf(shrine->getCrystal()), stand + Vec2{61, 0});
    wait(0.3f);
    EXPECT_EQ(shrine->getCrystal()->getPosition(), start);
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Crystal);
    dragFinger(worldOf(shrine->getCrystal()), stand + Vec2{59, -59});
    wait(0.15f);
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Lever);
    EXPECT_FALSE(shrine->getCrystal()->isVisible());
    EXPECT_EQ(shrine->getStandCrystal()->getOpacity(), 255);
}

TEST_F(ShrineTest, TheLeverLowersTheIslandByItsShareOfTheStrokeAndStaysWhereItIsLetGo)
{
    solveBalls();
    setCrystal();
    EXPECT_FLOAT_EQ(island->getPositionY(), 500);
    EXPECT_FLOAT_EQ(island->getLoweredY(), 360);
    // The stroke is 70 and the island's way 500 - 360 = 140, so it sinks 2 for each 1 of the
    // lever: 35 down gives 500 - 70 = 430.
    const float top = shrine->getLeverStart().y;
    island->recardLastPos(island->getNowPos());

    pullLever(35);
    EXPECT_FLOAT_EQ(shrine->getLever()->getPositionY(), top - 35);
    EXPECT_FLOAT_EQ(island->getPositionY(), 430) << "half its way";
    EXPECT_FLOAT_EQ(island->getMoveInDis(nullptr).y, -70) << "she sinks with it";
    EXPECT_FALSE(playing(Shrine::kIslandSound));
    wait(0.5f);
    EXPECT_FLOAT_EQ(island->getPositionY(), 430);

    // Pushed up it does not move; the next pull goes on from where the lever is.
    Vec2 at = centreOf(shrine->getLever()) + Vec2{0, 20};
    press(1, at);
    moveFinger(1, at + Vec2{0, 10});
    play.step();
    EXPECT_FLOAT_EQ(shrine->getLever()->getPositionY(), top - 35);
    lift(1, at + Vec2{0, 10});
    // 35 + 50 would be 85, so the lever stops at its full stroke of 70 and the island at its
    // lowest place.
    pullLever(50);
    EXPECT_FLOAT_EQ(shrine->getLever()->getPositionY(), top - 70);
    EXPECT_FLOAT_EQ(island->getPositionY(), 360);
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Done);
    EXPECT_FALSE(playing(Shrine::kIslandSound));
    shots::save(play, "level9-shrine-done");

    // Neither a check point nor her death undoes a finished shrine, and the lever no longer moves
    // the island.
    shrine->onCheckPonit(0);
    shrine->roleDiedCall();
    pullLever(20);
    EXPECT_FLOAT_EQ(island->getPositionY(), 360) << "solved, it stays so";
}

TEST_F(ShrineTest, AShrineWithoutItsIslandIsLoggedAndItsLeverStillFinishes)
{
    play.expectLog("shrineWithoutIsland");
    // The shrine from SetUp goes first, so that the fingers reach the new one alone; the island
    // stays on the stage as a witness.
    shrine->removeFromParent();
    shrine = place<Shrine>("shrineWithoutIsland");
    solveBalls();
    setCrystal();
    // More than the full stroke of 70, so the lever is sure to reach its end.
    pullLever(80);
    EXPECT_EQ(shrine->getStep(), Shrine::Step::Done);
    EXPECT_FALSE(playing(Shrine::kIslandSound));
    EXPECT_FLOAT_EQ(island->getPositionY(), 500) << "another shrine's island is left alone";
}

} // namespace
