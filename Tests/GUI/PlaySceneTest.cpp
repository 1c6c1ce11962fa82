/*
 * Enters the play scene through SceneManager and checks what the change leaves behind: the
 * player's stage numbers, the current and front scene ids, and the ground found in the scene's
 * physics world. The fixture brings the game to the home scene first, so the front id starts from
 * a known place. The LoopDescribe tests need no game and work on a bare object.
 */
#include "GameTestSupport.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Play/PlayScene.h"
#include "Map/PhysicsWorld.h"

using namespace guitest;

namespace {

class PlaySceneTest : public GameTest {
protected:
    void SetUp() override
    {
        // Stored and flushed before start(), so that the value is already there when the game
        // comes up.
        store().setBoolForKey("Screen", true);
        store().flush();
        start();
        play.waitUntil([&] { return sceneId() == SCENE_HOME; }, kFramesPerSecond * 10, "the home scene");
    }

    PlayScene* enterStage()
    {
        SceneManager::instance()->onStatusChanged(SCENE_PLAY);
        play.step();
        // Null when the current scene is not a PlayScene, so callers that use the scene assert it
        // first.
        return dynamic_cast<PlayScene*>(SceneManager::instance()->getCurrScene());
    }
};

TEST_F(PlaySceneTest, EveryStageStartsAtTheFirstPassAndPart)
{
    Player* player = EntityMgr::instance()->pPlayer();
    ASSERT_TRUE(player);
    // Both values differ from the ones expected below, so only a reset on entering can satisfy the
    // checks.
    player->setCurrPass(7);
    player->setCurrentGamePartNum(3);
    ASSERT_TRUE(enterStage());
    EXPECT_EQ(player->getCurrPass(), 2);
    EXPECT_EQ(player->getCurrentGamePartNum(), 12001);
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_HOME);
}

TEST_F(PlaySceneTest, TheNextStageOfTheResultFormSeesNoSceneBeforeIt)
{
    // The front id is taken from the current id at the change, so clearing it here leaves
    // SCENE_NONE in front instead of SCENE_HOME.
    SceneManager::instance()->setCurrSceneID(SCENE_NONE);
    enterStage();
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_NONE);
}

TEST_F(PlaySceneTest, AnUnknownSceneIdIsRecordedAndChangesNothingElse)
{
    engine::Scene* running = engine::Director::instance().getRunningScene();
    SceneManager::instance()->onStatusChanged(static_cast<ESceneID>(7));
    play.step();
    EXPECT_EQ(sceneId(), 7);
    EXPECT_EQ(SceneManager::instance()->getFrontSceneID(), SCENE_HOME);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), running);
    EXPECT_EQ(SceneManager::instance()->getCurrScene(), running);
}

TEST_F(PlaySceneTest, TheGroundIsTheHighestEdgeBelowTheTopWhicheverCameFirst)
{
    PlayScene* scene = enterStage();
    ASSERT_TRUE(scene);
    HeightAndNormal none;
    // A marker height: if the call wrote anything to it, the 7 would be gone.
    none.height = 7;
    scene->GetPhysicsWorldTerrainHeigtAndNormal(100, none);
    EXPECT_EQ(none.height, 7) << "a scene without a world leaves the record alone";

    ASSERT_TRUE(scene->InitPhysicsWorld());
    engine::PhysicsWorld* world = scene->getPhysicsWorld();
    ASSERT_TRUE(world);
    EXPECT_EQ(world->getGravity(), engine::Vec2(0, -500));
    scene->InitPhysicsWorld();
    EXPECT_EQ(scene->getPhysicsWorld(), world) << "the world is made once";

    auto* ground = engine::Node::create();
    scene->addChild(ground);
    world->addEdges(ground, {{0, 100}, {600, 100}}, false);
    // Rises 1 in 2 over the flat edge: at x 200 it stands at 200 + 100 = 300, and its unit normal
    // is (-1, 2) / √5. The lower edge was added first, so taking the first one would give 100.
    world->addEdges(ground, {{0, 200}, {400, 400}}, false);

    HeightAndNormal sample;
    scene->GetPhysicsWorldTerrainHeigtAndNormal(200, sample);
    EXPECT_NEAR(sample.height, 300, 0.01);
    EXPECT_NEAR(sample.normal.x, -std::sqrt(0.2f), 0.01);
    EXPECT_NEAR(sample.normal.y, std::sqrt(0.8f), 0.01);

    // The slope ends at x 400, which leaves only the flat edge here.
    scene->GetPhysicsWorldTerrainHeigtAndNormal(500, sample);
    EXPECT_NEAR(sample.height, 100, 0.01);
    EXPECT_NEAR(sample.normal.y, 1, 0.01);

    HeightAndNormal beyond;
    beyond.height = 7;
    scene->GetPhysicsWorldTerrainHeigtAndNormal(800, beyond);
    EXPECT_EQ(beyond.height, 7) << "no ground there";
}

TEST(LoopDescribeTest, WithoutWidthsEveryPositionIsItselfAndEverySegmentIsRefused)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogKind, const std::string& line) { lines.push_back(line); });
    LoopDescribe loop;
    EXPECT_EQ(loop.GetLoopPosition(42), 42);
    EXPECT_FALSE(loop.PushIndex(0));
    EXPECT_FALSE(loop.PopLastIndex(0));
    // The sink holds a reference to the local lines, so it is removed before they go out of scope.
    engine::setLogSink(nullptr);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Assert failed: GetLoopPosition widths.size() == 0"), std::string::npos);
    EXPECT_NE(lines[1].find("Classes/GUI/Play/PlayScene"), std::string::npos);
    EXPECT_NE(lines[2].find("Assert failed: PushIndex, pass a invlied index."), std::string::npos);
}

TEST(LoopDescribeTest, TrackPositionsMapToTheSegmentsInNumberOrder)
{
    LoopDescribe loop;
    loop.widths = {100, 200, 300};
    EXPECT_TRUE(loop.PushIndex(2));
    EXPECT_TRUE(loop.PushIndex(2)) << "already last: kept once";
    EXPECT_TRUE(loop.PushIndex(0));
    EXPECT_EQ(loop.indexes, (std::vector<int>{2, 0}));
    // Segment 2 starts at 300 and segment 0 at 0 in number order.
    EXPECT_EQ(loop.GetLoopPosition(50), 350);
    // The track is segment 2 over 0 to 300, then segment 0 over 300 to 400. The shared border
    // still counts to segment 2: 300 + 300.
    EXPECT_EQ(loop.GetLoopPosition(300), 600);
    // 50 into segment 0, which starts at 0.
    EXPECT_EQ(loop.GetLoopPosition(350), 50);
    EXPECT_EQ(loop.GetLoopPosition(450), 150) << "past the last segment the position runs on";
    // Only the index at the end can be popped; 2 is at the front until 0 has gone.
    EXPECT_FALSE(loop.PopLastIndex(2));
    EXPECT_TRUE(loop.PopLastIndex(0));
    EXPECT_EQ(loop.indexes, std::vector<int>{2});
}

} // namespace
