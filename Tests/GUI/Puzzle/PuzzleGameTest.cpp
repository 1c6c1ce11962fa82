// The runner's rules on the test part that a playthrough cannot show by itself: what a part is built into,
// terrain switches, lookups and removals, the camera's bounds and lag, the carry back, and the shakes.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleGameLevels.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Ui/Button.h"

#include <optional>
#include <typeindex>

using namespace puzzletest;

namespace {

// The size the test part's map must have. The camera limits and the number of scenery copies
// checked below follow from the width.
constexpr float kMapWidth = 2048;
constexpr float kMapHeight = 800;

// A solid obstacle that answers the heroine as a test says: its kind, where she ends up (or where she was
// going), and how far it moved since the last step. It keeps the place she was going to in each test.
class ScriptedSolid : public BaseObsControl {
public:
    // The solid is autoreleased, so the caller has to give it a parent or a list entry that keeps
    // it.
    static ScriptedSolid* make(const std::string& type)
    {
        auto* solid = new ScriptedSolid;
        solid->init();
        solid->autorelease();
        solid->setBaseType(type);
        return solid;
    }

    ColStruct colWithRole(PuzzleRole*, const engine::Vec2& will) override
    {
        // Keeps the place she was going to, after a ride's move has been added. The tests read the
        // last entry to see that move and the count to see whether the solid was asked at all.
        asked.push_back(will);
        // With no answer set she may go where she was going; with one she is put there, whatever
        // the kind says.
        return {answer.value_or(will), getPosition(), kind};
    }
    engine::Vec2 getMoveInDis(PuzzleRole*) override { return moveIn; }

    int kind = COLLISION_NONE;
    std::optional<engine::Vec2> answer;
    engine::Vec2 moveIn;
    std::vector<engine::Vec2> asked;
};

// Two ways of stepping are used here: play.step() runs the whole game by frames, while step()
// calls the runner once. Tests that use scripted() first take the form off the update schedule, so
// that the runner is not stepped twice.
class PuzzleGameTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        openStage();
        ASSERT_TRUE(heroine());
    }

    std::vector<std::string> names(PuzzleBaseGame::ObstacleList& list)
    {
        std::vector<std::string> out;
        // Keeps the order of the list, which lets the tests compare it with the order in the map.
        for (const auto& obstacle : list)
            out.push_back(obstacle->getName());
        return out;
    }

    // A plain solid obstacle of that name, standing off the path.
    BaseObsControl* extraSolid(const std::string& name)
    {
        BaseObsControl* obstacle = PuzzlePublic::createObsWithValueArr(9, "Grond");
        // At y 700 it is far above the ground at 360, so she does not meet it.
        engine::ValueMap values{{"x", 0}, {"y", 700}, {"width", 10}, {"height", 10}, {"name", name}};
        obstacle->initWithValueArr(values);
        runner()->getContentHolder("MidObj1")->addChild(obstacle);
        // Both are needed: the holder puts the node on the stage, and the list is where the runner
        // looks for solids.
        runner()->getColArr().emplace_back(obstacle);
        return obstacle;
    }

    // A scripted solid at the end of the solid list; the form stops stepping, so each test step is one call.
    ScriptedSolid* scripted(const std::string& type = "scripted")
    {
        form()->unscheduleUpdate();
        ScriptedSolid* solid = ScriptedSolid::make(type);
        runner()->getContentHolder("MidObj1")->addChild(solid);
        // Added last, so it is asked after the solids of the map.
        runner()->getColArr().emplace_back(solid);
        return solid;
    }

    void step() { runner()->onUpdate(1.f / kFramesPerSecond); }
};

TEST_F(PuzzleGameTest, APartIsBuiltIntoTheFormInMapOrderWithTheSceneryCopiedAcross)
{
    PuzzleBaseGame* game = runner();
    // Solids and the obstacles she meets or picks up are kept in two lists, and a lookup in one
    // does not see the other.
    EXPECT_EQ(names(game->getColArr()), std::vector<std::string>{"block1"});
    EXPECT_EQ(
        names(game->getPickArr()), (std::vector<std::string>{"save1", "prop1", "pit1", "pit2", "guide1", "jitan1"}));
    EXPECT_EQ(game->getMapSize(), engine::Size(kMapWidth, kMapHeight));
    EXPECT_EQ(game->getSceneSize(), engine::Size(kMapWidth, kMapHeight - 320));
    EXPECT_EQ(game->getSavePosition(), engine::Vec2(100, 360)) << "her start on the ground under her x";
    // Before any check point is reached, the range is the whole width of the map.
    EXPECT_EQ(game->getSaveRange(), kMapWidth);
    EXPECT_EQ(game->getCheckPointTag(), 1);
    EXPECT_TRUE(game->parallaxOn);

    // A 640-high window shows map y 224 at its bottom; the terrain answers in map coordinates.
    EXPECT_EQ(game->getContentHolder("MidObj1")->getPosition(), engine::Vec2(0, -224));
    EXPECT_EQ(game->getContentHolder("MidBlock1")->getChildByName("MidBlock1")->getParent(),
        game->getContentHolder("MidBlock1"))
        << "the painted ground moved into its holder";
    EXPECT_EQ(game->getTerrainHolder()->getParent(), form());
    EXPECT_EQ(game->getTerrainHolder()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(form()->getMidLayer()->getChildrenCount(), 5u) << "sky, three far planes and the world; the map is gone";

    // Far factors 0.2 and 0.5 need one copy of a 1136-wide plane over a 2048-wide map; the plane without
    // width gets none, and FarLayer2 is never copied.
    EXPECT_EQ(game->getFarHolder(0)->getChildrenCount(), 3u);
    EXPECT_EQ(game->getFarHolder(1)->getChildrenCount(), 2u);
    // The copy begins where the plane ends. At factor 0.5 and the camera's farthest place, 1012,
    // the plane has moved 506 and the window shows it up to 1642: past one width of 1136 but
    // within two, 2272.
    EXPECT_EQ(game->getFarHolder(1)->getChildren()[1]->getPositionX(), 1136);
    EXPECT_EQ(game->getFarHolder(2)->getChildrenCount(), 1u);
}

TEST_F(PuzzleGameTest, ADisabledTerrainEdgeIsNotGroundUntilItIsSwitchedOn)
{
    PuzzleBaseGame* game = runner();
    engine::Node* lift = game->getDiXingByName("lift");
    ASSERT_TRUE(lift);
    // An x with no active ground under it answers 0.
    EXPECT_EQ(game->getPosyByPosx(1350), 0) << "the map starts it switched off";
    game->setDiXingEffect(lift, true);
    // The switch works at once, with no step needed before the next question.
    EXPECT_FLOAT_EQ(game->getPosyByPosx(1350), 360);
    game->setDiXingEffect(lift, false);
    EXPECT_EQ(game->getPosyByPosx(1350), 0);
    EXPECT_EQ(game->getDiXingByName("nowhere"), nullptr);
    EXPECT_FLOAT_EQ(game->getPosyByPosx(200), 360);
}

TEST_F(PuzzleGameTest, LookupsFindTheFirstOfANameAndRemovalByPointerTakesTheFirstOut)
{
    PuzzleBaseGame* game = runner();
    BaseObsControl* first = extraSolid("twin");
    BaseObsControl* second = extraSolid("twin");
    EXPECT_EQ(game->getObsInColArr("twin"), first);
    EXPECT_EQ(game->getObsInPickArr("twin"), nullptr);
    // Given the second twin, the call drops the first: the entry is found by name, so with equal
    // names the obstacle passed in is not the one that leaves.
    game->removeObsInColArr(second);
    EXPECT_EQ(game->getObsInColArr("twin"), second) << "the first of that name left the list";
    EXPECT_TRUE(first->getParent()) << "its node stays on the stage";

    game->removeObsInPickArr("nothing of this name");
    // A name that matches nothing leaves all six entries where they were.
    EXPECT_EQ(game->getPickArr().size(), 6u);
    game->removeObsInPickArr(game->getObsInPickArr("pit1"));
    EXPECT_EQ(game->getObsInPickArr("pit1"), nullptr);
}

TEST_F(PuzzleGameTest, AFlaggedObstacleIsHiddenAtTheEndOfItsStepAndLeavesATenthOfASecondLater)
{
    // Holds a reference of its own, so the obstacle can still be asked for its parent after the
    // runner has let go of it.
    engine::RefPtr<BaseObsControl> prop(runner()->getObsInPickArr("prop1"));
    prop->setShouldRemove(true);
    play.step();
    // Within one step it is out of the list and hidden, yet its node is still on the stage. It
    // goes later, so code still running in that step does not lose it.
    EXPECT_EQ(runner()->getObsInPickArr("prop1"), nullptr);
    EXPECT_FALSE(prop->isVisible());
    EXPECT_TRUE(prop->getParent());
    // At 60 frames a second a tenth of a second is six frames, so seven are past it.
    play.step(7);
    EXPECT_FALSE(prop->getParent());
}

TEST_F(PuzzleGameTest, APlatformSheLandsOnCarriesHerByItsMoveUntilSheNoLongerLandsOnIt)
{
    ScriptedSolid* platform = scripted();
    heroine()->setPosition(200, 360);
    platform->kind = COLLISION_TOP;
    platform->answer = engine::Vec2(200, 400);
    // She is falling, so the landing has a speed to end.
    heroine()->setBaseSpeed({0, -300});
    step();
    EXPECT_EQ(runner()->getRideObstacle(), platform);
    EXPECT_TRUE(heroine()->getIsOnRoad()) << "on the platform, above the ground";
    EXPECT_EQ(heroine()->getBaseSpeed().y, heroine()->getInitBaseSpeed().y) << "landing ends the fall";
    EXPECT_EQ(at(), engine::Vec2(200, 400));

    // Ridden, its move of the last step is added to where she goes before anything tests her.
    platform->moveIn = {5, 2};
    // With no answer the platform lets her go where she was going, and what it records is that
    // place: 200 plus the move of 5.
    platform->answer.reset();
    step();
    EXPECT_NEAR(platform->asked.back().x, 205, 0.01f);
    EXPECT_EQ(runner()->getRideObstacle(), platform);

    // A step that is no landing lets go of it: the step after is not carried.
    platform->kind = COLLISION_NONE;
    step();
    EXPECT_EQ(runner()->getRideObstacle(), nullptr);
    // Read after the step that let go, because that step was still carried. The platform's move
    // stays at 5, so an unchanged x in the next step shows that the ride is over.
    float x = at().x;
    step();
    EXPECT_NEAR(platform->asked.back().x, x, 0.01f);
}

TEST_F(PuzzleGameTest, AHeadHitEndsTheRiseAndTheGroundCatchesHerHalfAPointAboveIt)
{
    ScriptedSolid* ceiling = scripted();
    heroine()->setPosition(200, 360);
    heroine()->setBaseSpeed({0, 700});
    ceiling->kind = COLLISION_BELOW;
    // The ceiling stops her at 380, above the ground, so hitting it must not count as standing.
    ceiling->answer = engine::Vec2(200, 380);
    step();
    EXPECT_EQ(heroine()->getBaseSpeed().y, heroine()->getInitBaseSpeed().y);
    EXPECT_FALSE(heroine()->getIsOnRoad());

    ceiling->kind = COLLISION_NONE;
    struct Case {
        float above;
        bool caught;
    };
    // The ceiling now just places her. At 360.5 she is set down on 360, at 360.6 she stays in the
    // air, and at 340, below the ground, she is lifted to 360.
    for (Case c : {Case{0.5f, true}, Case{0.6f, false}, Case{-20, true}}) {
        ceiling->answer = engine::Vec2(200, 360 + c.above);
        step();
        EXPECT_EQ(heroine()->getIsOnRoad(), c.caught) << c.above << " above the ground";
        EXPECT_FLOAT_EQ(at().y, c.caught ? 360 : 360 + c.above);
    }
}

TEST_F(PuzzleGameTest, OnTheSledNothingElseIsTestedAndNeitherTheMapsEdgeNorTheGroundHoldHer)
{
    // The type alone makes it a sled. It comes before the other solid in the list.
    ScriptedSolid* sled = scripted(PuzzleBaseGame::kSledType);
    ScriptedSolid* other = scripted();
    heroine()->setPosition(200, 360);
    sled->kind = COLLISION_TOP;
    sled->answer = engine::Vec2(200, 360);
    step();
    ASSERT_EQ(runner()->getRideObstacle(), sled);
    // The landing step asked the other solid too, so the count is taken afterwards and must not
    // grow during the ride.
    size_t othersTests = other->asked.size();

    sled->setCanCol(false);
    // Outside both limits at once: 20 left of the map and 60 below the ground.
    sled->answer = engine::Vec2(-20, 300);
    step();
    EXPECT_EQ(other->asked.size(), othersTests) << "only the sled is asked";
    // Once in the landing step and once in this one.
    EXPECT_EQ(sled->asked.size(), 2u) << "whether or not it takes collisions";
    EXPECT_EQ(at(), engine::Vec2(-20, 300)) << "left of x 0 and below the ground";
    EXPECT_TRUE(heroine()->getIsOnRoad());

    // Off the sled the same answer is clamped to the map and lifted onto the ground.
    sled->kind = COLLISION_NONE;
    sled->setCanCol(true);
    step();
    // The ride is looked at when the step begins, so the limits come back one step after she
    // leaves the sled.
    EXPECT_EQ(at(), engine::Vec2(-20, 300)) << "the step that lets go of the sled is still its own";
    step();
    // The answer is still (-20, 300): x is raised to 0 and y to the ground at 360.
    EXPECT_EQ(at(), engine::Vec2(0, 360));
}

TEST_F(PuzzleGameTest, TheCameraStaysInsideTheMapAndTheCheckPointsRangeAndMovesAtMost30AStep)
{
    PuzzleBaseGame* game = runner();
    // From here the camera moves just when the test calls it, so the calls can be counted.
    form()->unscheduleUpdate();
    engine::Node* world = game->getWorldHolder();
    EXPECT_EQ(world->getPosition(), engine::Vec2(0, 0)) << "she stands left of a third of the screen";

    heroine()->setPosition(1900, 360);
    game->setRoleInCenter();
    EXPECT_EQ(world->getPosition(), engine::Vec2(-30, 0));
    // A hundred calls can cover 3000 points. The farthest way here is 1012, done in 34, so the
    // camera has settled long before the loop ends.
    for (int i = 0; i < 100; ++i)
        game->setRoleInCenter();
    // Her start x plus the map's width bounds the right edge: 1136 - (100 + 2048).
    EXPECT_EQ(world->getPosition(), engine::Vec2(-1012, 0));
    // A far plane follows the world by its own factor: 1012 * 0.2 gives 202.4, and 0.8 gives
    // 809.6.
    EXPECT_EQ(game->getFarHolder(0)->getPositionX(), -1012 * 0.2f);
    EXPECT_EQ(game->getFarHolder(2)->getPositionX(), -1012 * 0.8f);

    game->setSaveNode(2, {900, 360}, 600);
    for (int i = 0; i < 100; ++i)
        game->setRoleInCenter();
    // The new check point ends the range at 900 + 600 = 1500, so the right limit is -364 and the
    // camera comes back from -1012, although she still stands at 1900.
    EXPECT_EQ(world->getPositionX(), 1136 - (900 + 600));

    heroine()->setPosition(10, 360);
    for (int i = 0; i < 100; ++i)
        game->setRoleInCenter();
    EXPECT_EQ(world->getPosition(), engine::Vec2(0, 0)) << "never left of the map's x 0";
}

// The form stops stepping the runner from her death to the revive, so nothing leaves the lists meanwhile;
// the carry back is stepped again, and a flagged obstacle goes in it although she is not yet playing.
TEST_F(PuzzleGameTest, FlaggedObstaclesStayListedFromDeathToTheReviveAndLeaveDuringTheCarryBack)
{
    PuzzleBaseGame* game = runner();
    // Kept by the test, so its visibility can be read after it has left the list.
    engine::RefPtr<BaseObsControl> prop(game->getObsInPickArr("prop1"));
    game->roleDiedColImmediatelyObs(10);
    // Flagged after the death, when the lists are no longer cleared.
    prop->setShouldRemove(true);
    play.step(kFramesPerSecond);
    EXPECT_EQ(game->getObsInPickArr("prop1"), prop.get());
    EXPECT_TRUE(prop->isVisible());

    // Posted directly, in place of the button in the revive dialog.
    engine::Notifications::instance().post("Not_Game_Revive");
    play.step();
    // A single step has passed and the carry has just begun: she still counts as dead while the
    // flagged obstacle is already gone.
    EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_DEAD);
    EXPECT_EQ(game->getObsInPickArr("prop1"), nullptr);
    EXPECT_FALSE(prop->isVisible());
}

TEST_F(PuzzleGameTest, ADeathIsHeardByEveryObstacleAndTheReviveCarriesHerBackAt1500PointsASecond)
{
    PuzzleBaseGame* game = runner();
    guitest::BroadcastCounter died(BaseObsControl::kRoleDiedEvent);
    int heardTag = 0;
    // Any listed obstacle could carry the listener; it is to hear the tag of the check point she
    // is carried to.
    game->getObsInPickArr("guide1")->setOnCheckCallListener([&](int tag) { heardTag = tag; });
    game->setSaveNode(3, {100, 360}, kMapWidth);
    // 3000 points from the check point, which at 1500 a second is a carry of two seconds.
    heroine()->setPosition(3100, 360);
    game->roleDiedColImmediatelyObs(10);
    EXPECT_EQ(died.count, 1);
    EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_DEAD);
    EXPECT_FALSE(form()->isWinTouchEnabled());

    engine::Notifications::instance().post("Not_Game_Revive");
    play.step(61);
    // After one second she should be at 3100 - 1500 = 1600. The margin of 30 covers one frame of
    // the carry, which is 25 points at 60 frames a second.
    EXPECT_NEAR(at().x, 1600, 30) << "halfway after one of the two seconds";
    play.step(61);
    EXPECT_EQ(at(), engine::Vec2(100, 360));
    EXPECT_EQ(heardTag, 3);
    EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_DEAD) << "she is handed back 2.5 s later";
    // The extra frame takes the wait just past the 2.5 seconds.
    play.step(kFramesPerSecond * 5 / 2 + 1);
    EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_PLAYING);
    EXPECT_TRUE(form()->isWinTouchEnabled());
}

TEST_F(PuzzleGameTest, AShakeTakesInputAndTheCameraAndPutsTheWorldBackWhereItWas)
{
    PuzzleBaseGame* game = runner();
    engine::Node* world = game->getWorldHolder();
    // Read before the shake starts, as the place that stopping must return to exactly.
    engine::Vec2 rest = world->getPosition();
    game->startSceneShake(false);
    EXPECT_FALSE(form()->isWinTouchEnabled());
    // The camera would otherwise set the world's position while the shake is moving it.
    EXPECT_FALSE(game->getRoleCenterEnable());
    // Called while the first shake is still running: it is ignored, whatever its argument.
    game->startSceneShake(true);
    play.step(10);
    EXPECT_EQ(form()->getMidLayer()->getPosition(), engine::Vec2(0, 0)) << "a second shake changes nothing";
    game->stopSceneShake();
    EXPECT_EQ(world->getPosition(), rest);
    EXPECT_TRUE(form()->isWinTouchEnabled());
    EXPECT_TRUE(game->getRoleCenterEnable());
    play.step(10);
    // The position was right when the shake stopped; ten more frames would show a cycle that was
    // left running.
    EXPECT_EQ(world->getPosition(), rest) << "no cycle runs on";
    // Stopping when nothing shakes must leave input on.
    game->stopSceneShake();
    EXPECT_TRUE(form()->isWinTouchEnabled());
}

TEST_F(PuzzleGameTest, TheMidLayerShakesOfKindsOneAndTwoEndWhereTheyBegan)
{
    engine::Node* mid = form()->getMidLayer();
    form()->sceneShake(3);
    // Kind 3 starts no action on the middle layer.
    EXPECT_EQ(mid->getActionByTag(PuzzleGameForm::kShakeTag), nullptr);
    form()->sceneShake(1);
    play.step(3);
    EXPECT_NE(mid->getPosition(), engine::Vec2(0, 0));
    // Started while the layer is off its place. If the new shake took that place as its rest, the
    // layer would end there and drift further with each shake.
    form()->sceneShake(1);
    EXPECT_EQ(mid->getPosition(), engine::Vec2(0, 0)) << "a second shake starts again from the rest";
    play.step(20);
    EXPECT_EQ(mid->getPosition(), engine::Vec2(0, 0));
    // The second kind is checked at its end, ten frames later, and must come back to the same
    // rest.
    form()->sceneShake(2);
    play.step(10);
    EXPECT_EQ(mid->getPosition(), engine::Vec2(0, 0));
}

// Runs its tests in a window 80 higher than the usual one. The size is shared by the suites, so it
// is set before the stage opens and put back afterwards; otherwise later suites would be laid out
// for the taller window.
class PuzzleGameTallTest : public PuzzleStageTest {
protected:
    static void SetUpTestSuite() { window = {1136, 720}; }
    static void TearDownTestSuite() { window = {1136, 640}; }
};

TEST_F(PuzzleGameTallTest, ATallerWindowRaisesTheWorldTheButtonsAndTheLetterboxByHalfItsExtraHeight)
{
    // A fatal failure inside openStage() returns from that function alone. The wrapper ends the
    // test as well, before it uses a form that may not be there.
    ASSERT_NO_FATAL_FAILURE(openStage());
    // Half of the extra 80 is 40, and -224 + 40 = -184.
    EXPECT_EQ(runner()->getContentHolder("MidObj1")->getPosition(), engine::Vec2(0, -184));
    EXPECT_EQ(runner()->getContentHolder("BackBlock1")->getPosition(), engine::Vec2(0, -184));
    EXPECT_EQ(runner()->getTerrainHolder()->getPosition(), engine::Vec2(0, 0)) << "terrain stays in map coordinates";
    EXPECT_EQ(form()->getUiLayer2()->getPosition(), engine::Vec2(0, 40));
    EXPECT_EQ(form()->getUpBtn()->getParent()->getPosition(), engine::Vec2(0, 40));
    engine::Node* letterbox = nullptr;
    // The letterbox is known here by its z order, 199, among the form's direct children.
    for (engine::Node* child : form()->getChildren())
        if (child->getLocalZOrder() == 199)
            letterbox = child;
    ASSERT_TRUE(letterbox);
    EXPECT_EQ(letterbox->getPosition(), engine::Vec2(0, 40));
}

// Opens no stage, so the runners are created by the tests themselves and can be compared without a
// part being built.
class PuzzleRunnerChoiceTest : public PuzzleStageTest { };

TEST_F(PuzzleRunnerChoiceTest, TheLevelNumberChoosesTheRunnerOfItsGameLevelWithFiveAndSixExchanged)
{
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    // Creating a runner without an open form logs this message, so it is announced before the
    // first one.
    play.expectLog("the adventure form is not open");
    struct Row {
        int levelNumber;
        int gameLevel;
        std::type_index runner;
    };
    const Row rows[] = {
        {1, 1, typeid(PuzzleGame1)},
        {4, 4, typeid(PuzzleGame4)},
        {5, 6, typeid(PuzzleGame6)},
        {6, 5, typeid(PuzzleGame5)},
        {9, 9, typeid(PuzzleGame9)},
        {10, 10, typeid(PuzzleGame9)},
        {11, 11, typeid(PuzzleGame11)},
        {12, 12, typeid(PuzzleGame12)},
    };
    for (const Row& row : rows) {
        // No adventure form is open, so nothing is built; the runner comes back all the same.
        PuzzleBaseGame* game = PuzzleBaseGame::create(row.levelNumber, 1);
        // Needed before the typeid below, which throws when it is given a null pointer's target.
        ASSERT_TRUE(game) << row.levelNumber;
        // typeid on the object gives its real class, not the base class of the pointer. Level 10
        // shares the runner class of level 9, so its game level has to be checked as well.
        EXPECT_EQ(std::type_index(typeid(*game)), row.runner) << "level number " << row.levelNumber;
        // Five and six change places here: level number 5 plays game level 6, and 6 plays 5.
        EXPECT_EQ(game->getGameLevel(), row.gameLevel) << "level number " << row.levelNumber;
        // Each runner is removed before the next is made, so no two are around together.
        game->removeSelf();
    }
}

TEST_F(PuzzleRunnerChoiceTest, EveryLevelHasARunnerThatPassesItAndOneBeyondThemIsAFailedCheck)
{
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    play.expectLog("the adventure form is not open");
    for (int levelNumber = 1; levelNumber <= kLevelCount; ++levelNumber) {
        PuzzleBaseGame* game = PuzzleBaseGame::create(levelNumber, 1);
        // The cast fails for the plain base runner, so a level missing from the choice would show
        // up here.
        EXPECT_TRUE(dynamic_cast<PuzzleLevelGame*>(game)) << "level number " << levelNumber;
        game->removeSelf();
    }

    // Past either end the stage cannot be won, and says so; it is built all the same, with the plain runner.
    play.expectLog("has no runner class");
    // The two numbers just outside the valid range, which runs from 1 to kLevelCount.
    for (int levelNumber : {0, kLevelCount + 1}) {
        PuzzleBaseGame* game = PuzzleBaseGame::create(levelNumber, 1);
        // Compared by exact type: a cast to the base class would also succeed for a level's own
        // runner.
        EXPECT_EQ(std::type_index(typeid(*game)), std::type_index(typeid(PuzzleBaseGame))) << levelNumber;
        // A number without a runner class is passed on unchanged, and the log message names the
        // same number.
        EXPECT_EQ(game->getGameLevel(), levelNumber);
        EXPECT_TRUE(play.logged("game level " + std::to_string(levelNumber) + " has no runner class")) << levelNumber;
        game->removeSelf();
    }
}

} // namespace
