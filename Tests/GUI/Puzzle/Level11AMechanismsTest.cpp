// The volcano's hazards and its first puzzles on a small map of their own: the lava drop, the fire jets, the
// lava fish, the fire rocks with their fire boxes, the crocodiles, the turning rock with its fire fruit, the
// fire wheel, the statue with its totem pole, and the fire sprites.

#include "MechanismStageSupport.h"
#include "Shots.h"

#include "Audio/AudioEngine.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses11/CrocodilesInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireFruitInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireRockInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireSpritesInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireWheelInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/LavaInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/StatueInLevel11.h"

#include <cmath>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using Drop = YanJiangInLevel11ObsControl;
using Jet = UpDownPenHuoInLevel11ObsControl;
using Fish = YanJiangYuInLevel11ObsControl;
using Rock = DuoMianPenHuoYanInLevel11ObsControl;
using FireBox = HuoYanPengZhuangInLevel11ObsControl;
using Crocodile = CiEYuInLevel11ObsControl;
using FedCrocodile = HuoYanGuoShiEYuInLevel11ObsControl;
using TurningRock = DianJiGuoShiPenHuoShiInLevel11ObsControl;
using Fruit = HuoYanGuoShiInLevel11ObsControl;
using Wheel = HuoYanZhuanLunInLevel11ObsControl;
using Statue = ShenXiangJiGuanInLevel11ObsControl;
using Pole = TuTengZhuInLevel11ObsControl;
using Sprites = HuoYanJingLingInLevel11ObsControl;

// Each test places only the obstacles it needs by their map keys, moves time on with step or wait,
// and often calls CollisionWithRole itself, so a heroine is created only where her position or
// state matters. Outcomes are read from what the runner and form record: a death adds its revive
// delay to the runner's list, a screen jolt adds its strength to the form's.
class Level11AMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    // The map and level are static, so they already exist when the constructor hands them to the
    // base class, before any member of the fixture is built.
    static constexpr const char* kMap = "level11amechs";
    static constexpr int kLevel = 11;
    static constexpr int kFinger = 1;
    // Turns counted frames into seconds. Timed tests allow two frames of slack, because an event
    // is noticed only at the end of a step.
    static constexpr float kFrame = 1.0f / 60;

    Level11AMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Asks for the box at the obstacle's present position, so the result has to be fetched again
    // after every wait; a stored Rect does not follow the obstacle.
    static Rect boxOf(BaseObsControl* obstacle) { return obstacle->getCollisionRectByPosition(obstacle->getNowPos()); }
    static Vec2 worldOf(const engine::Node* node)
    {
        // Gives the node's position point, which need not be its middle; centreOf serves for that.
        // The node must have a parent, since its position is measured in the parent's space.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    std::vector<float> deaths() const { return runner->deaths; }
    // The one sound of these tests' obstacles is the only voice that can be heard.
    static int voices() { return static_cast<int>(engine::AudioEngine::instance().getPlayingCount()); }

    // A finger pressed at `from` and moved in small steps to `to`, then lifted there.
    void slide(Vec2 from, Vec2 to)
    {
        constexpr float kStep = 8;
        press(kFinger, from);
        const Vec2 way = to - from;
        // Rounding up keeps every move within 8 units: a way of 100 gives 12.5, so 13 steps of
        // about 7.7. The minimum of 1 avoids dividing by zero and still sends one move when both
        // ends are the same.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / kStep)));
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, from + way * (static_cast<float>(i) / steps));
        lift(kFinger, to);
    }
    // Drags a node of the statue by its place until its place lies on `to` of the screen, and lets it settle.
    void dragTo(engine::Node* node, Vec2 to)
    {
        // The finger takes the node at its position point and not at its middle, so that point
        // itself arrives at the target. The wait then lets the piece settle or go back home before
        // a test reads its position.
        slide(worldOf(node), to);
        wait(0.2f);
    }
    void tapOn(engine::Node* node) { tapAt(kFinger, centreOf(node)); }
    // Drops each piece on its place; the statue is whole.
    void assemble(Statue* statue)
    {
        // Piece k belongs to place k. A piece already in its place is not moved by the drag, so
        // this also completes a statue that a test has begun.
        for (int k = 1; k <= Statue::kPieces; ++k)
            dragTo(statue->getPart(k), worldOf(statue->getPlace(k)));
    }
    // Turns a limb (1 to 4) by a tap on it.
    void turnLimb(Statue* statue, int limb)
    {
        // Limbs count from 1 while parts count through the whole statue, so limb 1 is part
        // kFirstLimb itself. Each tap flips the limb between its two positions.
        tapOn(statue->getPart(Statue::kFirstLimb + limb - 1));
        wait(0.05f);
    }
    // Finds the three poses from the limbs at rest, in the order 2, 1, 3.
    void findAllPoses(Statue* statue)
    {
        // With 1 for a turned limb, the taps lead from 0000 through 1000, 1100, 1101, 0101 and
        // 0111 to 0110. Rune 2 shows after the first tap, rune 1 by the third and rune 3 by the
        // last. The statue must be assembled with its limbs untouched, or the same taps reach
        // other poses.
        for (int limb : {1, 2, 4, 1, 3, 4})
            turnLimb(statue, limb);
    }
    void placeRunes(Statue* statue)
    {
        // Needs all the runes shown, so findAllPoses has to come first. The last rune starts the
        // shake, and dragTo's wait of 0.2 s has already run off that clock on return.
        for (int k = 1; k <= Statue::kRunes; ++k)
            dragTo(statue->getRune(k), worldOf(statue->getTarget(k)));
    }
    PuzzleRole* heroineAt(Vec2 at)
    {
        PuzzleRole* role = heroine();
        role->setPosition(at);
        return role;
    }
};

TEST_F(Level11AMechanismsTest, TheLavaDropIsHarmlessUntilItFallsAndFallsByTheDistanceLessItsStart)
{
    auto* drop = place<Drop>("drop");
    ASSERT_TRUE(drop->getSource()) << "the crack's look comes from its own key";
    // While it hangs, the drop reports its place shifted by the out-of-reach offset, so its box
    // cannot meet her although the crack is in view.
    EXPECT_EQ(drop->getNowPos(), Vec2(300, 600) + hazard::kOutOfReach) << "hanging at the crack";
    ASSERT_TRUE(waitFor([&] { return drop->isFalling(); }, 1.5f));
    EXPECT_LT(drop->getNowPos().y, 600);
    // It starts 38 below the crack and ends 400 below it: 438 / 181 s.
    int frames = 0;
    // 438 / 181 is about 2.42 s, or 145 frames. The limit of 600 only keeps a drop that never
    // lands from hanging the test.
    while (drop->isFalling() && frames < 600) {
        play.step();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 438.0f / 181, 2 * kFrame);
}

TEST_F(Level11AMechanismsTest, ALavaDropThatKillsIsGoneAtOnceTheNextComesOnTimeAndAnyCheckPointArmsIt)
{
    auto* drop = place<Drop>("drop");
    // The counter is not reset between the two loops: it measures from the placing of the drop, so
    // the second one appears at 0.5 + 3 = 3.5 s, or frame 210. The steps spent waiting for the
    // first fall are part of that sum.
    int frames = 0;
    for (; !drop->isFalling() && frames < 90; ++frames)
        play.step();
    ASSERT_TRUE(drop->isFalling());
    drop->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(deaths(), std::vector<float>{hazard::kReviveDelay});
    EXPECT_FALSE(drop->getDrop()->isVisible());
    EXPECT_FALSE(drop->getCanCol());
    // The number has no special tie to this drop; it stands for an arbitrary save point, and the
    // drop can collide again after it.
    drop->onCheckPonit(9);
    EXPECT_TRUE(drop->getCanCol());
    // Drops come every 3 s from 0.5 s on, whatever became of the last one.
    for (; !drop->getDrop()->isVisible() && frames < 300; ++frames)
        play.step();
    EXPECT_NEAR(frames * kFrame, 3.5f, 2 * kFrame);
}

TEST_F(Level11AMechanismsTest, TheFireJetComesOutHoldsTwoSecondsAndWithdrawsForEver)
{
    auto* jet = place<Jet>("jet");
    // The resting box is parked below the scene, so a lower edge above 0 is enough to tell that
    // the fire is out.
    const auto reaches = [&] { return boxOf(jet).getMinY() > 0; };
    wait(0.45f);
    EXPECT_FALSE(reaches()) << "at rest the fire waits out of reach";
    ASSERT_TRUE(waitFor(reaches, 0.3f)) << "it comes out after its start delay";
    wait(0.4f);
    shots::save(play, "level11-fire-jet");
    const Rect out = boxOf(jet);
    EXPECT_NEAR(out.getMidX(), 300, 0.01);
    EXPECT_NEAR(out.getMinY(), 120, 0.01) << "it stands on the flame's root";
    EXPECT_NEAR(out.size.height, 110, 0.01);
    // With the 0.4 s already waited this comes to 2 s after the fire appeared, the end of its
    // hold; the next half second covers the withdrawal.
    wait(1.6f);
    EXPECT_TRUE(reaches()) << "two seconds out";
    wait(0.5f);
    EXPECT_FALSE(reaches()) << "then drawn back";
    EXPECT_TRUE(waitFor(reaches, 1.3f)) << "and out again after its pause";
}

TEST_F(Level11AMechanismsTest, AnUpsideDownJetHangsItsHitPointBelowYetItsBoxStillReachesUp)
{
    auto* jet = place<Jet>("downJet");
    EXPECT_FLOAT_EQ(jet->getRotation(), 180);
    // Turned, the box parks far above instead of far below.
    EXPECT_GT(boxOf(jet).getMinY(), 2000);
    // The sign is reversed from the upright jet: this one comes into reach when its box drops from
    // far above, so the test waits for a small y.
    ASSERT_TRUE(waitFor([&] { return boxOf(jet).getMinY() < 1000; }, 1));
    wait(0.4f);
    const Rect out = boxOf(jet);
    EXPECT_NEAR(out.getMidX(), 700, 0.01);
    // The flame hangs down from its root at 480, but the box runs from there up to 590, the same
    // 110 of height as on the upright jet.
    EXPECT_NEAR(out.getMinY(), 480, 0.01) << "the turned flame's root";
    EXPECT_NEAR(out.getMaxY(), 590, 0.01) << "the box is not turned with it";
}

TEST_F(Level11AMechanismsTest, TheJetIsHeardAsItWithdrawsOnlyByALivingHeroineWithinItsDistance)
{
    struct Row {
        float x;
        int state;
        bool heard;
    };
    // The jet stands at x 300, so the rows put her 180, 220 and 100 away. The first is heard, the
    // second is too far, and the third is near enough but has her in another state.
    for (const Row& row : {Row{480, 1, true}, Row{520, 1, false}, Row{400, 2, false}}) {
        SCOPED_TRACE(row.x);
        // A voice left over from the row before would count as heard at once, so each row begins
        // in silence.
        ASSERT_TRUE(waitFor([] { return voices() == 0; }, 1));
        auto* jet = place<Jet>("jet");
        PuzzleRole* role = heroineAt({row.x, 100});
        role->setRoleState(row.state);
        bool heard = false;
        // Four seconds take in the start delay, the two seconds out and the withdrawal, which is
        // when the sound is due.
        for (int frame = 0; frame < 4 * 60 && !heard; ++frame) {
            play.step();
            heard = voices() > 0;
        }
        EXPECT_EQ(heard, row.heard);
        // Both go at the end of a row, so that the next one starts with a new jet at the start of
        // its cycle and a single heroine.
        jet->removeFromParent();
        role->removeFromParent();
    }
}

TEST_F(Level11AMechanismsTest, TheLavaFishSwimsFromLoading)
{
    auto* fish = place<Fish>("fish");
    const Vec2 start = fish->getPosition();
    wait(0.5f);
    // 50 units in half a second, so 100 a second, with no touch or trigger needed to set it off.
    EXPECT_NEAR(fish->getPositionX(), start.x + 50, 2);
}

TEST_F(Level11AMechanismsTest, ATypeOneRockArmsItsBoxByItsTurnsAndFourTapsBringItRound)
{
    auto* box = place<FireBox>("box1");
    auto* rock = place<Rock>("rock1");
    EXPECT_EQ(boxOf(rock), Rect(245, 355, 110, 110)) << "from its middle to half a height above its top";
    EXPECT_TRUE(box->isArmed()) << "armed until the first turn ends";
    ASSERT_TRUE(rock->getPillar(1) && rock->getPillar(3));
    EXPECT_FALSE(rock->getPillar(2) || rock->getPillar(4));
    // Nothing is tapped here: the rock makes its first turn by itself, and 0.6 s is enough for it
    // to end.
    wait(0.6f);
    EXPECT_EQ(rock->getTurns(), 1);
    EXPECT_FALSE(box->isArmed());
    EXPECT_EQ(rock->getPillar(1)->getAngle(), 90);

    // These are the states after turns 2, 3, 4 and then 1 again, since the count starts over after
    // four. If the second tap of each pair were taken too, the rock would stop after turns 3, 1, 3
    // and 1, and the pattern would already break at the second entry.
    const bool armedAfter[] = {true, true, false, false};
    for (bool armed : armedAfter) {
        tapAt(kFinger, {300, 355});
        tapAt(kFinger, {300, 355});
        wait(0.6f);
        EXPECT_EQ(box->isArmed(), armed) << "after turn " << rock->getTurns();
    }
    EXPECT_EQ(rock->getTurns(), 1) << "a tap while it turns is not taken";
    // The ring has turned five quarters by now, so whole turns are taken off before comparing: 450
    // and 90 both pass.
    EXPECT_FLOAT_EQ(std::fmod(rock->getRing()->getRotation(), 360.0f), 90);
    EXPECT_EQ(rock->getPillar(3)->getAngle(), 270);
}

TEST_F(Level11AMechanismsTest, ARockWithoutPillarsOrWithAShortListStillTurnsAndArmsItsBox)
{
    auto* box2 = place<FireBox>("box2");
    auto* box3 = place<FireBox>("box3");
    auto* bare = place<Rock>("rock2");
    auto* shortRock = place<Rock>("shortRock");
    // Here false means disarmed, whatever the name suggests. Both boxes start disarmed so that
    // being armed at the end can only come from the rocks' own turns.
    box2->SetHide(false);
    box3->SetHide(false);
    for (int nozzle = 1; nozzle <= Rock::kNozzles; ++nozzle)
        EXPECT_FALSE(bare->getPillar(nozzle)) << nozzle;
    ASSERT_TRUE(shortRock->getPillar(1) && shortRock->getPillar(2));
    EXPECT_FALSE(shortRock->getPillar(3) || shortRock->getPillar(4)) << "a missing part reads as no pillar";
    // A type-3 pillar appears short only pointing right, yet vanishes short only pointing up: the upward one
    // came out long and goes short as the first turn begins, the right one came out short and goes long.
    const auto frameOf = [&](int nozzle) { return shortRock->getPillar(nozzle)->getTimeline()->getCurrentFrame(); };
    // The first turn begins by itself, so one step is enough to find the pillars in their
    // vanishing animation. The timeline's frame number tells which animation is playing.
    play.step();
    EXPECT_GE(frameOf(1), 110) << "short vanishing";
    EXPECT_LE(frameOf(1), 125);
    EXPECT_GE(frameOf(2), 130) << "long vanishing";
    // This stops just before the 0.6 s that the boxes are given, when the pillars have already
    // reappeared in their new directions; the short wait further down completes the turn.
    wait(0.55f);
    EXPECT_LE(frameOf(1), 15) << "short, pointing right now";
    EXPECT_GE(frameOf(2), 20) << "long, pointing down";
    EXPECT_LE(frameOf(2), 40);
    shots::save(play, "level11-fire-rock");
    wait(0.05f);
    EXPECT_TRUE(box2->isArmed()) << "type 2 after its own turn";
    EXPECT_TRUE(box3->isArmed()) << "type 3 after its own turn";
}

TEST_F(Level11AMechanismsTest, AFireBoxKillsOnlyWhileArmedAndARevivesLeavesItAsItWas)
{
    auto* box = place<FireBox>("box1");
    box->SetHide(false);
    box->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(deaths().empty()) << "disarmed, though a pillar may burn there";
    box->SetHide(true);
    box->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(deaths(), std::vector<float>{hazard::kReviveDelay});
    // A kill switches the collision off, so one burning counts once. The save point switches it on
    // again but leaves the arming alone.
    EXPECT_FALSE(box->getCanCol());
    box->onCheckPonit(4);
    EXPECT_TRUE(box->getCanCol());
    EXPECT_TRUE(box->isArmed());
}

TEST_F(Level11AMechanismsTest, RaisedSpikesKillALandingAndATapOnTheMouthLowersThemForTheirDelay)
{
    auto* croc = place<Crocodile>("croc");
    const Vec2 mouth = centreOf(croc->getMouth());
    wait(0.4f);
    shots::save(play, "level11-crocodile");
    croc->CollisionWithRole(COLLISION_LEFT);
    EXPECT_TRUE(deaths().empty()) << "walking into its side";
    croc->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(deaths().size(), 1u);
    // The kill above took the crocodile out of play; without this the later landing would prove
    // nothing about lowered spikes.
    croc->onCheckPonit(0);

    tapAt(kFinger, mouth + Vec2{80, 0});
    wait(0.5f);
    EXPECT_FALSE(croc->areSpikesDown()) << "a tap beside the mouth";
    tapAt(kFinger, mouth);
    // The tap is taken at once, before the spikes have moved, and the mouth stays closed to
    // touches until they are up again.
    EXPECT_FALSE(croc->isTouchEnabled());
    ASSERT_TRUE(waitFor([&] { return croc->areSpikesDown(); }, 0.5f));
    croc->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(deaths().size(), 1u) << "she stands on lowered spikes";
    // They rise a second after they are fully down, and are up a third of a second later.
    wait(1.25f);
    // 1.25 s is still short of 1 + 1/3 = 1.33 s, so spikes on their way up count as down. The next
    // 0.2 s brings it to 1.45 s, past the end of the rise.
    EXPECT_TRUE(croc->areSpikesDown());
    wait(0.2f);
    EXPECT_FALSE(croc->areSpikesDown());
    EXPECT_TRUE(croc->isTouchEnabled());
}

TEST_F(Level11AMechanismsTest, TheFedCrocodileTakesNoTapUntilItHasEatenAndAMoveStartsOverFromWhereItIs)
{
    auto* croc = place<FedCrocodile>("fedCroc");
    EXPECT_FALSE(croc->isTouchEnabled());
    wait(0.5f);
    tapOn(croc->getMouth());
    wait(0.5f);
    EXPECT_FALSE(croc->areSpikesDown()) << "not fed yet";

    // Half a second at 200 a second is 100 units, which takes it from 20 to 120, still on its way
    // to 220.
    croc->moveToPos(220);
    wait(0.5f);
    EXPECT_NEAR(croc->getPositionY(), 120, 4) << "200 a second";
    croc->moveToPos(100);
    wait(0.05f);
    // Turned back from 120, it is near 110 after 0.05 s and reaches 100 after 0.1 s. Had the first
    // move gone on, it would be near 130 instead.
    EXPECT_LT(croc->getPositionY(), 120) << "the second move replaces the first";
    wait(0.1f);
    EXPECT_NEAR(croc->getPositionY(), 100, 0.01);
    // Arriving is not eating: the meal ends some time after the move does, and only then is the
    // mouth open to taps.
    EXPECT_FALSE(croc->hasEaten());
    ASSERT_TRUE(waitFor([&] { return croc->hasEaten(); }, 1.5f));
    tapOn(croc->getMouth());
    EXPECT_TRUE(waitFor([&] { return croc->areSpikesDown(); }, 0.5f));
}

TEST_F(Level11AMechanismsTest, ThreeTurnsOfTheRockDropTheFruitForTheCrocodileAndTheRockTurnsNoMore)
{
    auto* box = place<FireBox>("fireBox");
    auto* croc = place<FedCrocodile>("fedCroc");
    auto* fruit = place<Fruit>("fruit");
    auto* rock = place<TurningRock>("turnRock");
    EXPECT_FALSE(fruit->getCanCol()) << "the fruit never meets her";
    EXPECT_TRUE(box->isArmed());
    for (int turn = 1; turn <= TurningRock::kLastTurn; ++turn) {
        ASSERT_TRUE(rock->isTouchEnabled()) << turn;
        tapAt(kFinger, {800, 150});
        wait(0.6f);
        EXPECT_FALSE(box->isArmed()) << "after turn " << turn;
    }
    EXPECT_FALSE(rock->isTouchEnabled()) << "no fourth turn";
    shots::save(play, "level11-turning-rock");
    bool heard = false;
    // The sound is looked for on every step, because it may be over by the time the fruit lands.
    for (int frame = 0; frame < 90 && fruit->getNowPos().y > 100; ++frame) {
        play.step();
        heard = heard || voices() > 0;
    }
    EXPECT_TRUE(heard);
    EXPECT_EQ(fruit->getNowPos(), Vec2(500, 100)) << "it lands on the bottom of its box";
    // The crocodile comes up to the fruit less the fruit's height, at 200 a second.
    const float fruitHeight = fruit->getFruit()->getContentSize().height;
    wait(0.3f);
    EXPECT_NEAR(croc->getPositionY(), 100 - fruitHeight, 0.01);
    ASSERT_TRUE(waitFor([&] { return croc->hasEaten(); }, 1.5f));
    shots::save(play, "level11-fed-crocodile");
    wait(1.2f);
    EXPECT_FALSE(fruit->getFruit()->isVisible()) << "eaten";
    // Fed, it still kills until its mouth is tapped, and its spikes show it.
    ASSERT_FALSE(croc->areSpikesDown());
    // The spikes are reached by node names, so renaming either node in the layout fails the check
    // below, not the crocodile's own behaviour.
    auto* spikes = croc->getImageNode()->getChildByName("CiEYuNode")->getChildByName("spikes");
    ASSERT_TRUE(spikes);
    EXPECT_FLOAT_EQ(spikes->getScaleY(), 1) << "raised, as they are";

    rock->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(deaths().size(), 1u) << "the rock burns at a touch";
    // Another save point leaves the fruit eaten; only its own number puts it back.
    fruit->onCheckPonit(2);
    EXPECT_FALSE(fruit->getFruit()->isVisible());
    fruit->onCheckPonit(3);
    EXPECT_TRUE(fruit->getFruit()->isVisible()) << "back on its branch at its own save point";
}

TEST_F(Level11AMechanismsTest, TheWheelKillsOnlyByHerFourPointsInItsTurningBoxes)
{
    PuzzleRole* role = heroineAt({640, 150});
    auto* still = place<Wheel>("stillWheel");
    auto* wheel = place<Wheel>("wheel");
    EXPECT_EQ(still->colWithRole(role, role->getPosition()).colType, COLLISION_NONE)
        << "her box crosses the top one, but none of her four points lies in it";
    // Her position is moved for real, because the wheel judges her where she stands. The target
    // passed along lies far off and comes back unchanged, so the wheel kills without pushing her.
    role->setPosition({600, 300});
    const Vec2 next{900, 900};
    const ColStruct hit = still->colWithRole(role, next);
    EXPECT_EQ(hit.colType, COLLISION_CONTACT) << "her feet in the top box";
    EXPECT_EQ(hit.rolePos, next) << "nothing corrected";
    // The boxes sit a quarter turn apart: at 45 degrees the gap between two of them is at the top,
    // at 90 the next box has taken the first one's place. The rotation moves on by frames, so it
    // is compared with at least and not with equal.
    ASSERT_TRUE(waitFor([&] { return wheel->getBody()->getRotation() >= 45; }, 2));
    shots::save(play, "level11-fire-wheel");
    EXPECT_EQ(wheel->colWithRole(role, next).colType, COLLISION_NONE) << "an eighth of a turn carries it off";
    ASSERT_TRUE(waitFor([&] { return wheel->getBody()->getRotation() >= 90; }, 1));
    EXPECT_EQ(wheel->colWithRole(role, next).colType, COLLISION_CONTACT) << "a quarter brings the next one";
    EXPECT_FLOAT_EQ(still->getBody()->getRotation(), 0) << "no speed, no turn";
}

TEST_F(Level11AMechanismsTest, TheFireSpritesKillAtEveryTouchWithoutAnyArmingAndTakeNoTap)
{
    auto* sprites = place<Sprites>("sprites");
    tapAt(kFinger, centreOf(sprites));
    sprites->CollisionWithRole(COLLISION_CONTACT);
    // A second touch straight after the first kills again, with no save point between, unlike the
    // lava drop, which a kill switches off.
    sprites->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(deaths().size(), 2u);
    EXPECT_TRUE(sprites->getCanCol());
}

TEST_F(Level11AMechanismsTest, APieceTakesOnlyItsOwnPlaceTheUpperLimbsByTheirShoulderAndStaysThere)
{
    auto* statue = place<Statue>("statue");
    play.step();
    shots::save(play, "level11-statue-scattered");
    engine::Node* chest = statue->getPart(2);
    engine::Node* arm = statue->getPart(7);
    const Vec2 chestHome = chest->getPosition();
    const Vec2 armHome = arm->getPosition();
    dragTo(chest, worldOf(statue->getPlace(3)));
    EXPECT_EQ(chest->getPosition(), chestHome) << "another piece's place";
    dragTo(chest, {600, 500});
    EXPECT_EQ(chest->getPosition(), chestHome) << "no place at all";
    // 20 above the bottom of the arm's place: near enough its middle, but 44 off its shoulder's drop point.
    dragTo(arm, worldOf(statue->getPlace(7)) - Vec2{0, 60});
    EXPECT_EQ(arm->getPosition(), armHome);
    dragTo(arm, worldOf(statue->getPlace(7)));
    EXPECT_EQ(arm->getPosition(), statue->getPlace(7)->getPosition());
    // The refused drags of the chest and the arm did not count; only the arm's last one did.
    EXPECT_EQ(statue->getPlacedCount(), 1);
    dragTo(arm, {600, 500});
    EXPECT_EQ(arm->getPosition(), statue->getPlace(7)->getPosition()) << "a placed piece stays";

    // A piece may be carried below the screen while it is dragged.
    engine::Node* head = statue->getPart(1);
    press(kFinger, centreOf(head));
    // Each move aims 10 below where the head is now, so the finger keeps pace with the piece.
    // Twenty such moves bring it down 200, past the lower edge, as nothing holds a piece to the
    // screen.
    for (int step = 1; step <= 20; ++step)
        moveFinger(kFinger, centreOf(head) - Vec2{0, 10});
    EXPECT_LT(worldOf(head).y, 0);
    lift(kFinger, centreOf(head));
    wait(0.2f);

    assemble(statue);
    EXPECT_EQ(statue->getPhase(), Statue::Phase::Limbs);
    // One counter serves both stages, so it has to return to zero here or the runes would start
    // with the pieces already counted.
    EXPECT_EQ(statue->getPlacedCount(), 0) << "the count starts again for the runes";
    EXPECT_FALSE(statue->getPart(1)->getChildByName("Image_1_0")->isVisible()) << "the mouth opens";
}

TEST_F(Level11AMechanismsTest, EachPoseGivesItsRuneOnceInTheOrderFoundAndARuneKeepsToTheScreen)
{
    auto* statue = place<Statue>("statue");
    assemble(statue);
    turnLimb(statue, 1);
    // A single turned limb is already a pose, and it gives rune 2: runes are listed by when they
    // are found, not by number.
    ASSERT_EQ(statue->getShownRunes(), std::vector<engine::Node*>{statue->getRune(2)});
    EXPECT_EQ(statue->getRune(2)->getLocalZOrder(), 10);
    turnLimb(statue, 2);
    turnLimb(statue, 4);
    ASSERT_EQ(statue->getShownRunes().size(), 2u);
    EXPECT_EQ(statue->getShownRunes()[1], statue->getRune(1));
    EXPECT_EQ(statue->getRune(1)->getLocalZOrder(), 20) << "above the one before";
    turnLimb(statue, 1);
    turnLimb(statue, 1);
    EXPECT_EQ(statue->getShownRunes().size(), 2u) << "a pose found once gives nothing again";
    // Limb 1 was tapped three times in all and so ends turned, limbs 2 and 4 once each, limb 3 not
    // at all. The last two taps left this pose and came back to it without a new rune.
    EXPECT_EQ(statue->getLimbPose(), (Statue::Pose{true, true, false, true}));
    EXPECT_EQ(statue->getPart(7)->getScaleX(), -1);
    EXPECT_EQ(statue->getPhase(), Statue::Phase::Limbs);
    for (int limb : {1, 3, 4})
        turnLimb(statue, limb);
    EXPECT_EQ(statue->getShownRunes().size(), 3u);
    EXPECT_EQ(statue->getPhase(), Statue::Phase::AllPoses);
    shots::save(play, "level11-statue-runes");

    // Every rune that misses its own socket goes where the third lies in the look.
    engine::Node* rune = statue->getRune(1);
    const Vec2 runeHome = statue->getRune(3)->getPosition();
    press(kFinger, centreOf(rune));
    for (int step = 1; step <= 40; ++step)
        moveFinger(kFinger, centreOf(rune) + Vec2{0, 10});
    // The moves ask for up to 400 units upwards, but the rune stops with its upper edge on the top
    // of the 640-high screen. The pieces of the body have no such limit.
    EXPECT_NEAR(worldOf(rune).y, 640 - rune->getContentSize().height / 2, 0.01) << "held below the top";
    lift(kFinger, centreOf(rune));
    wait(0.2f);
    EXPECT_EQ(rune->getPosition(), runeHome);
    dragTo(rune, worldOf(statue->getTarget(2)));
    EXPECT_EQ(rune->getPosition(), runeHome) << "another rune's socket";
}

TEST_F(Level11AMechanismsTest, TheThirdRuneShakesTheSceneAndSendsThePoleHalfASecondLater)
{
    auto* pole = place<Pole>("pole");
    auto* statue = place<Statue>("statue");
    const Vec2 poleStart = pole->getPosition();
    assemble(statue);
    findAllPoses(statue);
    for (int k = 1; k <= 2; ++k)
        dragTo(statue->getRune(k), worldOf(statue->getTarget(k)));
    EXPECT_FALSE(runner->getIsShaking());
    engine::Node* last = statue->getRune(3);
    // This does not use dragTo, whose wait of 0.2 s would eat into the half second measured below.
    // The rune is held by its middle, so the way is taken between position points and added to
    // that middle.
    slide(centreOf(last), centreOf(last) + worldOf(statue->getTarget(3)) - worldOf(last));
    ASSERT_TRUE(waitFor([&] { return statue->getPhase() == Statue::Phase::Passed; }, 0.3f));
    EXPECT_TRUE(runner->getIsShaking());
    EXPECT_FALSE(statue->getImageNode()->getChildByName("TuTengZhuNode")->isVisible()) << "the pole's picture goes";
    // 0.45 s falls just short of the half second and the next 0.1 s just beyond it, so the pole's
    // start is pinned between the two. The scene's shake ends as the pole's own jolt reaches the
    // form.
    wait(0.45f);
    EXPECT_EQ(pole->getPosition(), poleStart);
    EXPECT_TRUE(form->shakes.empty());
    wait(0.1f);
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_EQ(form->shakes, std::vector<int>{PuzzleGameForm::kStrongShake}) << "the pole jolts the screen";
    wait(0.2f);
    EXPECT_GT(pole->getPositionY(), poleStart.y);
    EXPECT_FALSE(statue->isTouchEnabled()) << "passed, it takes no touch again";
}

TEST_F(Level11AMechanismsTest, AStatueWithoutItsPoleStillStopsTheShake)
{
    // The log entry about this statue is announced beforehand, as a part of the test and not a
    // surprise.
    play.expectLog("lostStatue");
    auto* statue = place<Statue>("lostStatue");
    assemble(statue);
    findAllPoses(statue);
    placeRunes(statue);
    EXPECT_TRUE(runner->getIsShaking());
    // With the wait inside the last drag this makes about 0.8 s, well past the half second after
    // which the shake has to end. Were its end left to the pole, the scene would go on shaking
    // here.
    wait(0.6f);
    EXPECT_FALSE(runner->getIsShaking());
}

} // namespace
