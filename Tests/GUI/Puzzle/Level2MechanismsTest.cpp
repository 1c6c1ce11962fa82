// The mechanisms of the second level on a small map of their own: the rune panel with its trigger and
// door, the gas vent and the poison drip, the support pillar with its slabs, the rock traps, the sound
// zones, the deadly stones and the island. The stage is an adventure form whose runner keeps its two lists
// and writes down what is asked of it.

#include "MechanismStageSupport.h"

#include "Audio/AudioEngine.h"
#include "Common/SoundManage.h"
#include "Core/Notifications.h"
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/DeadlyMoversInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonDripInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonGasInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RuneDoorInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RunePanelInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RuneStartInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/SoundZonesInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/SupportPillarInLevel2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

bool playing(const char* sound)
{
    return SoundManage::instance()->findPlaySound(sound);
}

class Level2MechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level2mechs";
    static constexpr int kLevel = 2;

    Level2MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    PuzzleRole* heroineAt(Vec2 at)
    {
        PuzzleRole* role = heroine();
        role->setPosition(at);
        return role;
    }
    // A finger that drags from one place to another in steps short enough for a stone to follow.
    void dragFingerTo(int finger, Vec2 from, Vec2 to)
    {
        press(finger, from);
        Vec2 at = from;
        while (at != to) {
            const Vec2 left = to - at;
            at += {std::clamp(left.x, -20.f, 20.f), std::clamp(left.y, -20.f, 20.f)};
            moveFinger(finger, at);
        }
        lift(finger, to);
    }
    int deaths() const { return static_cast<int>(runner->deaths.size()); }
};

TEST(Level2ObsTypes, TheLevelDataSpellingsMakeTheirClassesAndTheRegularSpellingsNothing)
{
    struct Row {
        const char* name;
        EObjectCategory category;
    };
    for (const Row& row : {Row{"DuYeInLvel2", OBJECT_TRIGGER}, Row{"ZiFuGameInLvel2", OBJECT_TRIGGER},
             Row{"upDownStoneSoundControlInLevel2", OBJECT_TRIGGER}, Row{"ZiFuGameShiMenInLevel2", OBJECT_SOLID}}) {
        const ObsTypeRow* found = findObsType(2, row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->category, row.category) << row.name;
        EXPECT_EQ(findObsType(3, row.name), nullptr) << row.name << " is level 2's alone";
    }
    for (const char* regular : {"DuYeInLevel2", "ZiFuGameInLevel2", "UpDownStoneSoundControlInLevel2"})
        EXPECT_EQ(findObsType(2, regular), nullptr) << regular;
}

// The panel stands with its layout's root at (600, 100): slot k (0 to 4) at (400 + 100 k, 300), stones landing
// on a shelf at y 160 in the order 2, 5, 3, 4, 1 from the left.
Vec2 slotAt(int k)
{
    return {400.f + 100 * k, 300};
}
const Vec2 kHomes[] = {{800, 160}, {400, 160}, {600, 160}, {700, 160}, {500, 160}};

class RunePanelTest : public Level2MechanismsTest {
protected:
    void SetUp() override
    {
        Level2MechanismsTest::SetUp();
        panel = place<ZiFuGameInLevel2>("runePanel");
        start = place<ZiFuGameStartNodeInLevel2ObsControl>("runeStart");
        door = place<ZiFuGameShiMenInLevel2ObsControl>("runeDoor");
    }
    void dropStones()
    {
        start->CollisionWithRole(COLLISION_CONTACT);
        wait(0.8f);
    }
    // Stone number n (1 to 5) dragged from where it lies to a point, and the panel's answer awaited.
    void dragStone(int n, Vec2 to, float settle = 0.4f)
    {
        dragFingerTo(
            n, panel->getPiece(n - 1)->getParent()->convertToWorldSpace(panel->getPiece(n - 1)->getPosition()), to);
        wait(settle);
    }
    Vec2 stoneAt(int n) const { return panel->getPiece(n - 1)->getPosition() + Vec2(600, 100); }

    ZiFuGameInLevel2* panel = nullptr;
    ZiFuGameStartNodeInLevel2ObsControl* start = nullptr;
    ZiFuGameShiMenInLevel2ObsControl* door = nullptr;
};

TEST_F(RunePanelTest, TheTriggerDropsTheStonesOnceAndTheyCanBeTouchedWhenTheyHaveLanded)
{
    EXPECT_FALSE(panel->getCanCol());
    EXPECT_FALSE(panel->isTouchEnabled());
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(panel->getPiece(k) && panel->getSlot(k) && panel->getGlow(k)) << k;
        EXPECT_EQ(panel->getPiece(k)->getTag(), k + 1);
        EXPECT_FALSE(panel->getSlot(k)->isVisible());
    }
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(start->getCanCol()) << "it fires once";
    wait(0.3f);
    EXPECT_FALSE(panel->isTouchEnabled()) << "still falling";
    wait(0.5f);
    ASSERT_EQ(panel->getHomes().size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(stoneAt(k + 1), kHomes[k]) << k;
    EXPECT_TRUE(panel->isTouchEnabled());
    // A revive changes nothing.
    start->onCheckPonit(1);
    EXPECT_FALSE(start->getCanCol());

    play.expectLog("finds no trigger \"nowhere\"");
    auto* lost = place<ZiFuGameStartNodeInLevel2ObsControl>("lostStart");
    lost->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(lost->getCanCol());
}

TEST_F(RunePanelTest, EachStoneLocksIntoItsOwnSlotAndTheFifthOpensTheDoor)
{
    dropStones();
    // A touch beside every stone is refused, and the stones stay.
    press(9, {300, 300});
    moveFinger(9, {320, 300});
    lift(9, {320, 300});
    EXPECT_FALSE(panel->isDragging());
    const Vec2 doorShut = door->getPosition();

    for (int n = 1; n <= 5; ++n) {
        dragStone(n, slotAt(n - 1));
        EXPECT_EQ(stoneAt(n), slotAt(n - 1)) << n;
        EXPECT_EQ(panel->getPiece(n - 1)->getTag(), n + ZiFuGameInLevel2::kLockedTag) << n;
        EXPECT_EQ(panel->getGlow(n - 1)->getOpacity(), 255) << n;
        EXPECT_EQ(panel->getPlacedCount(), n);
        if (n == 1) {
            // A locked stone no longer follows a finger.
            dragFingerTo(20, slotAt(0), slotAt(0) + Vec2(0, -60));
            EXPECT_EQ(stoneAt(1), slotAt(0));
        }
    }
    EXPECT_TRUE(panel->isPassTheGame());
    EXPECT_FALSE(panel->isTouchEnabled()) << "a solved panel takes no more touches";
    EXPECT_EQ(door->getPosition(), doorShut) << "the door waits for the end of the pass animation";
    wait(0.3f);
    EXPECT_GT(door->getPositionY(), doorShut.y);
    EXPECT_TRUE(playing(ZiFuGameShiMenInLevel2ObsControl::kDoorSound));
    wait(1);
    EXPECT_EQ(door->getPosition(), doorShut + Vec2(0, 300));
    EXPECT_FALSE(playing(ZiFuGameShiMenInLevel2ObsControl::kDoorSound)) << "silent at the end of its path";
}

TEST_F(RunePanelTest, AWrongStoneLightsItsRuneAMomentThenEveryStoneGoesHome)
{
    dropStones();
    for (int n = 1; n <= 3; ++n)
        dragStone(n, slotAt(n - 1));
    ASSERT_EQ(panel->getPlacedCount(), 3);
    // Stone 4 on the fifth slot.
    dragStone(4, slotAt(4), 0.3f);
    EXPECT_EQ(stoneAt(4), slotAt(4));
    EXPECT_EQ(panel->getGlow(4)->getOpacity(), 255) << "the rune it was put on lights";
    EXPECT_FALSE(panel->isTouchEnabled());
    wait(1.6f);
    EXPECT_EQ(panel->getPlacedCount(), 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(stoneAt(k + 1), kHomes[k]) << k;
        EXPECT_EQ(panel->getPiece(k)->getTag(), k + 1) << k;
        EXPECT_EQ(panel->getGlow(k)->getOpacity(), 0) << k;
    }
    EXPECT_EQ(panel->getPositionX(), 600) << "the shake ends where it began";
    EXPECT_FALSE(playing("fuwenErrorShakeLevel2"));
    EXPECT_TRUE(panel->isTouchEnabled());
    // The undone stones can be placed again.
    dragStone(1, slotAt(0));
    EXPECT_EQ(panel->getPlacedCount(), 1);
}

TEST_F(RunePanelTest, AStoneOutsideEverySlotGoesHomeAndOneLeftByTheFingerStillCounts)
{
    dropStones();
    // Under the middle slot but outside its 80 square.
    dragStone(3, {600, 250});
    EXPECT_EQ(stoneAt(3), kHomes[2]);
    EXPECT_EQ(panel->getPlacedCount(), 0);
    EXPECT_TRUE(panel->isTouchEnabled());

    // Up into its slot's square, then the finger slides off and goes on alone: the stone stays where it was
    // left, and lifting the finger far away drops it there, into its slot.
    press(1, kHomes[2]);
    for (Vec2 at = kHomes[2]; at.y < 280;) {
        at.y += 20;
        moveFinger(1, at);
    }
    const Vec2 left = stoneAt(3);
    EXPECT_EQ(left, Vec2(600, 280));
    moveFinger(1, {660, 280});
    EXPECT_FALSE(panel->isDragging());
    moveFinger(1, {680, 280});
    EXPECT_EQ(stoneAt(3), left);
    lift(1, {900, 500});
    wait(0.4f);
    EXPECT_EQ(stoneAt(3), slotAt(2));
    EXPECT_EQ(panel->getPlacedCount(), 1);
}

TEST_F(RunePanelTest, AStoneStopsAtTheWindowsEdgesWhileFollowingTheFingerOnTheOtherAxis)
{
    dropStones();
    const engine::Size window = engine::Director::instance().getWinSize();
    // Stone 2 lies at the left; dragged up and left past the window's top left corner.
    press(1, kHomes[1]);
    Vec2 finger = kHomes[1];
    for (int step = 0; step < 40; ++step) {
        finger += {-20, 20};
        // The finger stays on the stone where the stone stops.
        finger = {std::max(finger.x, 30.f), std::min(finger.y, window.height - 30)};
        moveFinger(1, finger);
    }
    EXPECT_EQ(stoneAt(2), Vec2(30, window.height - 30));
    lift(1, finger);
}

TEST_F(Level2MechanismsTest, TheVentKillsOnlyFromItsBurstUntilItsGasRisesAgain)
{
    auto* vent = place<DuQiInLevel2ObsControl>("vent");
    const Vec2 at = vent->getPosition();
    // The first puff begins after 1 + 0.5 s and bursts 40 frames later.
    wait(2.1f);
    EXPECT_FALSE(vent->isActive());
    EXPECT_EQ(vent->getNowPos(), at + Vec2(0, -1000));
    wait(0.15f);
    ASSERT_TRUE(vent->isActive());
    EXPECT_EQ(vent->getNowPos(), at) << "the cloud stands at the vent's mouth";

    vent->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(vent->getCanCol());
    vent->onCheckPonit(7);
    EXPECT_TRUE(vent->getCanCol()) << "any check point arms it again";

    // Through the pause after the puff it stays deadly, its cloud sunk out of reach.
    wait(1.4f);
    EXPECT_TRUE(vent->isActive());
    EXPECT_NEAR(vent->getNowPos().y, at.y - 400, 1e-3);
    wait(0.4f);
    EXPECT_FALSE(vent->isActive()) << "the next puff begins harmless";
}

TEST_F(Level2MechanismsTest, DropsFallInTheirOwnTimeSplashWhereHeardAndOneThatKillsIsGone)
{
    auto* drip = place<DuYeInLevel2ObsControl>("drip");
    ASSERT_TRUE(drip->getDrop() && drip->getSource());
    EXPECT_EQ(drip->getSource()->getPosition(), DuYeInLevel2ObsControl::kSourcePos);
    EXPECT_FALSE(drip->getDrop()->isVisible());
    drip->setCanPlaySound(true);
    ASSERT_TRUE(play.waitUntil([&] { return drip->isFalling(); }, 60, "the first drop falls"));
    EXPECT_TRUE(drip->getDrop()->isVisible());
    EXPECT_EQ(drip->getNowPos(), drip->getPosition() + Vec2(0, -38));
    // From 38 below its start to 300 below: |-300 - 38| / 100 seconds.
    int frames = 0;
    size_t voices = 0;
    while (drip->isFalling() && frames < 400) {
        voices = engine::AudioEngine::instance().getPlayingCount();
        play.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 3.38 * 60, 2);
    EXPECT_NEAR(drip->getDrop()->getPositionY(), -300, 1e-3);
    EXPECT_EQ(engine::AudioEngine::instance().getPlayingCount(), voices + 1) << "the splash is heard";
    EXPECT_EQ(drip->getNowPos(), drip->getPosition() + Vec2(0, -1000));
    wait(0.6f);
    EXPECT_FALSE(drip->getDrop()->isVisible()) << "gone after its splash";

    // The next drop, 5 s after the first was shown, is silent outside the zone and kills.
    drip->setCanPlaySound(false);
    ASSERT_TRUE(play.waitUntil([&] { return drip->isFalling(); }, 120, "the second drop falls"));
    drip->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(deaths(), 1);
    EXPECT_FALSE(drip->isFalling());
    EXPECT_FALSE(drip->getDrop()->isVisible());
    EXPECT_FALSE(drip->getCanCol());
    // It keeps dripping, harmless until a check point arms it.
    ASSERT_TRUE(play.waitUntil([&] { return drip->isFalling(); }, 6 * 60, "the third drop falls"));
    EXPECT_FALSE(drip->getCanCol());
    drip->onCheckPonit(1);
    EXPECT_TRUE(drip->getCanCol());
}

// A drip of another level: its crack under a key of its own, and no landing sound.
class SilentDrip : public vuq::Creatable<SilentDrip, DripObsControl> {
public:
    SilentDrip()
        : Creatable("otherSourcePath", nullptr)
    { }
};

TEST_F(Level2MechanismsTest, ADripThatNamesNoLandingSoundReadsItsOwnCrackKeyAndLandsSilently)
{
    engine::ValueMap values = object(kMap, "drip");
    values["otherSourcePath"] = values["duYeSourcePath"];
    values.erase("duYeSourcePath");
    auto* drip = SilentDrip::createInst();
    drip->setTmxMapSize(mapSize);
    drip->initWithValueArr(values);
    layer->addChild(drip);
    ASSERT_NE(drip->getSource(), nullptr) << "the crack is read from the drip's own key";
    drip->setCanPlaySound(true);
    ASSERT_TRUE(play.waitUntil([&] { return drip->isFalling(); }, 60, "the drop falls"));
    size_t voices = 0;
    for (int frames = 0; drip->isFalling() && frames < 400; ++frames) {
        voices = engine::AudioEngine::instance().getPlayingCount();
        play.step();
    }
    EXPECT_EQ(engine::AudioEngine::instance().getPlayingCount(), voices) << "the landing is silent";
    EXPECT_NEAR(drip->getDrop()->getPositionY(), -300, 1e-3);
}

TEST_F(Level2MechanismsTest, ATapBreaksThePillarAndItsSlabsStartAfterTheirDelays)
{
    auto* slab1 = place<UpDownMoveShiTaiInLevel2ObsControl>("slab1");
    auto* slab2 = place<UpDownMoveShiTaiInLevel2ObsControl>("slab2");
    auto* pillar = place<ZhiChengShiZhuInLevel2ObsControl>("pillar");
    EXPECT_FLOAT_EQ(pillar->getRotation(), 10);
    EXPECT_FLOAT_EQ(pillar->getImageNode()->getRotation(), -10);
    EXPECT_FLOAT_EQ(pillar->getImageNode()->getScale(), 0.8f);
    EXPECT_EQ(slab1->getDownPos(), Vec2(800, 100));
    slab1->setCanPlaySound(true);

    play.expectLog("finds no solid \"nowhere\"");
    press(1, {620, 200});
    lift(1, {620, 200});
    EXPECT_TRUE(pillar->isBroken());
    EXPECT_FALSE(pillar->getCanCol());
    EXPECT_FALSE(pillar->isTouchEnabled());
    // 0.3 s, then each slab's own delay: 0.2 s and 1 s.
    wait(0.45f);
    EXPECT_EQ(slab1->getPosition(), slab1->getUpPos());
    wait(0.1f);
    EXPECT_LT(slab1->getPositionY(), 400);
    // 300 down at 500 a second: it lands, thuds and shakes the screen, then climbs.
    wait(0.6f);
    EXPECT_EQ(form->shakes, std::vector<int>{1});
    EXPECT_GT(slab1->getPositionY(), 100);
    EXPECT_EQ(slab2->getPosition(), slab2->getUpPos());
    EXPECT_EQ(pillar->getOpacity(), 0) << "crumbled and faded";
    wait(0.3f);
    EXPECT_LT(slab2->getPositionY(), 400);
    // Slab 2 lands silent; slab 1 climbs 300 at 100 a second and lands again.
    wait(3.4f);
    EXPECT_EQ(form->shakes, (std::vector<int>{1, 1}));
}

TEST_F(Level2MechanismsTest, TheSlabsUndersideCrushesHerButItsTopAndEndsDoNot)
{
    auto* slab = place<UpDownMoveShiTaiInLevel2ObsControl>("slab1");
    // The slab's box is (700, 400) to (900, 500); its band is (735, 400) to (865, 420).
    PuzzleRole* role = heroineAt({800, 500.01f});
    slab->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(deaths(), 0) << "riding it";
    slab->setPosition({800, 240});
    role->setPosition({700, 100});
    slab->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(deaths(), 0) << "beside the band's inset end";
    role->setPosition({720, 100});
    slab->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(deaths(), 1);
    EXPECT_FALSE(slab->getCanCol());
    slab->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(deaths(), 1) << "once, until a check point";
    slab->onCheckPonit(3);
    EXPECT_TRUE(slab->getCanCol());
}

TEST_F(Level2MechanismsTest, AMovingTrapRisesAndCrashesBackWhileAStillOneOnlyCrushes)
{
    auto* trap = place<FallRockJiGuanInLevel2ObsControl>("trap");
    auto* still = place<FallRockJiGuanInLevel2ObsControl>("stillRock");
    trap->setCanPlaySound(true);
    const Vec2 stillAt = still->getPosition();
    wait(0.45f);
    EXPECT_EQ(trap->getPosition(), trap->getRestPos());
    // Up 100 at 100 a second, down at 400: back at rest 1.25 s after it began.
    wait(1.05f);
    EXPECT_NEAR(trap->getPositionY(), 400, 1);
    wait(0.3f);
    EXPECT_EQ(trap->getPosition(), trap->getRestPos());
    EXPECT_EQ(form->shakes, std::vector<int>{1});
    wait(0.4f);
    EXPECT_EQ(trap->getPosition(), trap->getRestPos()) << "it rests half a second";
    wait(0.2f);
    EXPECT_GT(trap->getPositionY(), 300);
    EXPECT_EQ(still->getPosition(), stillAt);

    // The still rock's band is (1170, 300) to (1230, 310).
    PuzzleRole* role = heroineAt({1120, 170});
    still->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(deaths(), 0);
    role->setPosition({1200, 160});
    still->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(deaths(), 1);
}

TEST_F(Level2MechanismsTest, ZonesLetTheirMechanismsBeHeardOnlyWhileSheIsInsideAndNotAfterHerDeath)
{
    auto* bubbles1 = place<DuQiShuiPaoSoundChuFaInLevel2ObsControl>("bubbles1");
    auto* bubbles2 = place<DuQiShuiPaoSoundChuFaInLevel2ObsControl>("bubbles2");
    auto* slab = place<UpDownMoveShiTaiInLevel2ObsControl>("slab1");
    auto* slabZone = place<upDownStoneSoundControlInLevel2ObsControl>("slabZone");
    auto* drip = place<DuYeInLevel2ObsControl>("drip");
    auto* dripZone = place<DuYeYinXiaoStartInLevel2ObsControl>("dripZone");
    const std::vector<BaseObsControl*> zones = {bubbles1, bubbles2, slabZone, dripZone};
    auto frame = [&] {
        for (BaseObsControl* zone : zones)
            zone->otherRelationWithRoleInUpdate(0);
    };
    PuzzleRole* role = heroineAt({200, 100});
    frame();
    frame();
    EXPECT_TRUE(playing("duqishuipaoLevel2_1"));
    EXPECT_FALSE(playing("duqishuipaoLevel2_2"));
    EXPECT_FALSE(slab->getCanPlaySound());
    role->setPosition({450, 100});
    frame();
    EXPECT_FALSE(playing("duqishuipaoLevel2_1"));
    EXPECT_TRUE(playing("duqishuipaoLevel2_2"));
    EXPECT_TRUE(drip->getCanPlaySound()) << "the drip's zone overlaps the second pool's";
    role->setPosition({800, 100});
    frame();
    EXPECT_TRUE(slab->getCanPlaySound());
    EXPECT_FALSE(drip->getCanPlaySound());
    EXPECT_EQ(slabZone->getPartner(), slab);

    role->setPosition({500, 100});
    frame();
    engine::Notifications::instance().post(BaseObsControl::kRoleDiedEvent);
    EXPECT_FALSE(playing("duqishuipaoLevel2_2"));
    EXPECT_FALSE(drip->getCanPlaySound());

    // A zone whose partner is missing passes nothing on and asks again later.
    play.expectLog("finds no solid \"nowhere\"");
    auto* lost = place<FallRockJiGuanSoundControlInLevel2ObsControl>("trapZone");
    lost->setCanPlaySound(true);
    EXPECT_EQ(lost->getPartner(), nullptr);
}

TEST_F(Level2MechanismsTest, AStoneWithoutASpeedAndADripWithoutAPeriodAreLoggedAndDoNotRunEveryFrame)
{
    play.expectLog("\"stuckSlab\" (UpDownMoveShiTaiInLevel2): does not move: its speed 0");
    play.expectLog("\"stuckTrap\" (FallRockJiGuanInLevel2): does not move: its speed 0");
    play.expectLog("\"stuckDrip\" (DuYeInLvel2): drips once");
    play.expectLog("\"stuckDrip\" (DuYeInLvel2): drops land at once");
    auto* slab = place<UpDownMoveShiTaiInLevel2ObsControl>("stuckSlab");
    auto* trap = place<FallRockJiGuanInLevel2ObsControl>("stuckTrap");
    auto* drip = place<DuYeInLevel2ObsControl>("stuckDrip");
    slab->setCanPlaySound(true);
    trap->setCanPlaySound(true);
    slab->startUpDownMove();
    wait(1);
    // Legs of no time would land the stones every other frame and shake the screen without end.
    EXPECT_EQ(slab->getPosition(), slab->getUpPos());
    EXPECT_EQ(trap->getPosition(), trap->getRestPos());
    EXPECT_TRUE(form->shakes.empty());
    // Its one drop fell, splashed and is gone; a period of no time would show a new one every frame.
    EXPECT_FALSE(drip->isFalling());
    EXPECT_FALSE(drip->getDrop()->isVisible());
}

TEST_F(Level2MechanismsTest, TheRammingStoneKillsAtItsSidesAndTheSpikedOneOnTopToo)
{
    auto* ram = place<ZhuangShiInLevel2ObsControl>("ram");
    auto* spikes = place<CiShiInLevel2ObsControl>("spikes");
    struct Row {
        MoveObsControl* stone;
        int kind;
        bool kills;
    };
    const Row rows[] = {{ram, COLLISION_LEFT, true}, {ram, COLLISION_RIGHT, true}, {ram, COLLISION_TOP, false},
        {ram, COLLISION_BELOW, false}, {spikes, COLLISION_LEFT, true}, {spikes, COLLISION_RIGHT, true},
        {spikes, COLLISION_TOP, true}, {spikes, COLLISION_BELOW, false}};
    for (const Row& row : rows) {
        const int before = deaths();
        row.stone->CollisionWithRole(row.kind);
        EXPECT_EQ(deaths() - before, row.kills ? 1 : 0) << row.stone->getName() << " kind " << row.kind;
        EXPECT_EQ(row.stone->getCanCol(), !row.kills);
        row.stone->onCheckPonit(1);
        EXPECT_TRUE(row.stone->getCanCol());
    }
}

TEST_F(Level2MechanismsTest, StonesAndTheIslandRunTheirPathsFromTheStartAndMirroredArtKeepsItsPlace)
{
    auto* ram = place<ZhuangShiInLevel2ObsControl>("ram");
    auto* spikes = place<CiShiInLevel2ObsControl>("spikes");
    auto* island = place<AutoMoveIslandInLevel2ObsControl>("island");
    const Vec2 starts[] = {ram->getPosition(), spikes->getPosition(), island->getPosition()};
    engine::Node* art = ram->getImageNode();
    ASSERT_TRUE(art);
    EXPECT_FLOAT_EQ(art->getScaleX(), -1);
    // The 48-wide picture stands centred across the 100 box: mirrored about its left edge at 74, it covers 26
    // to 74 as before.
    EXPECT_FLOAT_EQ(art->getPositionX(), 74);
    EXPECT_EQ(ram->getCollisionRectByPosition(ram->getPosition()), engine::Rect(100, 500, 100, 60));
    wait(0.5f);
    EXPECT_GT(ram->getPositionX(), starts[0].x);
    EXPECT_GT(spikes->getPositionX(), starts[1].x);
    EXPECT_GT(island->getPositionX(), starts[2].x);
}

} // namespace
