// The runner on the first map with the guide done: her run and jump, the map's cell questions, a death in
// a pit with the revive ahead, and the play-flow edges: a won run stays won, and again forgets the runner.

#include "ParkourStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Core/Notifications.h"
#include "Map/TMXTiledMap.h"

#include <array>
#include <cmath>
#include <vector>

using namespace parkourtest;

namespace {

// Where things stand on the first map (Resources/res/Map/paoku_map_01.strip), in points.
constexpr float kStart = 8 * 32;
constexpr float kGround = 64;
constexpr float kFirstPitLeft = 30 * 32;
constexpr float kFirstPitRight = 33 * 32;
constexpr float kFirstRevive = 36 * 32;

class ParkourRunnerTest : public ParkourStageTest { };

// A scenery layer of the map and the copy that continues it, which stands at the same z-order.
struct SceneryPair {
    engine::Node* layer = nullptr;
    engine::Node* copy = nullptr;
};

std::array<SceneryPair, 3> sceneryOf(PKMap* m)
{
    std::array<SceneryPair, 3> pairs;
    const char* names[] = {"farLayer", "middleLayer", "nearLayer"};
    for (engine::Node* root : m->getChildren()) {
        for (int i = 0; i < 3; ++i) {
            if (engine::Node* layer = root->getChildByName(names[i])) {
                pairs[i].layer = layer;
                for (engine::Node* piece : root->getChildren())
                    if (piece != layer && piece->getName().empty() && piece->getLocalZOrder() == i)
                        pairs[i].copy = piece;
            }
        }
    }
    return pairs;
}

TEST_F(ParkourRunnerTest, SheRunsOnTheGroundJumpsAbout96AndDiesInAPitToReviveAhead)
{
    openStage(LEVEL_ID_1, -1);
    ASSERT_TRUE(form()->getJumpButton()->isVisible()) << "a later run shows both buttons at once";
    EXPECT_EQ(state(), ROLE_STATE_RUN);
    ASSERT_TRUE(runTo(300));
    // On land gravity pulls her by one step every second frame and the feet test puts her back on the cell's
    // top in the next, so between frames she stands on it, her fall speed going 0, -0.8, 0, ...
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        play.step();
        EXPECT_FLOAT_EQ(at().y, kGround);
        speeds.push_back(role()->getYSpeed());
    }
    for (size_t i = 1; i < speeds.size(); ++i)
        EXPECT_NEAR(std::abs(speeds[i] - speeds[i - 1]), PKRole::kGravityStep, 0.01f) << i;

    play.tap(form()->getJumpButton());
    ASSERT_TRUE(play.waitUntil([&] { return state() == ROLE_STATE_JUMP; }, 5, "the jump"));
    const float takeOff = at().x;
    float top = at().y;
    ASSERT_TRUE(play.waitUntil(
        [&] {
            top = std::max(top, at().y);
            return state() == ROLE_STATE_RUN;
        },
        kFramesPerSecond * 2, "landing"));
    EXPECT_NEAR(top - kGround, 96, 8) << "a jump rises about three tiles";
    EXPECT_NEAR(at().y, kGround, 1);
    EXPECT_GT(at().x - takeOff, 140) << "and carries about five";

    // Without a jump she falls into the first pit; the end of her death asks for the revive form.
    guitest::BroadcastCounter lose("Not_Game_Lose");
    ASSERT_TRUE(play.waitUntil([&] { return state() == ROLE_STATE_DIE; }, kFramesPerSecond * 10, "the pit"));
    EXPECT_GE(at().x, kFirstPitLeft);
    engine::Notifications::instance().post("Not_Pause_Game");
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_PAUSE)) << "no pause while she dies";
    EXPECT_LT(at().x, kFirstPitRight);
    ASSERT_TRUE(play.waitUntil([&] { return lose.count == 1; }, kFramesPerSecond * 3, "the end of her death"));
    EXPECT_FALSE(form()->isStepping());
    EXPECT_FALSE(EntityMgr::instance()->pPlayer()->getbGameWin());

    guitest::BroadcastCounter begin("Not_Game_Begin");
    engine::Notifications::instance().post("Not_Game_Revive");
    ASSERT_TRUE(play.waitUntil([&] { return begin.count == 1; }, kFramesPerSecond * 3, "the revive"));
    EXPECT_FLOAT_EQ(at().x, kFirstRevive) << "she is carried to the revive point ahead of her";
    EXPECT_EQ(state(), ROLE_STATE_RUN);
    EXPECT_TRUE(form()->isStepping());
}

TEST_F(ParkourRunnerTest, TheMapAnswersCellsRowsAndRevivePoints)
{
    openStage(LEVEL_ID_1, -1);
    PKMap* m = map();
    const float rows = m->getMapSize().height;
    // A point inside a cell and one on its lower edge both give the row whose lower edge lies at that edge.
    EXPECT_EQ(m->positionToTileCoord({0, 2.5f * 32}), engine::Vec2(0, rows - 4));
    EXPECT_EQ(m->positionToTileCoord({0, 3.0f * 32}), engine::Vec2(0, rows - 4));
    EXPECT_EQ(m->positionToTileCoord({0, 2.0f * 32}), engine::Vec2(0, rows - 3));
    EXPECT_EQ(m->tilecoordToPosition({3, rows - 4}), engine::Vec2(96, 96));
    EXPECT_EQ(m->tileTypeforPos({0, rows - 1}), PK_TILE_LAND);
    EXPECT_EQ(m->tileTypeforPos({14, rows - 4}), PK_TILE_COIN);
    EXPECT_EQ(m->tileTypeforPos({74, rows - 5}), PK_TILE_BLOCK);
    // Cells beside and above the map hold nothing.
    for (engine::Vec2 outside : {engine::Vec2(-1, rows - 1), engine::Vec2(0, -1), engine::Vec2(0, -30),
             engine::Vec2(m->getMapSize().width, rows - 1), engine::Vec2(0, rows)})
        EXPECT_EQ(m->tileTypeforPos(outside), PK_TILE_NOTHING) << outside.x << "," << outside.y;
    EXPECT_EQ(m->getRevivePos({0, 0}), engine::Vec2(kFirstRevive, kGround));
    EXPECT_EQ(m->getRevivePos({kFirstRevive, 0}).x, 62 * 32) << "the next one strictly ahead";
    EXPECT_EQ(m->getRevivePos({m->getMapWidth() - 1, 0}), engine::Vec2(m->getMapWidth(), 0));
}

TEST_F(ParkourRunnerTest, TheCameraHoldsHerAt40PercentAndOnlyAFreeCameraScrollsTheScenery)
{
    openStage(LEVEL_ID_1, -1);
    driveByHand();
    PKMap* m = map();
    engine::Node* tiles = m->getTMXMap();
    const float w = engine::Director::instance().getVisibleSize().width;
    const std::array<SceneryPair, 3> pairs = sceneryOf(m);
    for (const SceneryPair& pair : pairs)
        ASSERT_TRUE(pair.layer && pair.copy);
    const float width = pairs[0].layer->getContentSize().width;
    const float steps[] = {0.5f, 1, 2};
    // Each copy stands one far-layer width to the right of its layer; `slides` moves of the free camera have
    // taken both left by the pair's step.
    auto expectSlid = [&](int slides, const char* when) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(pairs[i].layer->getPositionX(), -steps[i] * slides) << when << ", layer " << i;
            EXPECT_FLOAT_EQ(pairs[i].copy->getPositionX(), width - steps[i] * slides) << when << ", copy " << i;
        }
    };

    m->setMapPointByRole({100, kGround});
    EXPECT_FLOAT_EQ(tiles->getPositionX(), 0) << "behind 40 % of the screen the map keeps its left edge";
    expectSlid(0, "at the start");
    m->setMapPointByRole({600, kGround});
    EXPECT_FLOAT_EQ(tiles->getPositionX(), 0.4f * w - 600);
    m->setMapPointByRole({600, kGround});
    expectSlid(1, "a camera that stays scrolls nothing");
    m->setMapPointByRole({m->getMapWidth() - 10, kGround});
    EXPECT_FLOAT_EQ(tiles->getPositionX(), w - m->getMapWidth())
        << "near its end the map stops with its right edge at the screen's";
    m->setMapPointByRole({m->getMapWidth() - 5, kGround});
    expectSlid(1, "at the map's end");

    // A piece further left than the far width and 300 more leaps behind its partner: the near layer first.
    const int leap = static_cast<int>((width + 300) / 2) + 1;
    for (int slide = 2; slide < leap; ++slide)
        m->setMapPointByRole({slide % 2 ? 600.0f : 601.0f, kGround});
    EXPECT_FLOAT_EQ(pairs[2].layer->getPositionX(), -2.0f * (leap - 1)) << "on the limit it stays";
    m->setMapPointByRole({leap % 2 ? 600.0f : 601.0f, kGround});
    EXPECT_FLOAT_EQ(pairs[2].copy->getPositionX(), width - 2.0f * leap);
    EXPECT_FLOAT_EQ(pairs[2].layer->getPositionX(), 2 * width - 2.0f * leap);
    EXPECT_FLOAT_EQ(pairs[1].layer->getPositionX(), -1.0f * leap) << "the middle pair has not gone so far";
    EXPECT_FLOAT_EQ(pairs[0].layer->getPositionX(), -0.5f * leap);
}

TEST_F(ParkourRunnerTest, HerButtonsGiveOneDoubleJumpPerJumpAndNothingOnceSheIsDyingOrDone)
{
    openStage(LEVEL_ID_1, -1);
    driveByHand();
    // Dying and ending a glide run at twice the speed she has then; reviving at twice the normal one.
    engine::SkeletonAnimation* skeleton = role()->getSkeleton();
    skeleton->setTimeScale(1.5f);
    role()->setRoleState(ROLE_STATE_GLIDE);
    role()->setRoleState(ROLE_STATE_GLIDE_END);
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 3);
    role()->setRoleState(ROLE_STATE_DIE);
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 6);
    role()->setRoleState(ROLE_STATE_REVIVE);
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 2);

    using Touch = engine::Widget::TouchEventType;
    enum Button { Jump, Glide };
    struct Row {
        ERoleState from;
        float ySpeed; // Set after entering `from`; NAN keeps what entering gave.
        Button button;
        Touch touch;
        ERoleState to;
        float ySpeedAfter;
        engine::Size box;
    };
    const engine::Size tall(32, 96), wide(96, 96), low(32, 32);
    const Row rows[] = {
        {ROLE_STATE_RUN, NAN, Jump, Touch::Began, ROLE_STATE_JUMP, 12, tall},
        {ROLE_STATE_STAND, NAN, Jump, Touch::Began, ROLE_STATE_JUMP, 12, tall},
        {ROLE_STATE_RUN, NAN, Jump, Touch::Ended, ROLE_STATE_RUN, 0, wide},
        // Still rising she adds a jump to what is left of hers; falling she starts one afresh.
        {ROLE_STATE_JUMP, 4, Jump, Touch::Began, ROLE_STATE_DOUBLE_JUMP, 16, tall},
        {ROLE_STATE_JUMP_FALL, -3, Jump, Touch::Began, ROLE_STATE_DOUBLE_JUMP, 12, tall},
        {ROLE_STATE_DOUBLE_JUMP, 5, Jump, Touch::Began, ROLE_STATE_DOUBLE_JUMP, 5, tall},
        {ROLE_STATE_DOUBLE_FALL, -2, Jump, Touch::Began, ROLE_STATE_DOUBLE_FALL, -2, tall},
        {ROLE_STATE_GLIDE, 0, Jump, Touch::Began, ROLE_STATE_GLIDE, 0, low},
        {ROLE_STATE_JUMP, 3, Glide, Touch::Began, ROLE_STATE_GLIDE, 3, low},
        {ROLE_STATE_GLIDE, 0, Glide, Touch::Canceled, ROLE_STATE_GLIDE_END, 0, wide},
        {ROLE_STATE_RUN, NAN, Glide, Touch::Ended, ROLE_STATE_RUN, 0, wide},
        {ROLE_STATE_DIE, 0, Glide, Touch::Began, ROLE_STATE_DIE, 0, wide},
        {ROLE_STATE_REVIVE, 0, Glide, Touch::Began, ROLE_STATE_REVIVE, 0, wide},
        {ROLE_STATE_WALK_TO_GOAL, NAN, Glide, Touch::Began, ROLE_STATE_WALK_TO_GOAL, 0, wide},
        {ROLE_STATE_WALK_TO_GOAL, NAN, Jump, Touch::Began, ROLE_STATE_WALK_TO_GOAL, 0, wide},
    };
    for (const Row& row : rows) {
        role()->setRoleState(ROLE_STATE_RUN);
        role()->setRoleState(row.from);
        ASSERT_EQ(state(), row.from);
        if (!std::isnan(row.ySpeed))
            role()->setYSpeed(row.ySpeed);
        if (row.button == Jump)
            form()->onJumpBtnClicked(form()->getJumpButton(), row.touch);
        else
            form()->onGlideBtnClicked(form()->getGlideButton(), row.touch);
        SCOPED_TRACE(testing::Message() << "from " << row.from << " by " << (row.button == Jump ? "jump" : "glide"));
        EXPECT_EQ(state(), row.to);
        EXPECT_FLOAT_EQ(role()->getYSpeed(), row.ySpeedAfter);
        EXPECT_EQ(role()->getRoleBox().size, row.box);
        EXPECT_EQ(role()->getRoleBox().origin, at());
    }
    role()->setRoleState(ROLE_STATE_DIE);
    EXPECT_EQ(state(), ROLE_STATE_WALK_TO_GOAL) << "on her walk to the altar only the goal may follow";
}

TEST_F(ParkourRunnerTest, AWonRunCannotBeLostOrPaidTwice)
{
    openStage(LEVEL_ID_1, -1);
    ASSERT_TRUE(runTo(200));
    Player* player = EntityMgr::instance()->pPlayer();
    player->addCurrGold(3);
    const int goldBefore = player->getGameGold();
    guitest::BroadcastCounter result("Not_Game_Result");
    guitest::BroadcastCounter lose("Not_Game_Lose");
    // She dies and reaches the goal in one frame: the goal stands.
    role()->setRoleState(ROLE_STATE_DIE);
    role()->setRoleState(ROLE_STATE_GOAL);
    role()->setRoleState(ROLE_STATE_DIE);
    role()->setRoleState(ROLE_STATE_GOAL);
    EXPECT_EQ(state(), ROLE_STATE_GOAL);
    EXPECT_EQ(result.count, 1);
    engine::Notifications::instance().post("Not_Pause_Game");
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_PAUSE)) << "no pause at the goal";
    play.step(kFramesPerSecond * 3);
    EXPECT_EQ(lose.count, 0) << "the death's end no longer acts";
    EXPECT_TRUE(player->getbGameWin());
    EXPECT_EQ(player->getGameGold(), goldBefore + 3) << "the run's gold is paid once";
    EXPECT_TRUE(UIManager::instance()->findForm(WINDOW_ID_RESULT));
}

TEST_F(ParkourRunnerTest, AGivenUpRunShowsItsResultAtOnceUnpaidAndAWonOneTwoSecondsLaterPaid)
{
    openStage(LEVEL_ID_1, -1);
    Player* player = EntityMgr::instance()->pPlayer();
    player->addCurrGold(3);
    const int goldBefore = player->getGameGold();
    auto resultShown = [] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; };

    player->setbGameWin(false);
    engine::Notifications::instance().post("Not_Game_Result");
    EXPECT_FALSE(form()->isStepping());
    play.step();
    EXPECT_TRUE(resultShown()) << "a lost run's result comes at once";
    EXPECT_EQ(player->getGameGold(), goldBefore) << "and pays nothing";
    UIManager::instance()->findForm(WINDOW_ID_RESULT)->removeFromParent();

    player->setbGameWin(true);
    engine::Notifications::instance().post("Not_Game_Result");
    EXPECT_EQ(player->getGameGold(), goldBefore + 3) << "a won run's gold is saved at once";
    play.step(static_cast<int>(PKForm::kWinResultDelay * kFramesPerSecond) - 1);
    EXPECT_FALSE(resultShown());
    play.step(2);
    EXPECT_TRUE(resultShown()) << "its result comes two seconds later";
}

TEST_F(ParkourRunnerTest, AgainForgetsTheRunnerAtOnceAndRebuildsTheRun)
{
    openStage(LEVEL_ID_1, -1);
    ASSERT_TRUE(runTo(500));
    EXPECT_GT(EntityMgr::instance()->pPlayer()->getCurrGold(), 0) << "she ran through coins";
    engine::Notifications::instance().post("Not_again_Game");
    EXPECT_FALSE(role());
    EXPECT_FALSE(map());
    play.step();
    // A pause in the moment before the rebuild finds no runner to read.
    engine::Notifications::instance().post("Not_Pause_Game");
    play.step();
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_PAUSE));
    ASSERT_TRUE(play.waitUntil([&] { return role() && form()->isStepping(); }, kFramesPerSecond, "the rebuild"));
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrGold(), 0);
    EXPECT_LT(at().x, kStart + 2 * PKRole::kRunSpeed) << "she runs again from her start";
    EXPECT_EQ(state(), ROLE_STATE_RUN);

    engine::Notifications::instance().post("Not_Pause_Game");
    play.step();
    EXPECT_TRUE(UIManager::instance()->findForm(WINDOW_ID_PAUSE));
    EXPECT_FALSE(form()->isStepping());
}

} // namespace
