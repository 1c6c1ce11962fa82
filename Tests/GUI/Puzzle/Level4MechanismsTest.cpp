// The mechanisms of the fourth level on a small map of their own: the covered crank and its platform, the
// stone pillars and the pillar bridge, the picture frame and its door, the hook and its lift, the lever and
// its ground piece, and the platforms. The stage is an adventure form whose runner keeps its two lists and
// writes down what is asked of it.

#include "FingerCircles.h"
#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/PuzzleObses4/CoveredCrankInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/HookLiftInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PictureFrameInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PillarBridgeInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PlainPlatformsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RingPictureInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RisingStonesInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/StonePillarsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/TurningGroundInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/TurntableIslandInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/WindmillInLevel4.h"
#include "Input/Touch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using engine::Vec2;

class Level4MechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level4mechs";
    static constexpr int kLevel = 4;
    static constexpr float kFrame = 1.f / 60;

    Level4MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // An angle brought into [-180, 180) as the finger-turned pieces bring it, one whole turn at a time.
    static float halfOpen(float degrees)
    {
        while (degrees < -180)
            degrees += 360;
        while (degrees >= 180)
            degrees -= 360;
        return degrees;
    }

    // A finger going round a centre, from one angle to another (degrees counter-clockwise), in steps.
    void circle(int finger, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps)
    {
        for (int i = 1; i <= steps; ++i)
            moveFinger(finger, circles::around(centre, radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    }
};

TEST_F(Level4MechanismsTest, TheCoverRevealsTheCrankOnlyForATapThatEndsOnIt)
{
    auto* crank = place<XuanZhuanJiGuanInLevel4ObsControl>("crank");
    // The hub is at (300, 400); the cover spans (250, 350) to (350, 450).
    press(1, {330, 430});
    lift(1, {500, 430});
    EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Covered);
    tapAt(2, {303, 403}); // within 10 of the hub
    EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Covered);
    tapAt(3, {330, 430});
    EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Revealing);
    EXPECT_FALSE(crank->isTouchEnabled()) << "no touch while the cover lifts";
    wait(0.6f);
    EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Shown);
    EXPECT_TRUE(crank->isTouchEnabled());
}

TEST_F(Level4MechanismsTest, OnlyACounterClockwiseTurnOfTheCrankRaisesThePlatformToItsTopWhereTheCrankLocks)
{
    auto* crank = place<XuanZhuanJiGuanInLevel4ObsControl>("crank");
    auto* platform = place<XuanZhuanTaiZiInLevel4ObsControl>("crankPlatform");
    EXPECT_FLOAT_EQ(platform->getTopPosY(), 150);
    tapAt(1, {330, 430});
    wait(0.6f);
    const Vec2 hub{300, 400};

    // Clockwise: nothing turns and nothing rises.
    press(2, hub + Vec2(60, 0));
    circle(2, hub, 60, 0, -90, 6);
    EXPECT_FLOAT_EQ(crank->getCrank()->getRotation(), 0);
    EXPECT_FLOAT_EQ(platform->getPositionY(), 100);
    // A quarter turn counter-clockwise, in small steps: the crank follows, the platform rises a tenth of
    // the angle.
    circle(2, hub, 60, -90, 0, 45);
    play.step();
    const float turned = crank->getCrank()->getRotation();
    EXPECT_NEAR(turned, -90 * circles::kDialDegreesPerDegree, 0.5f);
    EXPECT_NEAR(platform->getPositionY(), 100 - turned / 10, 1e-3);
    EXPECT_FALSE(crank->isTurningSoundOn()) << "the sound rests with the crank";
    moveFinger(2, hub + Vec2(50, 40));
    EXPECT_TRUE(crank->isTurningSoundOn());
    lift(2, hub + Vec2(50, 40));
    EXPECT_FALSE(crank->isTurningSoundOn());

    // A grip outside the ring is refused; a drag out past 200 stops turning for that touch.
    const float stopped = platform->getPositionY();
    press(3, hub + Vec2(90, 0));
    circle(3, hub, 90, 0, 90, 6);
    EXPECT_FLOAT_EQ(platform->getPositionY(), stopped);
    lift(3, hub + Vec2(0, 90));
    press(4, hub + Vec2(60, 0));
    moveFinger(4, hub + Vec2(210, 0));
    circle(4, hub, 210, 0, 90, 6);
    EXPECT_FLOAT_EQ(platform->getPositionY(), stopped);
    lift(4, hub + Vec2(0, 210));

    // Turned on and on, it stops exactly at its top, and the crank then takes no touch.
    press(5, hub + Vec2(60, 0));
    for (int round = 0; round < 6 && crank->isTouchEnabled(); ++round)
        circle(5, hub, 60, 0, 360, 24);
    EXPECT_FLOAT_EQ(platform->getPositionY(), 150);
    EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Locked);
    EXPECT_FALSE(crank->isTouchEnabled());
    lift(5, hub + Vec2(60, 0));
}

TEST_F(Level4MechanismsTest, TheCrankDividesItsAnglesBy314InDoubleAndRaisesThePlatformByATenthOfTheChange)
{
    auto* crank = place<XuanZhuanJiGuanInLevel4ObsControl>("crank");
    auto* platform = place<XuanZhuanTaiZiInLevel4ObsControl>("crankPlatform");
    tapAt(1, {330, 430});
    wait(0.6f);
    const Vec2 hub{300, 400};
    // The crank's angle: the radians times 180 in float, divided by 3.14 in double, kept as float.
    const auto degrees
        = [](Vec2 v) { return static_cast<float>(static_cast<double>(std::atan2(v.y, v.x) * 180.f) / 3.14); };
    struct Row {
        Vec2 grip;
        Vec2 move;
    };
    // The first two turn the crank otherwise when divided by 3.14 in float; the last two raise the platform
    // otherwise when multiplied by 0.1.
    const Row rows[] = {{{20, -30}, {-9, 15}}, {{20, -30}, {-9, 14}}, {{-55, -5}, {30, 2}}, {{-55, -50}, {29, 26}}};
    int finger = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(
            testing::Message() << row.grip.x << "," << row.grip.y << " by " << row.move.x << "," << row.move.y);
        crank->getCrank()->setRotation(0);
        platform->setPositionY(100);
        press(finger, hub + row.grip);
        moveFinger(finger, hub + row.grip + row.move);
        play.step();
        const Vec2 p = crank->getHub()->convertToNodeSpace(hub + row.grip + row.move);
        const float turned = std::min(halfOpen(degrees(p) - degrees(p + row.move)), 0.f);
        EXPECT_EQ(crank->getCrank()->getRotation(), turned);
        EXPECT_EQ(platform->getPositionY(), 100 + -turned / 10);
        lift(finger, hub + row.grip + row.move);
        ++finger;
    }
}

TEST_F(Level4MechanismsTest, SheRidesTheCrankPlatformUp)
{
    auto* platform = place<XuanZhuanTaiZiInLevel4ObsControl>("crankPlatform");
    PuzzleRole* role = heroine();
    role->setPosition({600, 125});
    platform->recardLastPos(platform->getPosition());
    ASSERT_EQ(platform->colWithRole(role, {600, 119}).colType, COLLISION_TOP);
    platform->xuanZhuanTaiZiMoveUp(-100);
    EXPECT_EQ(platform->getMoveInDis(role), Vec2(0, 10));
}

TEST_F(Level4MechanismsTest, TheCrackedPillarBreaksOnlyAfterItsTriggerAndSetsThePillarRolling)
{
    auto* zone = place<CanTouchPoSuiShiZhuJiGuanInLevel4ObsControl>("pillarZone");
    auto* pillar = place<PoSuiShiZhuInLevel4ObsControl>("crackedPillar");
    auto* pillarTop = place<RollShiZhuTopInLevel4ObsControl>("pillarTop");
    auto* roller = place<RollShiZhuInLevel4ObsControl>("roller");
    auto* rollerTop = place<RollShiZhuTopInLevel4ObsControl>("rollerTop");
    EXPECT_TRUE(pillarTop->getCanCol()) << "shouldEffect 1: solid from the start";
    EXPECT_FALSE(rollerTop->getCanCol()) << "no shouldEffect: open until the roller lands";
    EXPECT_FALSE(roller->getCanCol());

    const Vec2 onPillar{730, 200};
    tapAt(1, onPillar);
    EXPECT_FALSE(pillar->isBroken()) << "before her arrival the pillar takes no tap";
    zone->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(zone->getCanCol());
    zone->onCheckPonit(1);
    EXPECT_FALSE(zone->getCanCol()) << "a revive does not arm it again";
    press(2, onPillar);
    lift(2, {800, 200});
    EXPECT_FALSE(pillar->isBroken()) << "a touch that slid off is no tap";

    tapAt(3, onPillar);
    EXPECT_TRUE(pillar->isBroken());
    EXPECT_FALSE(pillar->getCanCol());
    EXPECT_FALSE(pillar->isTouchEnabled());
    EXPECT_FALSE(pillarTop->getCanCol());
    EXPECT_EQ(roller->getState(), RollShiZhuInLevel4ObsControl::State::Rolling);
    EXPECT_TRUE(form->shakes.empty());
    wait(0.6f);
    EXPECT_EQ(roller->getState(), RollShiZhuInLevel4ObsControl::State::Landed);
    EXPECT_EQ(form->shakes, std::vector<int>{1});
    EXPECT_TRUE(rollerTop->getCanCol());
    EXPECT_FALSE(roller->getCanCol());
}

TEST_F(Level4MechanismsTest, TheBridgeTopplesRightShakingTwiceAndLiesAsItsBoxOnItsSide)
{
    auto* bridge = place<ShiZhuBridgeInLevel4ObsControl>("bridge");
    // Standing at (1020, 100), 40 wide and 300 tall.
    EXPECT_EQ(bridge->getCollisionRectByPosition(bridge->getPosition()), engine::Rect(1000, 100, 40, 300));
    tapAt(1, {1020, 250});
    EXPECT_EQ(bridge->getState(), ShiZhuBridgeInLevel4ObsControl::State::Falling);
    EXPECT_FALSE(bridge->isTouchEnabled());
    EXPECT_EQ(bridge->getCollisionRectByPosition(bridge->getPosition()), engine::Rect(1020, 100, 40, 300))
        << "while it falls the standing box sits about the pivot";
    wait(0.5f);
    ASSERT_TRUE(bridge->isLaid());
    EXPECT_EQ(form->shakes, (std::vector<int>{1, 1}));
    EXPECT_FLOAT_EQ(bridge->getRotation(), 90);
    EXPECT_EQ(bridge->getPosition(), Vec2(1040, 120));
    EXPECT_EQ(bridge->getLastPos(), bridge->getPosition());
    const engine::Rect laid = bridge->getCollisionRectByPosition(bridge->getPosition());
    EXPECT_EQ(laid, engine::Rect(1040, 100, 300, 40)) << "from the pivot right over its height, its width high";
    // Its picture lies where the box says: the node's own corners map onto the box.
    EXPECT_TRUE(controltest::near(bridge->convertToWorldSpace({0, 0}), {1040, 140}));
    EXPECT_TRUE(controltest::near(bridge->convertToWorldSpace({40, 300}), {1340, 100}));
}

// Release angles of the frame and what follows: snapped upright, or sprung back one way or the other.
struct FrameRelease {
    float angle;
    bool solves;
    // The first step of a spring-back turns clockwise (rotation growing).
    bool clockwise;
};

TEST_F(Level4MechanismsTest, TheFrameSolvesOnlyStrictlyWithinFiveDegreesAndElseSpringsBackTo45)
{
    auto* frame = place<HuaKuangInLevel4ObsControl>("frame");
    engine::Node* picture = frame->getFramePicture();
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->getRotation(), 45);
    EXPECT_FALSE(frame->getCanCol());
    // The frame turns about (300, 600); a press just off its centre holds it without turning it.
    const Vec2 grip{310, 600};
    const FrameRelease rows[] = {{5, false, true}, {-5, false, true}, {120, false, false}, {-135, false, true},
        {-135.1f, false, false}, {4.9f, true, false}};
    int finger = 1;
    for (const FrameRelease& row : rows) {
        SCOPED_TRACE(row.angle);
        picture->setRotation(row.angle);
        press(finger, grip);
        lift(finger, grip);
        ++finger;
        play.step(3);
        if (row.solves) {
            EXPECT_FALSE(frame->isTouchEnabled());
            wait(0.5f);
            EXPECT_FLOAT_EQ(picture->getRotation(), 0);
            EXPECT_EQ(frame->getStage(), HuaKuangInLevel4ObsControl::STAGE_SLIDER);
            EXPECT_TRUE(frame->isTouchEnabled());
            continue;
        }
        EXPECT_EQ(picture->getRotation() > row.angle, row.clockwise);
        EXPECT_FALSE(frame->isTouchEnabled()) << "no touch while it springs";
        wait(0.7f);
        EXPECT_FLOAT_EQ(picture->getRotation(), 45);
        EXPECT_TRUE(frame->isTouchEnabled());
        EXPECT_EQ(frame->getStage(), HuaKuangInLevel4ObsControl::STAGE_FRAME);
    }
}

TEST_F(Level4MechanismsTest, TheFrameAddsItsAnglesKeptAsFloatToItsRotationAndWrapsTheSumOnce)
{
    auto* frame = place<HuaKuangInLevel4ObsControl>("frame");
    engine::Node* picture = frame->getFramePicture();
    const Vec2 grip{310, 600};
    // The frame's angle: in double, kept as float.
    const auto degrees = [](Vec2 v) { return static_cast<float>(std::atan2(double{v.y}, double{v.x}) * 180 / 3.14); };
    struct Row {
        float from;
        Vec2 move;
    };
    // Each move ends where float angles by 3.14f part from these; the last, straight through the hub, sums
    // past a half turn, where wrapping the turn before adding it rounds otherwise.
    const Row rows[] = {{45, {-30, -30}}, {45, {-30, -25}}, {170.5f, {-7, 0}}};
    int finger = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        picture->setRotation(row.from);
        press(finger, grip);
        moveFinger(finger, grip + row.move);
        play.step();
        const Vec2 p = frame->getFramePicture()->getParent()->convertToNodeSpace(grip + row.move);
        EXPECT_EQ(picture->getRotation(), halfOpen(row.from + (degrees(p) - degrees(p + row.move))));
        lift(finger, grip + row.move);
        ++finger;
        wait(0.7f);
    }
}

TEST_F(Level4MechanismsTest, Resting45TheFrameGivesTouchBackAfterThreeTenths)
{
    auto* frame = place<HuaKuangInLevel4ObsControl>("frame");
    press(1, {310, 600});
    lift(1, {310, 600});
    wait(0.25f);
    EXPECT_FALSE(frame->isTouchEnabled());
    wait(0.1f);
    EXPECT_TRUE(frame->isTouchEnabled());
}

TEST_F(Level4MechanismsTest, AFingerTurnsTheFrameWrappingPast180AndThenPushesTheSliderUpToOpenTheDoor)
{
    auto* frame = place<HuaKuangInLevel4ObsControl>("frame");
    auto* door = place<HuaKuangDoorInLevel4ObsControl>("door");
    engine::Node* picture = frame->getFramePicture();
    const Vec2 centre{300, 600};
    // Turning the finger counter-clockwise lowers the rotation: from 45 by about 240 is -195, shown as 165.
    press(1, centre + Vec2(40, 0));
    circle(1, centre, 40, 0, 240, 120);
    EXPECT_TRUE(frame->isTurningSoundOn());
    play.step();
    EXPECT_NEAR(picture->getRotation(), 165, 2);
    // On round to about upright, and let go.
    circle(1, centre, 40, 240, 405, 80);
    play.step();
    EXPECT_NEAR(picture->getRotation(), 0, 2);
    EXPECT_FALSE(frame->isTurningSoundOn()) << "resting, it is silent";
    lift(1, centre + Vec2(0, 40));
    wait(0.5f);
    ASSERT_EQ(frame->getStage(), HuaKuangInLevel4ObsControl::STAGE_SLIDER);

    // The slider's middle is at (420, 540); a press beside it, on the box twice its size, takes it.
    engine::Node* slider = frame->getSlider();
    const float low = frame->getSliderLowestY();
    press(2, {432, 548});
    moveFinger(2, {432, 510});
    EXPECT_FLOAT_EQ(slider->getPositionY(), low) << "never below where it started";
    moveFinger(2, {432, 535});
    EXPECT_FLOAT_EQ(slider->getPositionY(), low + 25);
    EXPECT_FALSE(door->hasStarted());
    moveFinger(2, {432, 600});
    EXPECT_FLOAT_EQ(slider->getPositionY(), low + 40);
    EXPECT_TRUE(door->hasStarted()) << "the door opens while the finger is still down";
    EXPECT_FALSE(frame->isTouchEnabled());
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(HuaKuangDoorInLevel4ObsControl::kSlideSound));
    wait(0.6f);
    EXPECT_EQ(door->getPosition(), door->getPoints().back());
    EXPECT_TRUE(door->getCanCol());
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(HuaKuangDoorInLevel4ObsControl::kSlideSound))
        << "the grinding ends with the path";
}

TEST_F(Level4MechanismsTest, AHookDroppedWithin20OfItsSlotClicksInAndStartsItsLiftElseGlidesBack)
{
    auto* hook = place<GouTouInLevel4ObsControl>("hook");
    auto* fixed = place<GouTouInLevel4ObsControl>("fixedHook");
    auto* lifted = place<GouTouLiftInLevel4ObsControl>("lift");
    const Vec2 home = hook->getPosition();
    ASSERT_EQ(home, Vec2(120, 300));
    ASSERT_EQ(hook->getSlot(), Vec2(400, 350));
    EXPECT_FALSE(hook->getCanCol());
    EXPECT_FALSE(fixed->isTouchEnabled());
    EXPECT_FALSE(fixed->getCanCol());

    // A touch beside the piece moves nothing.
    press(1, {160, 320});
    moveFinger(1, {300, 320});
    lift(1, {300, 320});
    EXPECT_EQ(hook->getPosition(), home);
    // 20.1 past the slot: back home, and touchable again after the glide.
    press(2, {120, 320});
    moveFinger(2, {420.1f, 370});
    lift(2, {420.1f, 370});
    EXPECT_FALSE(hook->isPlaced());
    EXPECT_FALSE(hook->isTouchEnabled());
    wait(0.25f);
    EXPECT_EQ(hook->getPosition(), home);
    EXPECT_TRUE(hook->isTouchEnabled());
    EXPECT_FALSE(lifted->hasStarted());
    // Exactly 20 past: placed.
    press(3, {120, 320});
    moveFinger(3, {420, 370});
    lift(3, {420, 370});
    EXPECT_TRUE(hook->isPlaced());
    EXPECT_FALSE(hook->isTouchEnabled());
    wait(0.15f);
    EXPECT_EQ(hook->getPosition(), hook->getSlot());
    EXPECT_TRUE(lifted->hasStarted());

    // The lift first glides a second to its path's first point, then follows the path.
    const Vec2 first = lifted->getPoints().front();
    ASSERT_NE(lifted->getPosition(), first);
    wait(1.0f);
    EXPECT_FLOAT_EQ(lifted->getPositionX(), first.x);
    EXPECT_NEAR(lifted->getPositionY(), first.y, 15) << "then straight up its path";
    wait(1.1f);
    EXPECT_EQ(lifted->getPosition(), lifted->getPoints().back());
}

TEST_F(Level4MechanismsTest, TheLeverSpinsOnceTurningItsGroundPieceAndLetsHerThroughAfterItsSpin)
{
    auto* lever = place<ChangDiMianSwitchInLevel4ObsControl>("lever");
    auto* ground = place<ChangDiMainInLevel4ObsControl>("groundPiece");
    EXPECT_FALSE(ground->getCanCol()) << "the ground piece never collides";
    EXPECT_TRUE(lever->getCanCol());
    engine::Node* picture = ground->getImageNode();
    const Vec2 groundCentre
        = picture->convertToWorldSpace({picture->getContentSize().width / 2, picture->getContentSize().height / 2});
    tapAt(1, {120, 150});
    EXPECT_TRUE(lever->hasSpun());
    EXPECT_TRUE(ground->hasTurned()) << "at once, not after the spin";
    EXPECT_FALSE(lever->isTouchEnabled());
    EXPECT_TRUE(controltest::near(
        picture->convertToWorldSpace({picture->getContentSize().width / 2, picture->getContentSize().height / 2}),
        groundCentre, 1.5f))
        << "turned about its centre without a jump, a frame into its move";
    wait(0.5f);
    EXPECT_TRUE(lever->getCanCol()) << "it still blocks while it spins";
    wait(0.6f);
    EXPECT_FALSE(lever->getCanCol());
    EXPECT_FLOAT_EQ(lever->getImageNode()->getRotation(), -200);
    EXPECT_FLOAT_EQ(picture->getRotation(), -148);
    // A second tap spins nothing and turns nothing.
    tapAt(2, {120, 150});
    wait(0.3f);
    EXPECT_FLOAT_EQ(lever->getImageNode()->getRotation(), -200);
    EXPECT_FLOAT_EQ(picture->getRotation(), -148);
    EXPECT_TRUE(controltest::near(
        picture->convertToWorldSpace({picture->getContentSize().width / 2, picture->getContentSize().height / 2}),
        groundCentre + Vec2(-32, -84)));
}

TEST_F(Level4MechanismsTest, TheIslandAndTheStonesTakeHerOnlyFromAboveWhileTheBlockStopsHerSide)
{
    auto* block = place<StaticInLevel4ObsControl>("block");
    auto* island = place<KongZhongIslandInLevel4ObsControl>("island");
    auto* stone = place<UpDownShiTaiInLevel4ObsControl>("stoneB");
    PuzzleRole* role = heroine();
    // The block spans x 300 to 400; walking into its left side stops her.
    role->setPosition({260, 100});
    EXPECT_EQ(block->colWithRole(role, {275, 100}).colType, COLLISION_LEFT);
    for (BaseObsControl* platform : {static_cast<BaseObsControl*>(island), static_cast<BaseObsControl*>(stone)}) {
        const engine::Rect box = platform->getCollisionRectByPosition(platform->getPosition());
        SCOPED_TRACE(platform->getName());
        // From below, jumping up into it: she goes on.
        role->setPosition({box.getMidX(), box.getMinY() - 160});
        const Vec2 up{box.getMidX(), box.getMinY() - 140};
        const ColStruct below = platform->colWithRole(role, up);
        EXPECT_EQ(below.colType, COLLISION_NONE);
        EXPECT_EQ(below.rolePos, up);
        // From above, falling onto it: she stands.
        role->setPosition({box.getMidX(), box.getMaxY() + 5});
        EXPECT_EQ(platform->colWithRole(role, {box.getMidX(), box.getMaxY() - 5}).colType, COLLISION_TOP);
    }
}

TEST_F(Level4MechanismsTest, StandingOnAStoneRaisesItsPartnerWhichFallsBackFromItsTopAndRisesAgain)
{
    auto* a = place<UpDownShiTaiInLevel4ObsControl>("stoneA");
    auto* b = place<UpDownShiTaiInLevel4ObsControl>("stoneB");
    auto frames = [&](int n, bool onA) {
        for (int i = 0; i < n; ++i) {
            a->updateChange(kFrame);
            b->updateChange(kFrame);
            if (onA)
                a->CollisionWithRole(COLLISION_TOP);
            else
                a->notCollisionWithRoleCall(kFrame);
            b->notCollisionWithRoleCall(kFrame);
        }
    };
    EXPECT_FLOAT_EQ(b->getTopY(), 160);
    frames(1, true);
    frames(30, true);
    EXPECT_NEAR(b->getPositionY(), 130, 1e-3) << "60 a second for half a second";
    EXPECT_FLOAT_EQ(a->getPositionY(), 100);
    frames(30, false);
    EXPECT_NEAR(b->getPositionY(), 131, 1e-3) << "a step more, then it keeps its height when she steps off";
    // On again: it reaches its top, overshoots by at most a step, and falls back exactly to its start.
    frames(30, true);
    EXPECT_TRUE(b->isFalling());
    EXPECT_LE(b->getPositionY(), 161.01f);
    frames(60, true);
    EXPECT_FALSE(b->isFalling());
    EXPECT_GT(b->getPositionY(), 100) << "she stayed, so it climbs again";
    frames(5, false);
    const float kept = b->getPositionY();
    // The button sends both down at the press; sliding off hides the pressed picture but the fall goes on.
    auto* button = place<upDownShiTaiControlInLevel4ObsControl>("stoneButton");
    ASSERT_TRUE(button->getPressedPicture());
    EXPECT_FALSE(button->getPressedPicture()->isVisible());
    tapAt(1, {850, 520});
    EXPECT_FALSE(b->isFalling()) << "a press beside the button does nothing";
    press(2, {920, 560});
    EXPECT_TRUE(b->isFalling());
    EXPECT_TRUE(button->getPressedPicture()->isVisible());
    moveFinger(2, {1100, 560});
    EXPECT_FALSE(button->getPressedPicture()->isVisible());
    EXPECT_FALSE(button->isPressed());
    lift(2, {1100, 560});
    frames(60, false);
    EXPECT_FLOAT_EQ(b->getPositionY(), 100);
    EXPECT_LT(100, kept);
}

TEST_F(Level4MechanismsTest, ARevivePutsEveryStoneBackOverTheTimeOfItsFall)
{
    auto* a = place<UpDownShiTaiInLevel4ObsControl>("stoneA");
    auto* b = place<UpDownShiTaiInLevel4ObsControl>("stoneB");
    b->setPosition({b->getPositionX(), 160});
    b->onCheckPonit(7);
    a->onCheckPonit(7);
    EXPECT_TRUE(b->isReturning());
    b->startMoveUp(true);
    b->updateChange(kFrame);
    wait(0.25f);
    EXPECT_NEAR(b->getPositionY(), 130, 1.5f) << "60 over 60 / 120 s: half way after a quarter second";
    wait(0.3f);
    EXPECT_EQ(b->getPosition(), b->getStartPos());
    EXPECT_FALSE(b->isReturning());
    EXPECT_EQ(a->getPosition(), a->getStartPos());
    EXPECT_FALSE(a->isReturning()) << "not above its start: back within a tenth";
}

TEST_F(Level4MechanismsTest, AReturnHoldsAFallSentMeanwhileAndGivesItBackAtItsEnd)
{
    auto* b = place<UpDownShiTaiInLevel4ObsControl>("stoneB");
    b->setPosition({b->getPositionX(), 160});
    b->onCheckPonit(1);
    b->fallDownAct();
    EXPECT_TRUE(b->isReturning());
    EXPECT_TRUE(b->isFalling());
    const float gliding = b->getPositionY();
    b->updateChange(kFrame);
    EXPECT_FLOAT_EQ(b->getPositionY(), gliding) << "the glide home moves it, not the fall";
    wait(0.55f);
    EXPECT_FALSE(b->isReturning());
    EXPECT_TRUE(b->isFalling()) << "the fall it was sent on comes back";
    b->updateChange(kFrame);
    EXPECT_FALSE(b->isFalling()) << "at its start the fall ends at once";
    EXPECT_EQ(b->getPosition(), b->getStartPos());
}

TEST_F(Level4MechanismsTest, MissingPartnersAreLoggedAndSkipped)
{
    play.expectLog("finds no solid");
    engine::ValueMap crankValues = object(kMap, "crank");
    crankValues["xuanZhuanTaiZiName"] = engine::Value("nowhere");
    auto* crank = XuanZhuanJiGuanInLevel4ObsControl::createInst();
    crank->setTmxMapSize(mapSize);
    crank->initWithValueArr(crankValues);
    layer->addChild(crank);
    tapAt(1, {330, 430});
    wait(0.6f);
    press(2, {360, 400});
    circle(2, {300, 400}, 60, 0, 720, 24);
    lift(2, {360, 400});
    EXPECT_LT(crank->getCrank()->getRotation(), -300) << "it turns by itself";
    EXPECT_TRUE(crank->isTouchEnabled()) << "and never locks";

    auto* pillar = place<PoSuiShiZhuInLevel4ObsControl>("crackedPillar");
    pillar->setTheTouchEnabled(true);
    tapAt(3, {730, 200});
    EXPECT_TRUE(pillar->isBroken()) << "with neither top nor roller it still breaks";
}

// Turns the turntable's rings near upright and lets go on the middle ring, which solves it.
void solveTurntable(ZhuanPanPinTuGameInLevel4ObsControl* turntable)
{
    turntable->getRing(2)->setRotation(1);
    turntable->getRing(3)->setRotation(-1);
}

TEST_F(Level4MechanismsTest, TheSolvedTurntableRaisesItsIslandsWhileTheWorldShakesUntilTheLastArrives)
{
    auto* a = place<ZhanPanIslandInLevel4ObsControl>("riseA");
    auto* b = place<ZhanPanIslandInLevel4ObsControl>("riseB");
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("turntable");
    EXPECT_FALSE(a->getCanCol()) << "no island collides before it is raised";
    EXPECT_FALSE(b->getCanCol());
    solveTurntable(turntable);
    tapAt(1, Vec2(510, 310) + Vec2(100, 0));
    wait(0.15f);
    ASSERT_TRUE(turntable->isSolved());
    EXPECT_TRUE(a->isRaised() && b->isRaised());
    EXPECT_TRUE(a->getCanCol() && b->getCanCol());
    EXPECT_TRUE(runner->getIsShaking());
    // b rises 150 at 300 a second, a 300: b arrives first and the shake goes on.
    wait(0.55f);
    EXPECT_EQ(b->getPosition(), b->getPoints().back());
    EXPECT_TRUE(runner->getIsShaking());
    wait(0.5f);
    EXPECT_EQ(a->getPosition(), a->getPoints().back());
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_TRUE(a->getCanCol()) << "risen, it stays solid";
}

TEST_F(Level4MechanismsTest, TheTurntableKeepsItsAnglesAndTheirTurnAsFloat)
{
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("turntable");
    engine::Node* ring = turntable->getRing(2);
    const Vec2 centre{510, 310};
    const Vec2 grip = centre + Vec2(80, 0);
    // The rings' angle: in double, kept as float.
    const auto degrees = [](Vec2 v) { return static_cast<float>(std::atan2(double{v.y}, double{v.x}) * 180 / 3.14); };
    struct Row {
        float from;
        Vec2 move;
    };
    // Each move ends where angles and a turn kept in double round otherwise; the last wraps past 180.
    const Row rows[] = {{0.3f, {-20, -20}}, {0.3f, {-20, -18}}, {170.5f, {-20, 15}}};
    int finger = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        ring->setRotation(row.from);
        press(finger, grip);
        moveFinger(finger, grip + row.move);
        play.step();
        const Vec2 p = turntable->getRingCentre()->convertToNodeSpace(grip + row.move);
        const float turn = halfOpen(degrees(p) - degrees(p + row.move));
        EXPECT_EQ(ring->getRotation(), halfOpen(row.from + turn));
        lift(finger, grip + row.move);
        ++finger;
    }
}

TEST_F(Level4MechanismsTest, OnceItsTouchHasEndedAMoveTurnsNoRingOfTheTurntable)
{
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("turntable");
    const Vec2 centre{510, 310};
    const float middle = turntable->getRing(2)->getRotation();
    const float outer = turntable->getRing(3)->getRotation();
    press(1, centre + Vec2(100, 0));
    lift(1, centre + Vec2(100, 0));
    ASSERT_EQ(turntable->getDragRing(), nullptr);
    EXPECT_FALSE(turntable->isTurning()) << "the end of the touch ends the drag, not only its ring";
    // A move that comes after its touch ended, as a lost window may send, finds no ring and turns nothing.
    auto stray = engine::make<engine::Touch>(1, centre + Vec2(100, 0));
    stray->moveTo(centre + Vec2(0, 100));
    turntable->onTouchMoved(stray);
    play.step(2);
    EXPECT_FLOAT_EQ(turntable->getRing(2)->getRotation(), middle);
    EXPECT_FLOAT_EQ(turntable->getRing(3)->getRotation(), outer);
    EXPECT_FALSE(turntable->isTurnSoundOn());
}

TEST_F(Level4MechanismsTest, AnIslandThatCannotMakeOnePassReportsAtOnceAndLeavesNoShake)
{
    auto* stuck = place<ZhanPanIslandInLevel4ObsControl>("stuckIsland");
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("stuckTurntable");
    play.expectLog("cannot rise");
    solveTurntable(turntable);
    tapAt(1, Vec2(510, 310) + Vec2(100, 0));
    wait(0.15f);
    EXPECT_TRUE(stuck->isRaised());
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_TRUE(turntable->allIslandsArrived());
}

TEST_F(Level4MechanismsTest, TheWindmillWheelTakesTouchesAtOnceAndItsPlankFollowsEachFrameItIsHeld)
{
    auto* plank = place<FengLunInLevel4ObsControl>("plank4");
    auto* wheel = place<FengLunInLevel4ObsControl>("wheel4");
    ASSERT_TRUE(wheel->isTouchEnabled()) << "no tutorial gates it";
    EXPECT_FALSE(wheel->getCanCol());
    // The wheel's centre is at (1100, 400).
    const Vec2 k{1100, 400};
    press(1, k + Vec2(80, 0));
    moveFinger(1, k + Vec2(0, 80));
    EXPECT_NEAR(wheel->getRotateNum(), -90 * circles::kDialDegreesPerDegree, 0.5f);
    EXPECT_NEAR(plank->getRotation(), wheel->getRotateNum() * 0.05f, 1e-4);
    EXPECT_TRUE(wheel->isTurningSoundOn());
    // While held, the plank takes up the wheel's angle each frame, even with the finger at rest.
    wheel->setRotateNum(-200);
    play.step();
    EXPECT_FLOAT_EQ(plank->getRotation(), -10);
    EXPECT_FLOAT_EQ(plank->getRotateNum(), -10);
    lift(1, k + Vec2(0, 80));
    EXPECT_FALSE(wheel->isTurningSoundOn());
    // Let go, it follows no more.
    wheel->setRotateNum(0);
    play.step(2);
    EXPECT_FLOAT_EQ(plank->getRotation(), -10);
}

TEST_F(Level4MechanismsTest, LooksWithoutTheirPartsAndMoversWithoutASpeedAreLoggedAndLeaveNothingRunning)
{
    play.expectLog("has no node at");
    play.expectLog("does not move");
    play.expectLog("needs a rise speed and a fall speed above 0");
    auto made = [&](const std::string& name, const std::function<void(engine::ValueMap&)>& change) {
        engine::ValueMap values = object(kMap, name);
        change(values);
        BaseObsControl* obstacle
            = PuzzlePublic::createObsWithValueArr(kLevel, engine::valueAt(values, "baseType").asString());
        obstacle->setTmxMapSize(mapSize);
        obstacle->initWithValueArr(values);
        layer->addChild(obstacle);
        runner->getColArr().push_back(obstacle);
        return obstacle;
    };
    auto bareLook = [](engine::ValueMap& values) { values["imagPath"] = engine::Value("PuzzleTest/cover"); };

    // A crank and a frame whose layouts lack their parts take no touch.
    auto* crank = dynamic_cast<XuanZhuanJiGuanInLevel4ObsControl*>(made("crank", bareLook));
    auto* frame = dynamic_cast<HuaKuangInLevel4ObsControl*>(made("frame", bareLook));
    ASSERT_TRUE(crank && frame);
    tapAt(1, {330, 430});
    tapAt(2, {310, 600});
    EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Covered);
    EXPECT_FALSE(frame->isDragging());

    // A door without a speed stays shut and leaves no sliding sound behind.
    auto* door = dynamic_cast<HuaKuangDoorInLevel4ObsControl*>(
        made("door", [](engine::ValueMap& values) { values["speed"] = engine::Value(0); }));
    ASSERT_TRUE(door);
    const Vec2 shut = door->getPosition();
    door->startHuaKuangJiGuanDoorEffect();
    wait(0.5f);
    EXPECT_EQ(door->getPosition(), shut);
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(HuaKuangDoorInLevel4ObsControl::kSlideSound));

    // A stone without a fall speed ends a fall at its start at once.
    auto* stone = dynamic_cast<UpDownShiTaiInLevel4ObsControl*>(
        made("stoneB", [](engine::ValueMap& values) { values["fallDownSpeed"] = engine::Value(0); }));
    ASSERT_TRUE(stone);
    stone->setPosition({stone->getPositionX(), 150});
    stone->fallDownAct();
    stone->updateChange(kFrame);
    EXPECT_EQ(stone->getPosition(), stone->getStartPos());
    EXPECT_FALSE(stone->isFalling());
}

} // namespace
