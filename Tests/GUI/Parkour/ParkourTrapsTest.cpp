// Traps, tiles and pick-ups in the collision pass, on the first map with things laid on it: deadly sides, tops
// that carry or kill, rousing by items, the tiles above and below her, and the order of the pick-ups.

#include "ParkourStageSupport.h"

#include "GUI/Controls/TipsControl.h"
#include "GUI/Parkour/PKObjects.h"
#include "Map/TMXTiledMap.h"

using namespace parkourtest;

namespace {

constexpr float kGround = 64;

class ParkourTrapsTest : public ParkourStageTest {
protected:
    void SetUp() override
    {
        ParkourStageTest::SetUp();
        openStage(LEVEL_ID_1, -1);
        driveByHand();
    }

    PKTrap* addTrap(int id, int type, engine::Vec2 at, const char* res = "paoku_dj_ci.tmx")
    {
        engine::ValueMap values{{"name", engine::Value(id)}, {"type", engine::Value(type)}, {"x", engine::Value(at.x)},
            {"y", engine::Value(at.y)}, {"width", engine::Value(84)}, {"height", engine::Value(74)}};
        if (res)
            values["res"] = engine::Value(res);
        PKTrap* trap = PKTrap::createInst();
        trap->extraInit(values);
        map()->getTMXMap()->addChild(trap, -1);
        map()->getTrapList().push_back(trap);
        return trap;
    }

    PKItem* item(int trap)
    {
        PKItem* it = PKItem::createInst();
        it->extraInit({{"type", engine::Value(PK_ITEM_TRAP)}, {"trap", engine::Value(trap)}});
        map()->getTMXMap()->addChild(it);
        return it;
    }

    // Puts her at a place with a speed in a fresh run state and runs the vertical test once.
    void placeAndTest(engine::Vec2 at, float ySpeed, ERoleState as = ROLE_STATE_RUN)
    {
        role()->setRolePosition(at);
        role()->setYSpeed(ySpeed);
        ASSERT_EQ(state(), as);
        form()->collistionV();
    }
};

TEST_F(ParkourTrapsTest, RunningIntoAnActiveTrapKills)
{
    // A trap box of 64 by 64 at x 400 on the ground.
    PKTrap* block = addTrap(1, PK_TRAP_DROPS, {400, kGround});
    EXPECT_TRUE(block->getValid());
    // Running into it: her quarter-height point is inside.
    placeAndTest({400, kGround}, 0);
    EXPECT_EQ(state(), ROLE_STATE_DIE);
}

TEST_F(ParkourTrapsTest, FeetOnATrapTopCarryHerUnlessItIsSpikes)
{
    PKTrap* block = addTrap(1, PK_TRAP_LOWERS, {400, kGround});
    const float top = kGround + 64;
    // Falling onto it from above: the feet point is inside, the other tests spare her.
    placeAndTest({400, top - 1}, -3);
    EXPECT_EQ(state(), ROLE_STATE_RUN);
    EXPECT_FLOAT_EQ(at().y, top);
    EXPECT_FLOAT_EQ(role()->getYSpeed(), 0);
    EXPECT_TRUE(block->getValid());

    PKTrap* spikes = addTrap(2, PK_TRAP_SPIKES, {600, kGround});
    EXPECT_FALSE(spikes->getValid()) << "spikes wait to be roused";
    placeAndTest({600, top - 1}, -3);
    EXPECT_EQ(state(), ROLE_STATE_RUN) << "a sleeping trap counts for nothing";
    form()->trapItem(item(2));
    EXPECT_TRUE(spikes->getValid()) << "roused spikes kill at once, while their picture still rises";
    placeAndTest({600, top - 1}, -3);
    EXPECT_EQ(state(), ROLE_STATE_DIE);
}

TEST_F(ParkourTrapsTest, AnItemRousesEveryTrapOfItsIdAndNoOther)
{
    PKTrap* first = addTrap(7, PK_TRAP_APPEARS, {400, kGround});
    PKTrap* second = addTrap(7, PK_TRAP_DROPS, {600, kGround});
    PKTrap* other = addTrap(8, PK_TRAP_APPEARS, {800, kGround});
    EXPECT_FALSE(first->isVisible());
    form()->trapItem(item(7));
    EXPECT_TRUE(first->getValid());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->getValid()) << "a dropping trap no longer counts once roused";
    EXPECT_FALSE(other->getValid());
    form()->trapItem(item(-1));
    form()->trapItem(item(99));
    EXPECT_FALSE(other->getValid());
    // Standing on the dropped one: she is no longer carried and falls on.
    placeAndTest({600, kGround + 64}, -0.8f);
    EXPECT_LT(role()->getYSpeed(), -0.8f);
}

TEST_F(ParkourTrapsTest, ATrapWithoutItsPictureIsLoggedAndStillWorks)
{
    play.expectLog("paoku_missing.tmx");
    PKTrap* trap = addTrap(3, PK_TRAP_SPIKES, {400, kGround}, "paoku_missing.tmx");
    EXPECT_TRUE(play.logged("PKTrap 3: no picture paoku_missing.tmx"));
    trap->rouseTrap();
    EXPECT_TRUE(trap->getValid());
    PKTrap* strange = addTrap(4, 9, {600, kGround});
    EXPECT_FALSE(strange->getValid()) << "a trap of no known kind harms no one";
}

TEST_F(ParkourTrapsTest, RisingIntoABlockKillsAndACoinPaysOnce)
{
    // The glide ledge of the first map: block cells from y 128 to 160, columns 74 to 81. The head probe reads
    // the cell above the one it lies in, so the ledge is met with her head still below it.
    const float ledgeX = 75 * 32;
    role()->setRoleState(ROLE_STATE_JUMP);
    placeAndTest({ledgeX, 128 - 96 - 8}, 6, ROLE_STATE_JUMP);
    EXPECT_EQ(state(), ROLE_STATE_DIE) << "rising into a block kills";

    // The coins over the first pit (y 224 to 256): her head takes one once, and its tile goes at once.
    Player* player = EntityMgr::instance()->pPlayer();
    const int gold = player->getCurrGold();
    const engine::Vec2 headAt(30 * 32 + 4, 224);
    const engine::Vec2 coin = map()->positionToTileCoord(headAt);
    ASSERT_EQ(map()->tileTypeforPos(coin), PK_TILE_COIN);
    role()->setRoleState(ROLE_STATE_JUMP);
    placeAndTest(headAt - engine::Vec2(0, 96), 2, ROLE_STATE_JUMP);
    EXPECT_EQ(map()->tileTypeforPos(coin), PK_TILE_NOTHING);
    EXPECT_EQ(player->getCurrGold(), gold + 1);
    placeAndTest(headAt - engine::Vec2(0, 96), 2, ROLE_STATE_JUMP);
    EXPECT_EQ(player->getCurrGold(), gold + 1);
}

TEST_F(ParkourTrapsTest, SideProbesKillAtTheUpperProbeRisingAndTheLowestOwnProbeFallingAndTheEndWins)
{
    // The glide ledge: block cells in row R - 5 (lower edge 128), columns 74 to 81. A probe inside a cell reads
    // the row above, so the ledge's row is read by probes from just above 96 up to 128. In a jump her box is
    // 32 × 96 and her probes stand 8 right of her, at her feet, 32 above them and 32 below her top.
    const float rows = map()->getMapSize().height;
    ASSERT_EQ(map()->tileTypeforPos({75, rows - 5}), PK_TILE_BLOCK);
    ASSERT_EQ(map()->tileTypeforPos({81, rows - 5}), PK_TILE_BLOCK);
    ASSERT_EQ(map()->tileTypeforPos({82, rows - 5}), PK_TILE_NOTHING);
    const float inLedge = 75 * 32;
    const float rightOfLedge = 82 * 32 - 4;
    struct Row {
        const char* what;
        engine::Vec2 at;
        float ySpeed;
        bool dies;
    };
    const Row cases[] = {
        {"rising, upper probe in the ledge", {inLedge, 50}, 3, true},
        {"level, upper probe in the ledge", {inLedge, 50}, 0, true},
        {"falling, upper probe in the ledge", {inLedge, 50}, -3, false},
        {"falling, lowest probe in the ledge", {inLedge, 110}, -3, true},
        {"rising, lowest probe in the ledge", {inLedge, 110}, 3, false},
        {"rising, upper probe's left cell in the ledge", {rightOfLedge, 50}, 3, true},
        {"falling, lowest probe's left cell in the ledge", {rightOfLedge, 110}, -3, false},
        {"at the map's left edge, in the ground", {0, 10}, -3, false},
    };
    for (const Row& row : cases) {
        role()->setRoleState(ROLE_STATE_RUN);
        role()->setRoleState(ROLE_STATE_JUMP);
        role()->setRolePosition(row.at);
        role()->setYSpeed(row.ySpeed);
        form()->collistionH();
        EXPECT_EQ(state() == ROLE_STATE_DIE, row.dies) << row.what;
    }

    role()->setRoleState(ROLE_STATE_RUN);
    role()->setRoleState(ROLE_STATE_JUMP);
    role()->setRolePosition({map()->getMapWidth() - 101, 300});
    form()->collistionH();
    EXPECT_EQ(state(), ROLE_STATE_JUMP);
    role()->setRolePosition({map()->getMapWidth() - 100, 300});
    form()->collistionH();
    EXPECT_EQ(state(), ROLE_STATE_GOAL) << "100 before the map's end wins, in the air too";
}

TEST_F(ParkourTrapsTest, PickUpsGoOneAFramePropsFirstAndAnItemHoldsTheChipBack)
{
    // Only the pick-ups laid here count.
    PKMap* m = map();
    m->getPropList().clear();
    m->getItemList().clear();
    m->getChipList().clear();
    Player* player = EntityMgr::instance()->pPlayer();
    ASSERT_GE(player->getCurrPropMaps().size(), 2u);
    ASSERT_FALSE(player->getCurrChip());
    ASSERT_FALSE(SaveManager::instance()->GetDataBoolForKey("chipTip", false));
    ASSERT_FALSE(SceneManager::instance()->getCurrScene()->getChildByTag(TipsControl::kSceneTag));
    // She stands on open ground; everything below lies inside her 96 × 96 box or holds her position.
    const engine::Vec2 her(300, kGround);
    for (int index : {1, 0}) {
        PKProp* prop = PKProp::createInst();
        prop->extraInit({{"name", engine::Value(index)}, {"x", engine::Value(her.x + 20 + 10 * index)},
            {"y", engine::Value(her.y + 40)}});
        m->getTMXMap()->addChild(prop, 10);
        m->getPropList().push_back(prop);
    }
    PKItem* item = PKItem::createInst();
    item->extraInit({{"x", engine::Value(her.x - 10)}, {"y", engine::Value(her.y - 10)}, {"width", engine::Value(40)},
        {"height", engine::Value(40)}});
    m->getTMXMap()->addChild(item);
    m->getItemList().push_back(item);
    PKChip* chip = PKChip::createInst();
    chip->extraInit({{"x", engine::Value(her.x + 50)}, {"y", engine::Value(her.y + 50)}, {"width", engine::Value(30)},
        {"height", engine::Value(30)}});
    m->getTMXMap()->addChild(chip);
    m->getChipList().push_back(chip);
    auto pass = [&] {
        role()->setRolePosition(her);
        role()->setYSpeed(0);
        form()->collLogic();
    };

    pass();
    EXPECT_TRUE(player->getPropIsGainByIndex(1));
    EXPECT_FALSE(player->getPropIsGainByIndex(0)) << "one prop a frame, in list order";
    EXPECT_EQ(m->getPropList().size(), 1u);
    pass();
    EXPECT_TRUE(player->getPropIsGainByIndex(0));
    EXPECT_TRUE(m->getPropList().empty());
    EXPECT_EQ(m->getItemList().size(), 1u) << "a frame that takes a prop tests nothing more";
    pass();
    EXPECT_TRUE(m->getItemList().empty());
    EXPECT_EQ(m->getChipList().size(), 1u) << "a frame that handles an item leaves the chip";
    EXPECT_FALSE(player->getCurrChip());
    pass();
    EXPECT_TRUE(player->getCurrChip());
    EXPECT_TRUE(m->getChipList().empty());
    EXPECT_TRUE(SaveManager::instance()->GetDataBoolForKey("chipTip", false));
    EXPECT_TRUE(SceneManager::instance()->getCurrScene()->getChildByTag(TipsControl::kSceneTag)) << "the chip's tip";
}

} // namespace
